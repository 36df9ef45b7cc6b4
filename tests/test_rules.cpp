// The coin cycle, moves and their record, the winning lines and the random start.

#include "game/moves.h"
#include "game/random_start.h"
#include "game/win.h"
#include "support/test_support.h"

#include <QTest>

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void startUpValues();
    void cellNotation();
    void placeAndTakeBackRestoreThePosition();
    void seventhMoveRelocatesCoinOne();
    void winningMoveStillPassesTheTurn();
    void recordHoldsAThousandMoves();
    void newGameKeepsOptionsAndLevel();
    void checkWin_data();
    void checkWin();
    void randomStartRedrawsWonPositions_data();
    void randomStartRedrawsWonPositions();
    void randomStartIsNeverWon();
};

void TestRules::startUpValues() {
    const GameState s = StartUpState();
    QCOMPARE(s.WinScore, 100);
    QCOMPARE(s.Level, 13);
    QCOMPARE(s.NextCoin, 1);
    QCOMPARE(s.SideToMove, Blue);
    QCOMPARE(s.MoveNo, 1);
    QCOMPARE(s.LineEnd, 1);
    for (int coin = 1; coin <= CoinCount; ++coin)
        QCOMPARE(s.CoinPos[coin], -1);
    for (int cell = 0; cell < CellCount; ++cell)
        QCOMPARE(BoardAt(s, cell), 0);
    QVERIFY(!s.GameOver && !s.ShowLog && !s.OrderedCoins && !s.BestMove && !s.AnalyzeMode &&
            !s.SetupMode && !s.ExpertMode);
    QCOMPARE(InvariantFault(s), std::string());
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
    const int from = s.CoinPos[s.NextCoin];
    BoardAt(s, 8) = Blue;
    PlaceCoin(s, from, 8);
    QCOMPARE(BoardAt(s, from), 0);
    QCOMPARE(s.CoinPos[1], 8);
    QCOMPARE(s.NextCoin, 2);
    BoardAt(s, 8) = 0;
    TakeBackCoin(s, from, Blue);
    QCOMPARE(s.Board, before.Board);
    QCOMPARE(s.CoinPos, before.CoinPos);
    QCOMPARE(s.NextCoin, before.NextCoin);

    // Coin 6 itself, taken back from NextCoin 1: it leaves the board again.
    BoardAt(s, s.CoinPos[6]) = 0;
    TakeBackCoin(s, -1, Red);
    QCOMPARE(s.NextCoin, 6);
    QCOMPARE(s.CoinPos[6], -1);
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

void TestRules::newGameKeepsOptionsAndLevel() {
    GameState s = PlayedGame({"a3", "b3", "c3"});
    s.Level = 7;
    s.OrderedCoins = s.BestMove = s.AnalyzeMode = s.SetupMode = s.ExpertMode = s.ShowLog = true;
    s.RootEval[3] = 55;
    NewGame(s);
    QCOMPARE(s.Level, 7);
    QVERIFY(s.OrderedCoins && s.BestMove && s.AnalyzeMode && s.SetupMode && s.ExpertMode &&
            s.ShowLog);
    QCOMPARE(s.RootEval[3], 55);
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

void TestRules::checkWin_data() {
    QTest::addColumn<QList<int>>("cells"); // cells of coins 1..6, -1 when off the board
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("blueWins");
    QTest::addColumn<bool>("redWins");

    using C = QList<int>;
    // Free rules: any three coins of a side in a line.
    QTest::newRow("free: Blue on the falling diagonal, numbers in any order")
        << C{8, 1, 0, 3, 4, 7} << false << true << false;
    QTest::newRow("free: Red on the bottom row") << C{0, 2, 4, 5, 6, 8} << false << false << true;
    QTest::newRow("free: every line through the centre")
        << C{1, 0, 4, 2, 7, 3} << false << true << false;
    QTest::newRow("free: top row") << C{0, 1, 3, 2, 6, 4} << false << true << false;
    QTest::newRow("free: left column") << C{0, 3, 1, 4, 2, 8} << false << true << false;
    QTest::newRow("free: right column") << C{6, 0, 7, 1, 8, 3} << false << true << false;
    QTest::newRow("free: rising diagonal for Red") << C{0, 2, 1, 4, 3, 6} << false << false << true;
    QTest::newRow("free: no line") << C{0, 1, 5, 2, 7, 4} << false << false << false;
    QTest::newRow("free: two coins only") << C{0, 1, 4, -1, -1, -1} << false << false << false;

    // Ordered rules: the middle coin in the middle of the line, the other two on its ends.
    QTest::newRow("ordered: Blue 3 in the centre, 1 and 5 on the rising diagonal")
        << C{2, 0, 4, 1, 6, 3} << true << true << false;
    QTest::newRow("ordered: the same with 1 and 5 swapped")
        << C{6, 0, 4, 1, 2, 3} << true << true << false;
    QTest::newRow("ordered: the same cells with coin 1 in the centre")
        << C{4, 0, 2, 1, 6, 3} << true << false << false;
    QTest::newRow("ordered: Red 4 on c2, 2 and 6 on c3 and c1")
        << C{0, 6, 1, 7, 3, 8} << true << false << true;
    QTest::newRow("ordered: Red 4 on a corner never wins")
        << C{0, 7, 1, 6, 3, 8} << true << false << false;
    QTest::newRow("ordered: left column") << C{0, 3, 1, 4, 2, 8} << true << true << false;
    QTest::newRow("ordered: top row reversed") << C{6, 1, 3, 2, 0, 4} << true << true << false;
    QTest::newRow("ordered: bottom row") << C{8, 0, 5, 1, 2, 3} << true << true << false;
    QTest::newRow("ordered: middle row through the centre")
        << C{1, 0, 4, 2, 7, 3} << true << true << false;
    QTest::newRow("ordered: both sides in a line, middle coins off the middle")
        << C{1, 3, 0, 5, 2, 4} << true << false << false;
    QTest::newRow("ordered: Blue's third coin not yet placed")
        << C{0, 1, 4, 2, -1, -1} << true << false << false;
    QTest::newRow("ordered: Red's third coin not yet placed")
        << C{0, 6, 1, 7, 3, -1} << true << false << false;
    QTest::newRow("ordered: ends not on a line with the middle")
        << C{0, 1, 4, 2, 7, 3} << true << false << false;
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
            PlayMove(s, CellFromName("b2"));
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
