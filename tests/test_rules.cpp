// The coin cycle, moves and their record, the winning lines and the random start.

#include "game/moves.h"
#include "game/random_start.h"
#include "game/win.h"
#include "support/test_support.h"

#include <QTest>

using namespace morvanel;

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void startUpValues();
    void cellNotation();
    void placeAndTakeBackRestoreThePosition();
    void seventhMoveRelocatesCoinOne();
    void winningMoveStillPassesTheTurn();
    void recordHoldsAThousandMoves();
    void newGameKeepsTheRules();
    void checkWinAgainstTheLines();
    void checkWin_data();
    void checkWin();
    void randomStartRedrawsWonPositions_data();
    void randomStartRedrawsWonPositions();
    void randomStartIsNeverWon();
};

// The start of a run, as StartUpState gives it and as any state made by default is.
void TestRules::startUpValues() {
    for (const GameState& s : {StartUpState(), GameState{}}) {
        QCOMPARE(s.NextCoin, 1);
        QCOMPARE(s.SideToMove, Blue);
        QCOMPARE(s.MoveNo, 1);
        QCOMPARE(s.LineEnd, 1);
        for (int coin = 1; coin <= CoinCount; ++coin)
            QCOMPARE(s.CoinPos[coin], -1);
        for (int cell = 0; cell < CellCount; ++cell)
            QCOMPARE(BoardAt(s, cell), 0);
        QVERIFY(!s.GameOver && !s.OrderedCoins);
        QCOMPARE(InvariantFault(s), std::string());
    }
}

void TestRules::cellNotation() {
    const char* names[] = {"a3", "a2", "a1", "b3", "b2", "b1", "c3", "c2", "c1"};
    for (int cell = 0; cell < CellCount; ++cell) {
        QCOMPARE(CellName(cell), std::string(names[cell]));
        QCOMPARE(CellFromName(names[cell]), cell);
    }
    for (const char* bad : {"", "a", "a0", "a4", "d2", "A2", "b22", " b2"})
        QCOMPARE(CellFromName(bad), -1);
}

void TestRules::placeAndTakeBackRestoreThePosition() {
    // Coin 6 is played last, so the take-back wraps NextCoin from 1 to 6.
    GameState s = PlayedGame({"a3", "b3", "c3", "a2", "b2", "c2"});
    QCOMPARE(s.NextCoin, 1);
    QCOMPARE(s.SideToMove, Blue);
    const GameState before = s;

    // Coin 1 leaves a3 for c1 and comes back.
    const GameState during = WithMove(s, 8, [&] { return s; });
    QCOMPARE(BoardAt(during, 0), 0);
    QCOMPARE(BoardAt(during, 8), Blue);
    QCOMPARE(during.CoinPos[1], 8);
    QCOMPARE(during.NextCoin, 2);
    QCOMPARE(during.SideToMove, Blue); // a trial move leaves the turn alone
    QCOMPARE(s.Board, before.Board);
    QCOMPARE(s.CoinPos, before.CoinPos);
    QCOMPARE(s.NextCoin, before.NextCoin);

    // Coin 6 itself, taken back from NextCoin 1: it leaves the board again.
    const int sixAt = s.CoinPos[6];
    TakeBackCoin(s, -1);
    QCOMPARE(s.NextCoin, 6);
    QCOMPARE(s.CoinPos[6], -1);
    QCOMPARE(BoardAt(s, sixAt), 0);
}

void TestRules::seventhMoveRelocatesCoinOne() {
    GameState s = PlayedGame({"a3", "b3", "c3", "a2", "b2", "c2", "c1"});
    QCOMPARE(s.History[7].From, int8_t(0));
    QCOMPARE(s.History[7].To, int8_t(8));
    QCOMPARE(s.History[1].From, int8_t(-1));
    QCOMPARE(BoardAt(s, 0), 0);
    QCOMPARE(s.CoinPos[1], 8);
    QCOMPARE(BoardAt(s, 8), Blue);
    QCOMPARE(s.NextCoin, 2);
    QCOMPARE(s.SideToMove, Red);
    QCOMPARE(s.MoveNo, 8);
    QCOMPARE(s.LineEnd, 8);
    QCOMPARE(InvariantFault(s), std::string());
}

void TestRules::winningMoveStillPassesTheTurn() {
    GameState s = PlayedGame({"a3", "b3", "b2", "c3"});
    QVERIFY(PlayMove(s, CellFromName("c1"))); // coin 5: a3, b2, c1
    QVERIFY(s.GameOver);
    QCOMPARE(s.SideToMove, Red);
    QCOMPARE(s.NextCoin, 6);
    QCOMPARE(s.MoveNo, 6);
    QCOMPARE(s.LineEnd, 6);
}

void TestRules::recordHoldsAThousandMoves() {
    const auto playQuietMove = [](GameState& s) {
        const int cell = QuietCell(s);
        if (cell >= 0) PlayMove(s, cell);
        return cell;
    };
    GameState s = StartUpState();
    while (s.MoveNo < 1000)
        QVERIFY(playQuietMove(s) >= 0);
    const int from = s.CoinPos[s.NextCoin];
    const int to = playQuietMove(s);
    QCOMPARE(s.History[1000].From, int8_t(from));
    QCOMPARE(s.History[1000].To, int8_t(to));

    const int32_t before = s.NextCoin;
    const int to1001 = playQuietMove(s);
    QVERIFY(to1001 >= 0);
    QCOMPARE(s.CoinPos[before], to1001); // played and counted ...
    QCOMPARE(s.MoveNo, 1002);
    QCOMPARE(s.LineEnd, 1002);
    QCOMPARE(s.History[1000].To, int8_t(to)); // ... but not recorded
    QCOMPARE(InvariantFault(s), std::string());
}

void TestRules::newGameKeepsTheRules() {
    GameState s = PlayedGame({"a3", "b3", "c3"});
    s.OrderedCoins = true;
    NewGame(s);
    QVERIFY(s.OrderedCoins);
    QCOMPARE(s.History[3].To, int8_t(6)); // stale, beyond the line
    QCOMPARE(s.LineEnd, 1);
    QCOMPARE(s.MoveNo, 1);
    QCOMPARE(s.NextCoin, 1);
    QCOMPARE(s.SideToMove, Blue);
    QVERIFY(!s.GameOver);
    QCOMPARE(InvariantFault(s), std::string());
    for (int cell = 0; cell < CellCount; ++cell)
        QCOMPARE(BoardAt(s, cell), 0);
}

namespace {

// The eight lines as end, middle, end.
constexpr int Lines[8][3] = {
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, // the columns a, b, c
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, // the rows 3, 2, 1
    {0, 4, 8}, {2, 4, 6},            // the diagonals
};

// Whether one side's coins on `first`, `middle` and `third` (-1 off the board) form its
// figure: any line under the free rules; under the ordered rules the middle coin in the middle
// of a line and the other two on its ends, either way round.
bool FormsFigure(int first, int middle, int third, bool ordered) {
    for (const auto& line : Lines) {
        if (ordered) {
            if (middle == line[1] &&
                ((first == line[0] && third == line[2]) || (first == line[2] && third == line[0])))
                return true;
        } else {
            const auto on = [&](int cell) {
                return cell == first || cell == middle || cell == third;
            };
            if (on(line[0]) && on(line[1]) && on(line[2])) return true;
        }
    }
    return false;
}

} // namespace

// Every placement of a side's three coins, each on a cell or off the board, under both rule
// sets, against the lines themselves; the other side's coins stand on cells that spoil nothing.
void TestRules::checkWinAgainstTheLines() {
    int figures[2] = {0, 0};
    for (const bool ordered : {false, true}) {
        for (const int32_t side : {Blue, Red}) {
            const int firstCoin = side == Blue ? 1 : 2;
            for (int first = -1; first < CellCount; ++first) {
                for (int middle = -1; middle < CellCount; ++middle) {
                    for (int third = -1; third < CellCount; ++third) {
                        const int at[3] = {first, middle, third};
                        if ((first != -1 && (first == middle || first == third)) ||
                            (middle != -1 && middle == third))
                            continue;
                        GameState s = StartUpState();
                        s.OrderedCoins = ordered;
                        for (int r = 0; r < 3; ++r) {
                            s.CoinPos[firstCoin + 2 * r] = at[r];
                            if (at[r] != -1) BoardAt(s, at[r]) = side;
                        }
                        const bool expected = FormsFigure(first, middle, third, ordered);
                        figures[ordered] += expected;
                        QVERIFY2(CheckWin(s, side) == expected,
                                 qPrintable(QString("%1 rules, side %2, coins on %3 %4 %5")
                                                .arg(ordered ? "ordered" : "free")
                                                .arg(side)
                                                .arg(first)
                                                .arg(middle)
                                                .arg(third)));
                        QVERIFY(!CheckWin(s, -side)); // the other side has no coin down
                    }
                }
            }
        }
    }
    // Per side: 8 lines times 3! orders of the coins; in order, 8 lines times 2 directions.
    QCOMPARE(figures[false], 2 * 8 * 6);
    QCOMPARE(figures[true], 2 * 8 * 2);
}

void TestRules::checkWin_data() {
    QTest::addColumn<QList<int>>("cells"); // cells of coins 1..6, -1 when off the board
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("blueWins");
    QTest::addColumn<bool>("redWins");

    using C = QList<int>;
    QTest::newRow("free: Blue on the falling diagonal, numbers in any order")
        << C{8, 1, 0, 3, 4, 7} << false << true << false;
    QTest::newRow("ordered: the same line with coin 1 in the centre is no figure")
        << C{4, 0, 2, 1, 6, 3} << true << false << false;
    QTest::newRow("ordered: both sides in a line, middle coins off the middle")
        << C{1, 3, 0, 5, 2, 4} << true << false << false;
    QTest::newRow("ordered: Red's third coin not yet placed")
        << C{0, 6, 1, 7, 3, -1} << true << false << false;
}

void TestRules::checkWin() {
    QFETCH(QList<int>, cells);
    QFETCH(bool, ordered);
    QFETCH(bool, blueWins);
    QFETCH(bool, redWins);

    GameState s = StartUpState();
    s.OrderedCoins = ordered;
    for (int coin = 1; coin <= CoinCount; ++coin) {
        const int cell = cells[coin - 1];
        s.CoinPos[coin] = cell;
        if (cell != -1) BoardAt(s, cell) = CoinOwner(coin);
    }
    QCOMPARE(CheckWin(s, Blue), blueWins);
    QCOMPARE(CheckWin(s, Red), redWins);
}

void TestRules::randomStartRedrawsWonPositions_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("expected"); // cells of coins 1..6
    QTest::addColumn<int>("attempts");

    // Attempt 1: Blue 1-3-5 on a3, b2, c1 (won under both rule sets).
    // Attempt 2: Blue on a2, b3, b1 and Red on a1, b2, c3 (Red's rising diagonal, 2-4-6).
    // Attempt 3: Blue on a3, a2, a1 in the order 1, 5, 3: a line, but not in order.
    const QList<int> won1 = {0, 0, 2, 0, 4, 0};
    const QList<int> won2 = {1, 1, 1, 1, 1, 1};
    const QList<int> lineOutOfOrder = {0, 2, 1, 1, 0, 1};
    QTest::newRow("free rules redraw until no side has a line")
        << false << (won1 + won2 + lineOutOfOrder + QList<int>{8, 7, 6, 5, 4, 3})
        << QList<int>{8, 7, 6, 5, 4, 3} << 4;
    QTest::newRow("ordered rules accept a line out of order")
        << true << (won1 + won2 + lineOutOfOrder) << QList<int>{0, 3, 2, 4, 1, 6} << 3;
}

void TestRules::randomStartRedrawsWonPositions() {
    QFETCH(bool, ordered);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, expected);
    QFETCH(int, attempts);

    GameState s = PlayedGame({"a3", "b3"});
    s.OrderedCoins = ordered;
    ScriptedRandom random(std::vector<int>(draws.begin(), draws.end()));
    PlaceRandomStart(s, random);

    QCOMPARE(random.used(), size_t(draws.size()));
    QCOMPARE(int(random.bounds.size()), attempts * 6);
    for (size_t i = 0; i < random.bounds.size(); ++i)
        QCOMPARE(random.bounds[i], 9 - int(i % 6));
    for (int coin = 1; coin <= CoinCount; ++coin)
        QCOMPARE(s.CoinPos[coin], expected[coin - 1]);
    QCOMPARE(s.NextCoin, 1);
    QCOMPARE(s.MoveNo, 1);
    QCOMPARE(s.LineEnd, 1);
    QCOMPARE(InvariantFault(s), std::string());
}

void TestRules::randomStartIsNeverWon() {
    for (const bool ordered : {false, true}) {
        SeededRandom random(20261215);
        GameState s = StartUpState();
        s.OrderedCoins = ordered;
        for (int i = 0; i < 500; ++i) {
            PlayMove(s, QuietCell(s)); // a game in progress is discarded
            PlaceRandomStart(s, random);
            QCOMPARE(InvariantFault(s), std::string());
            QCOMPARE(s.CoinPos[6] == -1, false);
            QVERIFY(!CheckWin(s, Blue) && !CheckWin(s, Red));
            QVERIFY(!s.GameOver);
            QCOMPARE(s.NextCoin, 1);
            QCOMPARE(s.LineEnd, 1);
        }
    }
}

QTEST_APPLESS_MAIN(TestRules)
#include "test_rules.moc"
