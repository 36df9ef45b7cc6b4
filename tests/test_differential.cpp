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

        GameState mine = c.state;
        ReportedAnalysis reports(c.state.ShowLog, {"x"});
        AnalyseRoot(mine, c.play, reports);

        GameState theirs = c.state;
        plain::VectorLog theirLog;
        theirLog.AddLog("x");
        const std::vector<int32_t> theirPasses = plain::AnalyseRoot(theirs, c.play, theirLog);

        QVERIFY2(reports.passes == theirPasses, where.c_str());
        QVERIFY2(mine.RootEval == theirs.RootEval, where.c_str());
        QVERIFY2(mine.NodeCount == theirs.NodeCount, where.c_str());
        QVERIFY2(mine.DepthLimit == theirs.DepthLimit, where.c_str());
        QVERIFY2(reports.lines == theirLog.lines, where.c_str());
        QVERIFY2(mine.Board == c.state.Board && mine.CoinPos == c.state.CoinPos &&
                     mine.NextCoin == c.state.NextCoin,
                 where.c_str());
        const int myCount = CollectCandidates(mine);
        const int theirCount = CollectCandidates(theirs);
        QVERIFY2(myCount == theirCount && mine.Candidates == theirs.Candidates, where.c_str());
        nodes += theirs.NodeCount;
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
        // From the last ply itself up to Level plies above it.
        mine.DepthLimit = theirs.DepthLimit = 1 + random.Below(c.state.Level + 1);
        const std::string where =
            Describe(c, i) + " window " + std::to_string(alpha) + ".." + std::to_string(beta);
        const int32_t a = Search(mine, 1, alpha, beta, c.state.SideToMove);
        const int32_t b = plain::Search(theirs, 1, alpha, beta, c.state.SideToMove);
        QVERIFY2(a == b && mine.NodeCount == theirs.NodeCount, where.c_str());
    }
}

QTEST_APPLESS_MAIN(TestDifferential)
#include "test_differential.moc"
