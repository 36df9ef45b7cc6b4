// The library's engine against the plain transcription kept beside the tests: on random
// positions both must examine the same positions pass by pass and reach the same scores,
// candidates and log lines.

#include "engine/analysis.h"
#include "engine/choice.h"
#include "engine/search.h"
#include "reference/plain_engine.h"
#include "support/test_support.h"

#include <QTest>

using namespace morvanel;

namespace {

void CompareOn(int count, int maxLevel, uint64_t seed) {
    SeededRandom random(seed);
    int64_t nodes = 0;
    for (int i = 0; i < count; ++i) {
        const AnalysisCase c = RandomAnalysisCase(random, maxLevel);
        const std::string where = Describe(c, i);

        ReportedAnalysis reports(c.showLog, {"x"});
        const RootAnalysis mine = AnalyseRoot(c.state, c.level, c.play, reports);

        GameState theirs = c.state;
        plain::Work work;
        work.Level = c.level;
        work.ShowLog = c.showLog;
        plain::VectorLog theirLog;
        theirLog.AddLog("x");
        const std::vector<int32_t> theirPasses = plain::AnalyseRoot(theirs, work, c.play, theirLog);

        QVERIFY2(reports.passes == theirPasses, where.c_str());
        QVERIFY2(mine.RootEval == work.RootEval, where.c_str());
        QVERIFY2(mine.NodeCount == work.NodeCount, where.c_str());
        QVERIFY2(mine.DepthLimit == work.DepthLimit, where.c_str());
        QVERIFY2(reports.lines == theirLog.lines, where.c_str());
        QVERIFY2(theirs.Board == c.state.Board && theirs.CoinPos == c.state.CoinPos &&
                     theirs.NextCoin == c.state.NextCoin,
                 where.c_str());
        const Candidates myChoice = CollectCandidates(mine, c.bestMove);
        RootAnalysis plainResult;
        plainResult.RootEval = work.RootEval;
        const Candidates theirChoice = CollectCandidates(plainResult, c.bestMove);
        QVERIFY2(myChoice.count == theirChoice.count && myChoice.cells == theirChoice.cells,
                 where.c_str());
        nodes += work.NodeCount;
    }
    // The positions must make the engines work, not only end at once.
    QVERIFY2(nodes > 5'000'000, qPrintable(QString::number(nodes)));
}

} // namespace

class TestDifferential : public QObject {
    Q_OBJECT

private slots:
    void randomPositions();
    void searchFromEveryWindow();
};

void TestDifferential::randomPositions() {
    CompareOn(5000, 12, 4242);
}

// The search alone, called with windows the root analysis never passes, also agrees.
void TestDifferential::searchFromEveryWindow() {
    SeededRandom random(77);
    const int32_t bounds[] = {-100, -97, -1, 0, 1, 96, 100};
    for (int i = 0; i < 2000; ++i) {
        AnalysisCase c = RandomAnalysisCase(random, 9);
        const int32_t alpha = bounds[random.Below(7)];
        const int32_t beta = bounds[random.Below(7)];
        if (alpha >= beta) continue;
        GameState mine = c.state;
        GameState theirs = c.state;
        SearchWork myWork;
        plain::Work theirWork;
        // From the last ply itself up to the level's plies above it.
        myWork.DepthLimit = theirWork.DepthLimit = 1 + random.Below(c.level + 1);
        const std::string where =
            Describe(c, i) + " window " + std::to_string(alpha) + ".." + std::to_string(beta);
        const int32_t a = Search(mine, myWork, 1, alpha, beta);
        const int32_t b = plain::Search(theirs, theirWork, 1, alpha, beta, c.state.SideToMove);
        QVERIFY2(a == b && myWork.NodeCount == theirWork.NodeCount, where.c_str());
    }
}

QTEST_APPLESS_MAIN(TestDifferential)
#include "test_differential.moc"
