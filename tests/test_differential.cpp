// The library's engine against the plain transcription kept beside the tests: on random
// positions both must examine the same positions pass by pass and reach the same scores,
// candidates and log lines.

#include "engine/analysis.h"
#include "engine/choice.h"
#include "engine/search.h"
#include "game/random_start.h"
#include "reference/plain_engine.h"
#include "support/test_support.h"

#include <QTest>

namespace {

struct Case {
    GameState state;
    bool play = false;
};

// A position from a random game: from the empty board or a random start, a random number of
// random moves, none of which ended the game; random rules, level and options.
Case RandomCase(SeededRandom& random, int maxLevel) {
    for (;;) {
        Case c;
        GameState& s = c.state;
        s = StartUpState();
        s.OrderedCoins = random.Below(2);
        if (random.Below(2)) PlaceRandomStart(s, random);
        PlayRandomMoves(s, random, random.Below(25));
        if (s.GameOver) continue;
        // Now and then the rules are switched mid-game, which can leave a line of the other
        // rule set standing on the board.
        if (random.Below(4) == 0) s.OrderedCoins = !s.OrderedCoins;
        s.Level = 1 + random.Below(maxLevel);
        s.BestMove = random.Below(2);
        s.ShowLog = random.Below(2);
        c.play = random.Below(2);
        return c;
    }
}

std::string Describe(const Case& c, int index) {
    std::string text = "case " + std::to_string(index) + ": coins";
    for (int coin = 1; coin <= CoinCount; ++coin) {
        text += ' ';
        text += c.state.CoinPos[coin] < 0 ? std::string("-") : CellName(c.state.CoinPos[coin]);
    }
    text += ", next coin " + std::to_string(c.state.NextCoin);
    text += c.state.OrderedCoins ? ", ordered" : ", free";
    text += ", level " + std::to_string(c.state.Level);
    text += c.play ? ", play" : ", analysis";
    return text;
}

void CompareOn(int count, int maxLevel, uint64_t seed) {
    SeededRandom random(seed);
    int64_t nodes = 0;
    for (int i = 0; i < count; ++i) {
        const Case c = RandomCase(random, maxLevel);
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
        Case c = RandomCase(random, 9);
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
