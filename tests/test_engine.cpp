// The search, the root analysis and the computer's move choice.

#include "engine/analysis.h"
#include "engine/choice.h"
#include "engine/search.h"
#include "game/win.h"
#include "support/test_support.h"

#include <QTest>

using namespace morvanel;

Q_DECLARE_METATYPE(std::vector<int32_t>)

namespace {

// An analysis and the node counts of its passes.
struct Analysed {
    RootAnalysis result;
    std::vector<int32_t> passes;
};

Analysed RunAnalysis(const GameState& state, int32_t level, bool play) {
    ReportedAnalysis reports;
    const RootAnalysis result = AnalyseRoot(state, level, play, reports);
    return {result, reports.passes};
}

// Red's search from ply 2 after Blue's move onto `cell`, as the root analysis calls it.
int32_t SearchAfter(GameState& s, SearchWork& work, int cell) {
    return WithMove(s, cell, [&] { return Search(s, work, 2, -100, 100); });
}

QList<int> CellsScoring(const RootAnalysis& analysis, int32_t score) {
    QList<int> cells;
    for (int cell = 0; cell < CellCount; ++cell)
        if (analysis.RootEval[cell] == score) cells << cell;
    return cells;
}

// The analysis that gave these scores.
RootAnalysis Scored(const QList<int>& scores) {
    RootAnalysis analysis;
    std::copy(scores.begin(), scores.end(), analysis.RootEval.begin());
    return analysis;
}

} // namespace

class TestEngine : public QObject {
    Q_OBJECT

private slots:
    void searchBeyondTheLimitCountsNothing();
    void windowExampleCountsNinePositions();
    void lastPlyScoresTheMoverWin_data();
    void lastPlyScoresTheMoverWin();
    void firstWinningCellEndsTheNode();
    void failSoftResults();
    void searchRestoresThePosition();

    void levelOneScoresImmediateWins();
    void passTwoFindsImmediateReplies();
    void analysisStopsWhenEveryCellIsDecided();
    void playModeStopsAtTheFirstWin();
    void reportsOfAnAnalysis();
    void workedExamples_data();
    void workedExamples();

    void candidates_data();
    void candidates();
    void pickIsTheDrawnCandidate();
    void moveLine_data();
    void moveLine();
};

void TestEngine::searchBeyondTheLimitCountsNothing() {
    GameState s = StartUpState();
    SearchWork work{1, 5};
    QCOMPARE(SearchAfter(s, work, 4), 0);
    QCOMPARE(work.NodeCount, 5);
}

void TestEngine::windowExampleCountsNinePositions() {
    for (int cell = 0; cell < CellCount; ++cell) {
        GameState s = StartUpState();
        SearchWork work{3, 0};
        QCOMPARE(SearchAfter(s, work, cell), 0);
        QCOMPARE(work.NodeCount, 9);
    }
}

void TestEngine::lastPlyScoresTheMoverWin_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int32_t>("expected");
    // Red (coins 2, 4 on b3, b2) replies at ply 2 with coin 6 after Blue's coin 5 on a1:
    // b1 completes the centre column, and in order (2, 4, 6) too.
    QTest::newRow("free rules: a winning reply scores 98") << false << int32_t(98);
    QTest::newRow("ordered rules: the same line in order") << true << int32_t(98);
}

void TestEngine::lastPlyScoresTheMoverWin() {
    QFETCH(bool, ordered);
    QFETCH(int32_t, expected);
    GameState s = PlayedGame({"a3", "b3", "c3", "b2"}, ordered);
    SearchWork work{2, 0};
    QCOMPARE(SearchAfter(s, work, CellFromName("a1")), expected);
    QCOMPARE(work.NodeCount, 1);

    // Without the winning cell free, every reply scores 0.
    GameState quiet = PlayedGame({"a3", "b3", "c3", "b2"}, ordered);
    SearchWork quietWork{2, 0};
    QCOMPARE(SearchAfter(quiet, quietWork, CellFromName("b1")), 0);
}

void TestEngine::firstWinningCellEndsTheNode() {
    // Red to play coin 6 with coins 2 and 4 on a3 and b3: c3 wins (top row). Before c3 in the
    // visiting order come the empty cells a2, b1 and c1; each is searched as one leaf.
    GameState s = PlayedGame({"a1", "a3", "b2", "b3"});
    SearchWork work{3, 0};
    QCOMPARE(SearchAfter(s, work, CellFromName("c2")), 98);
    QCOMPARE(work.NodeCount, 1 + 3);
}

void TestEngine::failSoftResults() {
    // Blue to move with a winning cell: at the last ply the node is worth 98 whatever the window.
    GameState s = PlayedGame({"a3", "b3", "b2", "c3"});
    SearchWork work{2, 0};
    QCOMPARE(Search(s, work, 2, -100, 5), 98); // above beta: the score itself, not beta
    QCOMPARE(Search(s, work, 2, 50, 60), 98);
    // With beta 0 the first cell tried, a1, scores 0 and cuts off before the win on c1 is seen.
    QCOMPARE(Search(s, work, 2, -100, 0), 0);
    // Unless the first cell tried is the winning one: a1 completes the left column.
    GameState first = PlayedGame({"a3", "b3", "a2", "c3"});
    QCOMPARE(Search(first, work, 2, -100, 0), 98);

    // A node whose moves all score 0 returns 0 even when alpha is above it.
    GameState q = PlayedGame({"a3"});
    QCOMPARE(Search(q, work, 2, 20, 100), 0);
}

void TestEngine::searchRestoresThePosition() {
    SeededRandom random(99);
    for (int i = 0; i < 50; ++i) {
        GameState s = StartUpState();
        s.OrderedCoins = i % 2;
        PlayRandomMoves(s, random, random.Below(14));
        if (s.GameOver) continue;
        const GameState before = s;
        SearchWork work{6, 0};
        Search(s, work, 1, -100, 100);
        QCOMPARE(s.Board, before.Board);
        QCOMPARE(s.CoinPos, before.CoinPos);
        QCOMPARE(s.NextCoin, before.NextCoin);
        QCOMPARE(s.SideToMove, before.SideToMove);
    }
}

void TestEngine::levelOneScoresImmediateWins() {
    // Blue to play coin 5 with 1 and 3 on a3 and b2: c1 wins at once.
    GameState s = PlayedGame({"a3", "b3", "b2", "c3"});
    const Analysed a = RunAnalysis(s, 1, false);
    QCOMPARE(a.passes, std::vector<int32_t>{5}); // the five empty cells
    QCOMPARE(a.result.RootEval[CellFromName("c1")], 99);
    QCOMPARE(CellsScoring(a.result, -101), (QList<int>{0, 3, 4, 6}));
    QCOMPARE(CellsScoring(a.result, 0), (QList<int>{1, 2, 5, 7}));
    QCOMPARE(a.result.DepthLimit, 1);
}

void TestEngine::passTwoFindsImmediateReplies() {
    // Blue to play coin 5; Red has 2 and 4 on b3 and b2, so unless Blue takes b1 itself, Red's
    // coin 6 completes the centre column at once. Blue has no winning cell.
    GameState s = PlayedGame({"a3", "b3", "c3", "b2"});
    const Analysed a = RunAnalysis(s, 2, false);
    QCOMPARE(a.passes.size(), size_t(2));
    QCOMPARE(CellsScoring(a.result, 0), QList<int>{5});
    QCOMPARE(CellsScoring(a.result, -98), (QList<int>{1, 2, 7, 8}));
}

// Blue (a3, b2) and Red (a1, b1) both need c1; Blue is to move. After pass 1 c1 holds 99 and
// every other empty cell 0; pass 2 turns them all to -98.
static GameState SharedThreat(bool ordered = false) {
    return PlayedGame({"a3", "a1", "b2", "b1"}, ordered);
}

void TestEngine::analysisStopsWhenEveryCellIsDecided() {
    for (const bool ordered : {false, true}) {
        const Analysed a = RunAnalysis(SharedThreat(ordered), 20, false);
        // Pass 1: five root moves, none searched deeper. Pass 2: four root moves and their
        // four replies at the last ply.
        QCOMPARE(a.passes, (std::vector<int32_t>{5, 13}));
        QCOMPARE(a.result.DepthLimit, 2);
        QCOMPARE(CellsScoring(a.result, 99), QList<int>{8});
        QCOMPARE(CellsScoring(a.result, -98), (QList<int>{1, 3, 6, 7}));
    }
}

void TestEngine::playModeStopsAtTheFirstWin() {
    const Analysed a = RunAnalysis(SharedThreat(), 20, true);
    QCOMPARE(a.passes, std::vector<int32_t>{5});
    QCOMPARE(CellsScoring(a.result, 99), QList<int>{8});
    QCOMPARE(CellsScoring(a.result, 0), (QList<int>{1, 3, 6, 7}));
    const Candidates choice = CollectCandidates(a.result, false);
    QCOMPARE(choice.count, 1);
    QCOMPARE(choice.cells[0], 8);
}

// Every report of an analysis, in order, as text.
class ReportList final : public AnalysisObserver {
public:
    void CellReached(int pass, int k) override {
        reports.push_back("reach " + std::to_string(pass) + "/" + std::to_string(k));
    }
    void CellScored(int pass, int cell, int32_t score) override {
        reports.push_back(TraceLine(pass, cell, score));
    }
    void PassFinished(int pass, int32_t nodeCount) override {
        reports.push_back("pass " + std::to_string(pass) + " nodes " + std::to_string(nodeCount));
    }
    std::vector<std::string> reports;
};

// Each pass reaches all nine cells in the visiting order, occupied and decided ones too, scores
// only the cells it searches, and ends with its node count.
void TestEngine::reportsOfAnAnalysis() {
    ReportList list;
    AnalyseRoot(SharedThreat(), 20, false, list);
    std::vector<std::string> expected;
    // By place in the visiting order a1 a2 a3 b1 b2 b3 c1 c2 c3; c1 is decided in pass 1.
    const char* const scored[2][CellCount] = {
        {nullptr, "a2   Eval 0", nullptr, nullptr, nullptr, "b3   Eval 0", "c1   Eval 99",
         "c2   Eval 0", "c3   Eval 0"},
        {nullptr, "a2   Eval -98", nullptr, nullptr, nullptr, "b3   Eval -98", nullptr,
         "c2   Eval -98", "c3   Eval -98"}};
    const int nodes[2] = {5, 13};
    for (int pass = 1; pass <= 2; ++pass) {
        for (int k = 1; k <= CellCount; ++k) {
            expected.push_back("reach " + std::to_string(pass) + "/" + std::to_string(k));
            if (const char* line = scored[pass - 1][k - 1])
                expected.push_back("Depth " + std::to_string(pass) + "   Move " + line);
        }
        expected.push_back("pass " + std::to_string(pass) + " nodes " +
                           std::to_string(nodes[pass - 1]));
    }
    QCOMPARE(list.reports, expected);
}

void TestEngine::workedExamples_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("level");
    QTest::addColumn<std::vector<int32_t>>("knownPasses"); // NodeCount after the first passes
    QTest::addColumn<int>("passCount");
    QTest::addColumn<int32_t>("finalNodes");
    QTest::addColumn<QList<int>>("winningCells");
    QTest::addColumn<int32_t>("winScore");
    QTest::addColumn<QList<int>>("candidates"); // play mode only

    const std::vector<int32_t> free = {9,     27,    117,   333,    1124,   3095,  7573,
                                       17637, 43384, 95604, 193085, 368153, 768750};
    const std::vector<int32_t> ordered = {9,      27,     117,     333,     1071,   2780,
                                          6837,   17934,  40241,   78718,   154799, 287463,
                                          546371, 990298, 1882237, 3415959, 7060518};
    const auto first = [](const std::vector<int32_t>& v, size_t n) {
        return std::vector<int32_t>(v.begin(), v.begin() + long(n));
    };
    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const QList<int> edges = {1, 3, 5, 7}; // a2, b3, b1, c2

    QTest::newRow("free rules, analysis to level 20: four edge cells win at ply 13")
        << false << false << 20 << free << 20 << int32_t(26667976) << edges << int32_t(87)
        << QList<int>{};
    QTest::newRow("free rules, play at level 13: the edge cells are the candidates")
        << false << true << 13 << free << 13 << int32_t(768750) << edges << int32_t(87) << edges;
    QTest::newRow("free rules, play at level 17 stops at pass 13")
        << false << true << 17 << free << 13 << int32_t(768750) << edges << int32_t(87) << edges;
    QTest::newRow("free rules, play at level 12: nothing forced, all nine cells")
        << false << true << 12 << first(free, 12) << 12 << int32_t(368153) << QList<int>{}
        << int32_t(0) << all;
    QTest::newRow("ordered coins, analysis to level 20: b2 wins at ply 17")
        << true << false << 20 << ordered << 20 << int32_t(39430042) << QList<int>{4} << int32_t(83)
        << QList<int>{};
    QTest::newRow("ordered coins, play at level 17: b2 alone")
        << true << true << 17 << ordered << 17 << int32_t(7060518) << QList<int>{4} << int32_t(83)
        << QList<int>{4};
    QTest::newRow("ordered coins, play at level 13: nothing forced, all nine cells")
        << true << true << 13 << first(ordered, 13) << 13 << int32_t(546371) << QList<int>{}
        << int32_t(0) << all;
}

void TestEngine::workedExamples() {
    QFETCH(bool, ordered);
    QFETCH(bool, play);
    QFETCH(int, level);
    QFETCH(std::vector<int32_t>, knownPasses);
    QFETCH(int, passCount);
    QFETCH(int32_t, finalNodes);
    QFETCH(QList<int>, winningCells);
    QFETCH(int32_t, winScore);
    QFETCH(QList<int>, candidates);

    GameState s = StartUpState();
    s.OrderedCoins = ordered;
    const Analysed a = RunAnalysis(s, level, play);
    const std::vector<int32_t>& passes = a.passes;
    QCOMPARE(int(passes.size()), passCount);
    QCOMPARE(std::vector<int32_t>(passes.begin(), passes.begin() + long(knownPasses.size())),
             knownPasses);
    QCOMPARE(passes.back(), finalNodes);
    QCOMPARE(a.result.NodeCount, finalNodes);
    QCOMPARE(a.result.DepthLimit, passCount);
    if (!winningCells.isEmpty()) QCOMPARE(CellsScoring(a.result, winScore), winningCells);
    QCOMPARE(CellsScoring(a.result, 0).size() + winningCells.size(), qsizetype(9));

    if (play) {
        const Candidates choice = CollectCandidates(a.result, false);
        QCOMPARE(QList<int>(choice.cells.begin(), choice.cells.begin() + choice.count), candidates);
        const int pick = candidates.first();
        QCOMPARE(MoveLine(s, pick, a.result), "1. Move=" + CellName(pick) +
                                                  "   Value=" + std::to_string(winScore) +
                                                  "   Nodes=" + std::to_string(finalNodes));
    }
}

void TestEngine::candidates_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<bool>("bestMove");
    QTest::addColumn<QList<int>>("expected");

    const QList<int> open = {0, -98, 0, -101, -96, 0, -101, -101, -94};
    const QList<int> wins = {87, -98, 0, -101, 87, 0, -101, -101, 87};
    const QList<int> lost = {-98, -94, -96, -101, -92, -80, -101, -101, -90};
    const QList<int> deep = {-98, -96, -96, -101, -98, -101, -101, -101, -96};
    for (const bool best : {false, true}) {
        const char* rule = best ? "best move" : "any move";
        QTest::addRow("%s: an undecided board gives every cell", rule)
            << QList<int>(9, 0) << best << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
        QTest::addRow("%s: no losing cell while some cell holds 0", rule)
            << open << best << QList<int>{0, 2, 5};
        QTest::addRow("%s: every winning cell", rule) << wins << best << QList<int>{0, 4, 8};
        QTest::addRow("%s: every loss below -94 is the same for both rules", rule)
            << deep << best << QList<int>{1, 2, 8};
    }
    QTest::newRow("any move: all moves lose, the best and the losses from -94 up")
        << lost << false << QList<int>{1, 4, 5, 8};
    QTest::newRow("best move: all moves lose, only the best") << lost << true << QList<int>{5};
}

void TestEngine::candidates() {
    QFETCH(QList<int>, scores);
    QFETCH(bool, bestMove);
    QFETCH(QList<int>, expected);

    const Candidates choice = CollectCandidates(Scored(scores), bestMove);
    QCOMPARE(QList<int>(choice.cells.begin(), choice.cells.begin() + choice.count), expected);
}

void TestEngine::pickIsTheDrawnCandidate() {
    const Candidates choice =
        CollectCandidates(Scored({-98, -94, -96, -101, -92, -80, -101, -101, -90}), false);
    QCOMPARE(choice.count, 4);
    ScriptedRandom random({2, 0, 3, 1});
    QCOMPARE(PickCandidate(choice, random), 5);
    QCOMPARE(PickCandidate(choice, random), 1);
    QCOMPARE(PickCandidate(choice, random), 8);
    QCOMPARE(PickCandidate(choice, random), 4);
    QCOMPARE(random.bounds, std::vector<int>(4, 4));

    // A seeded generator reaches every candidate, each about equally often.
    SeededRandom seeded(1);
    std::array<int, CellCount> hits{};
    for (int i = 0; i < 4000; ++i)
        ++hits[size_t(PickCandidate(choice, seeded))];
    for (const int cell : {1, 4, 5, 8})
        QVERIFY2(hits[size_t(cell)] > 850 && hits[size_t(cell)] < 1150,
                 qPrintable(QString("cell %1 picked %2 times").arg(cell).arg(hits[size_t(cell)])));
}

void TestEngine::moveLine_data() {
    QTest::addColumn<int>("moveNo");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int32_t>("score");
    QTest::addColumn<int32_t>("nodes");
    QTest::addColumn<bool>("expert");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the first move, plain")
        << 1 << 1 << int32_t(0) << int32_t(9) << false << "1. Move=a2";
    QTest::newRow("expert mode adds the value and the nodes")
        << 12 << 8 << int32_t(0) << int32_t(13) << true << "12. Move=c1   Value=0   Nodes=13";
    QTest::newRow("a negative value keeps its sign")
        << 7 << 6 << int32_t(-96) << int32_t(768750) << true
        << "7. Move=c3   Value=-96   Nodes=768750";
}

void TestEngine::moveLine() {
    QFETCH(int, moveNo);
    QFETCH(int, cell);
    QFETCH(int32_t, score);
    QFETCH(int32_t, nodes);
    QFETCH(bool, expert);
    QFETCH(QString, expected);
    GameState s = StartUpState();
    s.MoveNo = moveNo;
    RootAnalysis analysis;
    analysis.RootEval[size_t(cell)] = score;
    analysis.NodeCount = nodes;
    const std::string line = expert ? MoveLine(s, cell, analysis) : MoveLine(s, cell);
    QCOMPARE(QString::fromStdString(line), expected);
}

QTEST_APPLESS_MAIN(TestEngine)
#include "test_engine.moc"
