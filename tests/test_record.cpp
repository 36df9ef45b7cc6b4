// Stepping back and forth through the move record.

#include "game/moves.h"
#include "game/random_start.h"
#include "game/record.h"
#include "game/win.h"
#include "support/test_support.h"

#include <QTest>

using namespace morvanel;

namespace {

bool SamePosition(const GameState& a, const GameState& b) {
    return a.Board == b.Board && a.CoinPos == b.CoinPos && a.NextCoin == b.NextCoin &&
           a.SideToMove == b.SideToMove && a.MoveNo == b.MoveNo && a.GameOver == b.GameOver;
}

// Blue wins with coin 5 on c1 (a3, b2, c1) at move 5.
GameState WonGame(bool ordered = false) {
    return PlayedGame({"a3", "b3", "b2", "c3", "c1"}, ordered);
}

// Plays moves that do not end the game until MoveNo.
void PlayQuietMovesUntil(GameState& s, int moveNo) {
    while (s.MoveNo < moveNo) {
        const int cell = QuietCell(s);
        QVERIFY(cell >= 0);
        PlayMove(s, cell);
    }
}

} // namespace

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void guardsAtBothEnds();
    void stepBackOverAWinAndForwardAgain();
    void toStartAndToEndRoundTrip_data();
    void toStartAndToEndRoundTrip();
    void forwardRetestsUnderTheActiveRules();
    void moveInsideTheLineCutsIt();
    void randomStartIsTheStartOfTheRecord();
    void recordCapacity();
};

void TestRecord::guardsAtBothEnds() {
    GameState s = StartUpState();
    QVERIFY(!CanStepBack(s));
    QVERIFY(!CanStepForward(s));
    s = PlayedGame({"a3", "b3"});
    QVERIFY(CanStepBack(s));
    QVERIFY(!CanStepForward(s));
    RecordBack(s, true);
    QCOMPARE(s.MoveNo, 1);
    QVERIFY(!CanStepBack(s));
    QVERIFY(CanStepForward(s));
    QCOMPARE(InvariantFault(s), std::string());
}

void TestRecord::stepBackOverAWinAndForwardAgain() {
    GameState s = WonGame();
    QVERIFY(s.GameOver);
    const GameState won = s;

    RecordBack(s, false);
    QVERIFY(!s.GameOver);
    QCOMPARE(s.MoveNo, 5);
    QCOMPARE(s.LineEnd, 6);
    QCOMPARE(s.NextCoin, 5);
    QCOMPARE(s.SideToMove, Blue);
    QCOMPARE(s.CoinPos[5], -1); // coin 5 came from off the board and leaves it again
    QCOMPARE(BoardAt(s, 8), 0);
    QCOMPARE(InvariantFault(s), std::string());

    RecordForward(s, false);
    QVERIFY(s.GameOver); // re-tested on arrival at the end of the line
    QVERIFY(SamePosition(s, won));
    QCOMPARE(InvariantFault(s), std::string());

    // A relocated coin returns to the cell it came from.
    s = PlayedGame({"a3", "b3", "c3", "a2", "b2", "c2", "c1"});
    RecordBack(s, false);
    QCOMPARE(s.CoinPos[1], 0);
    QCOMPARE(BoardAt(s, 0), Blue);
    QCOMPARE(BoardAt(s, 8), 0);
    QCOMPARE(InvariantFault(s), std::string());
}

void TestRecord::toStartAndToEndRoundTrip_data() {
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("stepsBackFirst");
    QTest::newRow("from the end of a won game") << true << 0;
    QTest::newRow("from the end of a game in play") << false << 0;
    QTest::newRow("from inside the line of a won game") << true << 3;
}

void TestRecord::toStartAndToEndRoundTrip() {
    QFETCH(bool, won);
    QFETCH(int, stepsBackFirst);
    GameState s = won ? WonGame() : PlayedGame({"a3", "b3", "c3", "a2", "b2", "c2", "c1", "a3"});
    const GameState end = s;
    for (int i = 0; i < stepsBackFirst; ++i)
        RecordBack(s, false);

    RecordBack(s, true);
    QCOMPARE(s.MoveNo, 1);
    QVERIFY(SamePosition(s, PlayedGame({})));
    QCOMPARE(s.LineEnd, end.LineEnd);

    RecordForward(s, true);
    QVERIFY(SamePosition(s, end));
    QCOMPARE(s.LineEnd, end.LineEnd);
    QCOMPARE(InvariantFault(s), std::string());
}

void TestRecord::forwardRetestsUnderTheActiveRules() {
    // a3, b2, c1 is coin 1, 3, 5 in order along the diagonal: a win under both rule sets.
    // a3 (coin 1), c1 (coin 3), b2 (coin 5) is a win under the free rules only.
    GameState s = PlayedGame({"a3", "b3", "c1", "c3", "b2"});
    QVERIFY(s.GameOver);
    RecordBack(s, false);
    s.OrderedCoins = true;
    RecordForward(s, false);
    QVERIFY(!s.GameOver);
    QCOMPARE(s.MoveNo, s.LineEnd);
    QVERIFY(!CanStepForward(s));
    // Play goes on from the end of the line.
    PlayMove(s, CellFromName("a2"));
    QCOMPARE(s.MoveNo, 7);
    QCOMPARE(InvariantFault(s), std::string());
}

void TestRecord::moveInsideTheLineCutsIt() {
    GameState s = PlayedGame({"a3", "b3", "c3", "a2", "b2", "c2", "c1", "a3"});
    QCOMPARE(s.LineEnd, 9);
    for (int i = 0; i < 4; ++i)
        RecordBack(s, false);
    QCOMPARE(s.MoveNo, 5);
    PlayMove(s, CellFromName("a1"));
    QCOMPARE(s.MoveNo, 6);
    QCOMPARE(s.LineEnd, 6);
    QVERIFY(!CanStepForward(s));
    RecordBack(s, true);
    RecordForward(s, true);
    QCOMPARE(s.CoinPos[5], CellFromName("a1"));
    QCOMPARE(s.MoveNo, 6);
}

void TestRecord::randomStartIsTheStartOfTheRecord() {
    GameState s = StartUpState();
    SeededRandom random(7);
    PlaceRandomStart(s, random);
    const GameState start = s;
    QVERIFY(!CanStepBack(s));

    const int coinOneCell = s.CoinPos[1];
    PlayQuietMovesUntil(s, 5);
    QCOMPARE(int(s.History[1].From), coinOneCell);
    RecordBack(s, true);
    QVERIFY(SamePosition(s, start));
    QCOMPARE(s.Board, start.Board);
}

void TestRecord::recordCapacity() {
    GameState s = StartUpState();
    PlayQuietMovesUntil(s, 1001);
    QVERIFY(!CanStepForward(s));
    QVERIFY(CanStepBack(s));
    const GameState at1001 = s;
    RecordBack(s, false); // takes back move 1000
    QCOMPARE(s.MoveNo, 1000);
    QVERIFY(CanStepForward(s));
    RecordForward(s, true);
    QVERIFY(SamePosition(s, at1001));

    PlayQuietMovesUntil(s, 1002); // move 1001 is played but not recorded
    QVERIFY(!CanStepBack(s));
    QVERIFY(!CanStepForward(s));
    NewGame(s);
    PlayQuietMovesUntil(s, 3);
    QVERIFY(CanStepBack(s));
}

QTEST_APPLESS_MAIN(TestRecord)
#include "test_record.moc"
