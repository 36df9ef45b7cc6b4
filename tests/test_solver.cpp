// The solved game: every value against the values of its successors, against the plain solver
// and against the engine wherever the engine decides, and the texts built from the verdicts.

#include "engine/analysis.h"
#include "engine/solver.h"
#include "game/moves.h"
#include "game/random_start.h"
#include "game/win.h"
#include "reference/plain_solver.h"
#include "support/test_support.h"
#include "support/verdicts.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <sstream>

using namespace morvanel;

using Cells = std::array<std::optional<Verdict>, CellCount>;

Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(Cells)
Q_DECLARE_METATYPE(GameState)

namespace {

// Calls `visit` on every position of the game with coins 1..placed on the board and more: coins
// 1..k on distinct cells with coin k + 1 to move (k = placed..5), and all six coins with each
// coin to move. `visit` leaves the state as it found it.
template <typename Visit> void ForEachPosition(GameState& s, int placed, Visit& visit) {
    if (placed == CoinCount) {
        for (int next = 1; next <= CoinCount; ++next) {
            s.NextCoin = next;
            s.SideToMove = CoinOwner(next);
            visit(s);
        }
        return;
    }
    s.NextCoin = placed + 1;
    s.SideToMove = CoinOwner(placed + 1);
    visit(s);
    const int coin = placed + 1;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (BoardAt(s, cell) != 0) continue;
        BoardAt(s, cell) = CoinOwner(coin);
        s.CoinPos[coin] = cell;
        ForEachPosition(s, coin, visit);
        BoardAt(s, cell) = 0;
        s.CoinPos[coin] = -1;
    }
}

template <typename Visit> void ForEachPosition(bool ordered, Visit visit) {
    GameState s = StartUpState();
    s.OrderedCoins = ordered;
    ForEachPosition(s, 0, visit);
}

std::string Describe(const GameState& s) {
    std::string text = "coins";
    for (int coin = 1; coin <= CoinCount; ++coin) {
        text += ' ';
        text += s.CoinPos[coin] < 0 ? std::string("-") : CellName(s.CoinPos[coin]);
    }
    text += ", coin " + std::to_string(s.NextCoin) + " to move";
    text += s.OrderedCoins ? ", ordered coins" : ", free rules";
    return text;
}

// A position given by the cells of coins 1..k ("c1 b3 a1") and the coin to move.
GameState Position(const char* coins, int next, bool ordered) {
    GameState s = StartUpState();
    s.OrderedCoins = ordered;
    std::istringstream names(coins);
    std::string name;
    for (int coin = 1; names >> name; ++coin) {
        const int cell = CellFromName(name);
        BoardAt(s, cell) = CoinOwner(coin);
        s.CoinPos[coin] = cell;
    }
    s.NextCoin = next;
    s.SideToMove = CoinOwner(next);
    return s;
}

void AddRuleSetRows() {
    QTest::addColumn<bool>("ordered");
    QTest::newRow("free rules") << false;
    QTest::newRow("ordered coins") << true;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void verdictOrderAndText_data();
    void verdictOrderAndText();
    void numberingExamples_data();
    void numberingExamples();
    void numberingRoundTrips();
    void everyValueFollowsFromItsMoves_data() { AddRuleSetRows(); }
    void everyValueFollowsFromItsMoves();
    void agreesWithThePlainSolver_data() { AddRuleSetRows(); }
    void agreesWithThePlainSolver();
    void engineAgreesWhereItDecides();
    void perfectPlayText_data();
    void perfectPlayText();
    void perfectPlayLine_data();
    void perfectPlayLine();
};

void TestSolver::verdictOrderAndText_data() {
    QTest::addColumn<Verdict>("better");
    QTest::addColumn<Verdict>("worse");
    QTest::addColumn<QString>("betterText");
    QTest::addColumn<QString>("worseText");
    QTest::newRow("a shorter win beats a longer one") << Win(3) << Win(13) << "win 3"
                                                      << "win 13";
    QTest::newRow("the longest win beats a draw") << Win(47) << Draw << "win 47"
                                                  << "draw";
    QTest::newRow("a draw beats the longest loss") << Draw << Loss(48) << "draw"
                                                   << "loss 48";
    QTest::newRow("a longer loss beats a shorter one") << Loss(12) << Loss(2) << "loss 12"
                                                       << "loss 2";
    QTest::newRow("the slowest win beats the slowest loss") << Win(99) << Loss(98) << "win 99"
                                                            << "loss 98";
}

void TestSolver::verdictOrderAndText() {
    QFETCH(Verdict, better);
    QFETCH(Verdict, worse);
    QFETCH(QString, betterText);
    QFETCH(QString, worseText);
    QVERIFY(Better(better, worse));
    QVERIFY(!Better(worse, better));
    QVERIFY(!Better(better, better));
    QVERIFY(better == better && !(better == worse));
    QCOMPARE(QString::fromStdString(VerdictText(better)), betterText);
    QCOMPARE(QString::fromStdString(VerdictText(worse)), worseText);
}

void TestSolver::numberingExamples_data() {
    QTest::addColumn<QString>("coins");
    QTest::addColumn<int>("next");
    QTest::addColumn<int32_t>("index");
    QTest::newRow("the empty board comes first") << "" << 1 << int32_t(0);
    QTest::newRow("coins on b2 a3, coin 3 to move, as the header works it out")
        << "b2 a3" << 3 << int32_t(42);
    QTest::newRow("six coins on a3 b3 c3 a2 b2 c2, coin 4 to move, as the header works it out")
        << "a3 b3 c3 a2 b2 c2" << 4 << int32_t(31729);
    QTest::newRow("the last five-coin position ends its range")
        << "c1 c2 c3 b1 b2" << 6 << int32_t(FullStart - 1);
    QTest::newRow("the last position of all") << "c1 c2 c3 b1 b2 b3" << 6 << int32_t(381609);
}

void TestSolver::numberingExamples() {
    QFETCH(QString, coins);
    QFETCH(int, next);
    QFETCH(int32_t, index);
    const GameState s = Position(qPrintable(coins), next, false);
    QCOMPARE(PositionIndex(s), index);
    const GameState back = PositionAt(index);
    QCOMPARE(back.CoinPos, s.CoinPos);
    QCOMPARE(back.NextCoin, s.NextCoin);
}

// Every number is a position of the game that numbers to itself again, and the solver's cache
// of the six-coin arrangements holds the same numbers and cells as the digit-by-digit reference.
// With everyValueFollowsFromItsMoves, which meets every position once, this pins the numbering
// both ways.
void TestSolver::numberingRoundTrips() {
    const auto cache = std::make_unique<ArrangementCache>();
    std::string fault;
    for (int32_t index = 0; index < PositionCount && fault.empty(); ++index) {
        const GameState s = PositionAt(index);
        const int placed = int(std::count_if(s.CoinPos.begin() + 1, s.CoinPos.end(),
                                             [](int32_t cell) { return cell != -1; }));
        const std::string where = "position " + std::to_string(index) + ", " + Describe(s);
        if (!InvariantFault(s).empty() || (placed < CoinCount && s.NextCoin != placed + 1)) {
            fault = where + " is no position of the game: " + InvariantFault(s);
        } else if (PositionIndex(s) != index) {
            fault = where + " numbers to " + std::to_string(PositionIndex(s));
        } else if (index >= FullStart) {
            const int32_t arrangement = (index - FullStart) / CoinCount;
            std::array<int32_t, CoinCount + 1> cells = s.CoinPos;
            cache->Cells(arrangement, cells.data());
            if (cells != s.CoinPos || cache->Number(s.CoinPos.data()) != arrangement)
                fault =
                    where + ": the cache disagrees on arrangement " + std::to_string(arrangement);
        }
    }
    QVERIFY2(fault.empty(), fault.c_str());
}

// Each position is built afresh, its moves are made with ForEachMove and judged with CheckWin, and
// its value must be the best of its moves' values read from the table; the positions must fill
// the table's numbering exactly once. A table that passes this holds the game's values: the
// ply counts fall by one along each forced line, so no win or loss is made up, and a position
// called a draw would otherwise have a move to a decided position and take its value. The
// table's longest win and loss are the longest among those values.
void TestSolver::everyValueFollowsFromItsMoves() {
    QFETCH(bool, ordered);
    const SolutionTable& table = Solution(ordered);
    QCOMPARE(table.Ordered(), ordered);
    std::vector<bool> seen(size_t(PositionCount), false);
    int64_t positions = 0;
    int longestWin = 0, longestLoss = 0;
    std::string fault;
    ForEachPosition(ordered, [&](GameState& s) {
        ++positions;
        if (!fault.empty()) return;
        const int32_t index = PositionIndex(s);
        if (index < 0 || index >= PositionCount || seen[size_t(index)]) {
            fault = "number out of range or taken twice: " + Describe(s);
            return;
        }
        seen[size_t(index)] = true;
        const int32_t mover = s.SideToMove;
        if (table.IsOver(index) != CheckWin(s, -mover)) {
            fault = "over or not over wrongly: " + Describe(s);
            return;
        }
        if (table.IsOver(index)) return;

        std::optional<Verdict> best;
        ForEachMove(s, [&](int) {
            const Verdict move =
                CheckWin(s, mover) ? Win(1) : ThroughMove(table.ValueAt(PositionIndex(s)));
            if (!best || Better(move, *best)) best = move;
        });
        const Verdict value = table.ValueAt(index);
        if (!(value == *best))
            fault = Describe(s) + ": " + VerdictText(value) + " where its moves make " +
                    VerdictText(*best);
        if (value.outcome == Verdict::Outcome::Win) longestWin = std::max(longestWin, value.plies);
        if (value.outcome == Verdict::Outcome::Loss)
            longestLoss = std::max(longestLoss, value.plies);
    });
    QVERIFY2(fault.empty(), fault.c_str());
    QCOMPARE(positions, int64_t(PositionCount));
    QCOMPARE(table.LongestWin(), longestWin);
    QCOMPARE(table.LongestLoss(), longestLoss);
}

// The plain solver finds the same value for every position and the same summary of the
// positions that play from the empty board reaches.
void TestSolver::agreesWithThePlainSolver() {
    QFETCH(bool, ordered);
    const plain::PlainSolution plain(ordered);
    const SolutionTable& table = Solution(ordered);
    QCOMPARE(plain.PositionCount(), PositionCount);
    std::string fault;
    ForEachPosition(ordered, [&](GameState& s) {
        if (!fault.empty()) return;
        const int32_t index = PositionIndex(s);
        const std::optional<Verdict> expected = plain.ValueOf(s);
        if (!expected) {
            if (!table.IsOver(index)) fault = Describe(s) + " is over";
        } else if (table.IsOver(index) || !(table.ValueAt(index) == *expected)) {
            fault = Describe(s) + " should be " + VerdictText(*expected);
        }
    });
    QVERIFY2(fault.empty(), fault.c_str());

    const SolveSummary mine = SummariseSolution(ordered);
    const SolveSummary theirs = plain.Summary();
    QCOMPARE(mine.reachable, theirs.reachable);
    QCOMPARE(mine.ended, theirs.ended);
    QCOMPARE(mine.wins, theirs.wins);
    QCOMPARE(mine.losses, theirs.losses);
    QCOMPARE(mine.draws, theirs.draws);
    QCOMPARE(mine.longestWin, theirs.longestWin);
    QCOMPARE(mine.longestLoss, theirs.longestLoss);
    qInfo("%s: %lld reachable, %lld ended, %lld wins, %lld losses, %lld draws, longest win %d, "
          "longest loss %d",
          ordered ? "ordered coins" : "free rules", (long long)mine.reachable,
          (long long)mine.ended, (long long)mine.wins, (long long)mine.losses,
          (long long)mine.draws, mine.longestWin, mine.longestLoss);
}

// On random positions of real games the engine's decided cells carry exactly the solved
// verdicts (a score S > 0 is a win at ply 100 - S, S < 0 a loss at ply 100 + S), and a cell it
// leaves at 0 is a draw or is decided only beyond the level.
void TestSolver::engineAgreesWhereItDecides() {
    SeededRandom random(20240607);
    int64_t decided = 0, draws = 0, beyond = 0;
    for (int i = 0; i < 3000; ++i) {
        GameState s = StartUpState();
        s.OrderedCoins = i % 2 == 1;
        if (random.Below(3) == 0) PlaceRandomStart(s, random);
        PlayRandomMoves(s, random, random.Below(16));
        if (s.GameOver) continue;
        const int32_t level = 1 + random.Below(11);
        const std::string where = Describe(s) + ", level " + std::to_string(level);
        const Cells cells = SolvedCells(s);
        const RootAnalysis analysis = AnalyseRoot(s, level, false);

        std::optional<Verdict> best;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int32_t score = analysis.RootEval[cell];
            const std::optional<Verdict>& verdict = cells[size_t(cell)];
            const std::string at = where + ", cell " + CellName(cell);
            QVERIFY2(verdict.has_value() == (score != -101), at.c_str());
            if (!verdict) continue;
            if (!best || Better(*verdict, *best)) best = verdict;
            if (score > 0) {
                QVERIFY2(*verdict == Win(100 - score), (at + ": " + VerdictText(*verdict)).c_str());
                ++decided;
            } else if (score < 0) {
                QVERIFY2(*verdict == Loss(100 + score),
                         (at + ": " + VerdictText(*verdict)).c_str());
                ++decided;
            } else {
                QVERIFY2(verdict->plies == 0 || verdict->plies > level,
                         (at + ": " + VerdictText(*verdict)).c_str());
                ++(verdict->plies == 0 ? draws : beyond);
            }
        }
        QVERIFY2(SolvedValue(s) == *best, where.c_str());
    }
    qInfo("%lld cells decided by the engine; of those left at 0, %lld are draws and %lld are "
          "won or lost beyond the level",
          (long long)decided, (long long)draws, (long long)beyond);
    QVERIFY(decided > 0 && draws > 0 && beyond > 0);
}

void TestSolver::perfectPlayText_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("expected");
    QTest::newRow("wins by ascending ply, then draws, then losses by descending ply")
        << Cells{Win(5),       Loss(2), Win(3),  Draw,        Loss(8),
                 std::nullopt, Win(3),  Loss(2), std::nullopt}
        << "Perfect play: win in 3 with a1 c3; win in 5 with a3; draw with b3; loss in 8 with b2; "
           "loss in 2 with a2 c2";
    QTest::newRow("one group for equal verdicts, occupied cells left out")
        << Cells{std::nullopt, Draw,         Draw, std::nullopt, Draw,
                 std::nullopt, std::nullopt, Draw, std::nullopt}
        << "Perfect play: draw with a2 a1 b2 c2";
    QTest::newRow("nothing but losses")
        << Cells{Loss(4), std::nullopt, Loss(10),     std::nullopt, std::nullopt,
                 Loss(4), std::nullopt, std::nullopt, std::nullopt}
        << "Perfect play: loss in 10 with a1; loss in 4 with a3 b1";
}

void TestSolver::perfectPlayText() {
    QFETCH(Cells, cells);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(EnglishWords().PerfectPlay(cells)), expected);
}

void TestSolver::perfectPlayLine_data() {
    QTest::addColumn<GameState>("state");
    QTest::addColumn<QString>("expected");
    // The wins are the engine's; the engine leaves the draws at 0 through level 20.
    QTest::newRow("free rules, empty board")
        << StartUpState() << "Perfect play: win in 13 with a2 b3 b1 c2; draw with a3 a1 b2 c3 c1";
    // The engine finds b2 at level 17; the others stay 0 through level 20.
    QTest::newRow("ordered coins, empty board") << Position("", 1, true)
                                                << "Perfect play: win in 17 with b2; win in 23 "
                                                   "with a3 a1 c3 c1; win in 29 with a2 b3 b1 c2";
    // Blue's coin 5 completes the bottom row on b1; anywhere but a3 it lets Red's coin 6
    // complete the top row there; on a3 nothing is forced (0 through level 20).
    QTest::newRow("free rules, a win, a block and three losing moves")
        << Position("c1 b3 a1 c3", 5, false)
        << "Perfect play: win in 1 with b1; draw with a3; loss in 2 with a2 b2 c2";
    // Blue's coin 5 leaves c3: on a1 it completes the left column, on c2 it lets Red's coin 6
    // complete the centre column on b1, and on b1 it blocks, which the engine finds lost at
    // ply 6.
    QTest::newRow("free rules, six coins: the longer loss first")
        << Position("a3 b3 a2 b2 c3 c1", 5, false)
        << "Perfect play: win in 1 with a1; loss in 6 with b1; loss in 2 with c2";
    // Blue's 1, 5, 3 stand down the left column, no figure under the ordered rules; switched to
    // the free rules mid-game, the column would have ended the game, yet Red's coin 6 moves on
    // and its cells follow from the positions after its moves. The engine agrees at level 20
    // (c2 93, b1 -92, b2 and c1 0).
    QTest::newRow("free rules after a switch, the mover's opponent holding a line")
        << Position("a3 b3 a1 c3 a2", 6, false)
        << "Perfect play: win in 7 with c2; draw with b2 c1; loss in 8 with b1";
    // Every move of Red's coin 6 loses; the engine decides all four cells at level 18.
    QTest::newRow("ordered coins, nothing but losses")
        << Position("c1 a1 a3 b1 c3", 6, true)
        << "Perfect play: loss in 18 with b2; loss in 12 with a2 c2; loss in 10 with b3";
}

void TestSolver::perfectPlayLine() {
    QFETCH(GameState, state);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(EnglishWords().PerfectPlay(SolvedCells(state))), expected);
}

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
