// Playing in the game window: the computer's answer to a click, a human's win, the marks that
// Hint, Eval and the perfect-play verdicts write on the cells, and games copied and pasted as text.

#include "board_view.h"
#include "look.h"
#include "support/test_support.h"
#include "support/window_driver.h"

#include <QClipboard>
#include <QTest>
#include <QToolButton>

using namespace morvanel;

class TestWindowPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpLook(); }

    void computerAnswersAClick();
    void humanWin_data();
    void humanWin();
    void moveLetsTheComputerOpen();

    void marksLook();
    void hintColoursFollowTheSide();
    void perfectPlayLooks();
    void gameTextRoundTrip();
    void hugePastedTextIsRefusedShortly();
};

void TestWindowPlay::computerAnswersAClick() {
    Window win;
    win.click(win.cell("b2"));
    QCOMPARE(win.cell("b2")->text(), QString("1"));
    QCOMPARE(win.textColour(win.cell("b2"), QPalette::ButtonText), BlueInk);
    QCOMPARE(win.cell("b2")->font().pointSize(), 13);
    QCOMPARE(win.state().MoveNo, 3);
    // The reply is one of the other cells, in red; the log holds the last progress line of the
    // analysis and the move line.
    int replies = 0;
    for (int c = 0; c < CellCount; ++c)
        if (win.cellAt(c)->text() == "2") {
            ++replies;
            QCOMPARE(win.logLines(),
                     QStringList({"13/9", "2. Move=" + QString::fromStdString(CellName(c))}));
        }
    QCOMPARE(replies, 1);
    QCOMPARE(win.label("Label2")->text(), QString("3"));
    QVERIFY(!win.button("btnZiehe")->isEnabled());
    QCOMPARE(ViewFault(win), QString());

    // A click on a coin plays nothing.
    const QStringList before = win.captions();
    win.click(win.cell("b2"));
    QCOMPARE(win.captions(), before);
    QCOMPARE(win.state().MoveNo, 3);
}

void TestWindowPlay::humanWin_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("message");
    QTest::newRow("Blue completes the falling diagonal")
        << QStringList{"a3", "b3", "b2", "c3", "c1"} << "Blue has won!";
    QTest::newRow("Red completes the bottom row")
        << QStringList{"a3", "a1", "b2", "b1", "b3", "c1"} << "Red has won!";
}

void TestWindowPlay::humanWin() {
    QFETCH(QStringList, moves);
    QFETCH(QString, message);
    Window win;
    win.setUp();
    for (const QString& name : moves)
        win.click(win.cell(name.toLatin1().constData()));
    QVERIFY(win.state().GameOver);
    QCOMPARE(win.logLines(), QStringList({"", message}));
    QCOMPARE(win.beeps, 1);
    QCOMPARE(win.label("Label2")->text(), QString());
    QVERIFY(win.highlighted().isEmpty());
    QCOMPARE(ViewFault(win), QString());

    // After the end, clicks on the board, "Move", "Hint" and "Eval" change nothing.
    const QStringList captions = win.captions();
    const GameState before = win.state();
    for (int c = 0; c < CellCount; ++c)
        win.click(win.cellAt(c));
    for (const char* name : {"btnZiehe", "btnHint", "btnEval"})
        win.click(name);
    QCOMPARE(win.captions(), captions);
    QCOMPARE(win.state().MoveNo, before.MoveNo);
    QCOMPARE(win.logLines(), QStringList({"", message}));
    QCOMPARE(win.beeps, 1);
}

// "Move" opens the game for the computer; then a novice's "Move" is disabled.
void TestWindowPlay::moveLetsTheComputerOpen() {
    Window win;
    win.click("btnZiehe");
    QCOMPARE(win.state().MoveNo, 2);
    QCOMPARE(win.logLines().last().left(8), QString("1. Move="));
    QVERIFY(!win.button("btnZiehe")->isEnabled());
    QCOMPARE(win.label("Label2")->text(), QString("2"));
    QCOMPARE(win.textColour(win.label("Label2"), QPalette::WindowText), RedInk);
    QCOMPARE(ViewFault(win), QString());
}

// The marks as the cells draw them: "+" 14-point bold in the side's colour, the undecided hint
// an 8-point blank, a score in 8-point black digits; a click on a marked cell plays there.
void TestWindowPlay::marksLook() {
    Window win;
    win.setUp(1);
    win.play({"a3", "b3", "b2", "c3"}); // Blue to play coin 5: c1 wins at once

    win.click("btnHint");
    QCOMPARE(win.cell("c1")->text(), QString("+"));
    QCOMPARE(win.cell("c1")->font().pointSize(), 14);
    QVERIFY(win.cell("c1")->font().bold());
    QCOMPARE(win.textColour(win.cell("c1"), QPalette::ButtonText), BlueInk);
    QCOMPARE(win.cell("a2")->text(), QString(" ")); // undecided at level 1
    QCOMPARE(win.cell("a2")->font().pointSize(), 8);
    QCOMPARE(win.textColour(win.cell("a2"), QPalette::ButtonText), BlackInk);
    QCOMPARE(win.logLines(), QStringList{"1/9"});

    win.click("btnHint"); // every empty cell is marked: the marks go
    QCOMPARE(win.cell("c1")->text(), QString());
    win.click("btnEval");
    QCOMPARE(win.cell("c1")->text(), QString("99"));
    QCOMPARE(win.cell("a2")->text(), QString("0"));
    for (const char* name : {"c1", "a2"}) {
        QCOMPARE(win.cell(name)->font().pointSize(), 8);
        QVERIFY(!win.cell(name)->font().bold());
        QCOMPARE(win.textColour(win.cell(name), QPalette::ButtonText), BlackInk);
    }

    win.click(win.cell("c1"));
    QVERIFY(win.state().GameOver);
    QCOMPARE(win.cell("c1")->text(), QString("5"));
    QCOMPARE(win.cell("c1")->font().pointSize(), 13);
    QCOMPARE(win.cell("a2")->text(), QString());
    QCOMPARE(ViewFault(win), QString());
}

void TestWindowPlay::hintColoursFollowTheSide() {
    Window win;
    win.setUp(2);
    // Red to play coin 4 with Blue threatening c1 (a3, b2): every cell but c1 loses at once.
    win.play({"a3", "b3", "b2"});
    win.click("btnHint");
    QCOMPARE(win.cell("a2")->text(), QString("-"));
    QCOMPARE(win.cell("a2")->font().pointSize(), 24);
    QVERIFY(!win.cell("a2")->font().bold());
    QCOMPARE(win.textColour(win.cell("a2"), QPalette::ButtonText), RedInk);
    QCOMPARE(win.cell("c1")->text(), QString(" "));

    win.click("btnHint");
    win.click(win.cell("c1")); // Red blocks; Blue to play coin 5
    win.click("btnHint");
    for (int c = 0; c < CellCount; ++c) {
        const QString caption = win.cellAt(c)->text();
        if (caption == "+" || caption == "-")
            QCOMPARE(win.textColour(win.cellAt(c), QPalette::ButtonText), BlueInk);
    }
}

// The verdicts on the board are written like scores, a win in the colour of the side to move;
// the cells' names say them in words.
void TestWindowPlay::perfectPlayLooks() {
    Window win;
    win.setUp();
    win.press(Qt::Key_P);
    QCOMPARE(win.cell("b3")->text(), QString("W13"));
    QCOMPARE(win.cell("b3")->font().pointSize(), 8);
    QVERIFY(!win.cell("b3")->font().bold());
    QCOMPARE(win.textColour(win.cell("b3"), QPalette::ButtonText), BlueInk);
    QCOMPARE(win.cell("b2")->text(), QString("D"));
    QCOMPARE(win.textColour(win.cell("b2"), QPalette::ButtonText), BlackInk);
    QCOMPARE(win.cell("b3")->accessibleName(), QString("b3, empty, win in 13"));
    QCOMPARE(win.cell("b2")->accessibleName(), QString("b2, empty, draw"));

    win.play({"b3"}); // Blue wins in 13 from here: every move of Red's loses, at ply 12 at most
    int longest = 0;
    for (int c = 0; c < CellCount; ++c) {
        if (BoardAt(win.state(), c) != 0) continue;
        const QString caption = win.cellAt(c)->text();
        QVERIFY2(caption.startsWith('L'), qPrintable(caption));
        QCOMPARE(win.textColour(win.cellAt(c), QPalette::ButtonText), BlackInk);
        QCOMPARE(win.cellAt(c)->accessibleName(),
                 QString::fromStdString(CellName(c)) + ", empty, loss in " + caption.mid(1));
        longest = std::max(longest, caption.mid(1).toInt());
    }
    QCOMPARE(longest, 12);
}

// Seeded games of both rule sets, some from a random start, copied with Ctrl+C at a random
// move and read back with Ctrl+V after a new game: the same record, position and rule set.
void TestWindowPlay::gameTextRoundTrip() {
    Window win;
    win.setUp(1);
    SeededRandom random(31);
    for (int game = 0; game < 150; ++game) {
        win.setBox("chkOrder", random.Below(2));
        win.click(random.Below(3) == 0 ? "btnZufall" : "btnNeu");
        for (int moves = random.Below(40); moves > 0 && !win.state().GameOver; --moves) {
            int cell;
            do {
                cell = random.Below(CellCount);
            } while (BoardAt(win.state(), cell) != 0);
            win.press(Qt::Key_0 + KeypadDigitOfCell(cell));
        }
        for (int back = random.Below(4); back > 0; --back)
            win.press(Qt::Key_Left);
        win.press(Qt::Key_C, Qt::ControlModifier);
        const GameState copied = win.state();
        const QString text = QGuiApplication::clipboard()->text();

        win.setBox("chkOrder", !copied.OrderedCoins);
        win.click("btnZufall");
        win.press(Qt::Key_V, Qt::ControlModifier);
        const GameState& pasted = win.state();
        QVERIFY2(pasted.CoinPos == copied.CoinPos && pasted.MoveNo == copied.MoveNo &&
                     pasted.LineEnd == copied.LineEnd && pasted.GameOver == copied.GameOver &&
                     pasted.OrderedCoins == copied.OrderedCoins,
                 qPrintable(text));
        for (int move = 1; move < copied.LineEnd; ++move)
            QVERIFY2(pasted.History[move].To == copied.History[move].To, qPrintable(text));
        QCOMPARE(ViewFault(win), QString());
    }
}

// A pasted text of any size is refused with a short line, in the log and to the screen reader,
// and the window goes on answering: laid out whole, a word of a million letters in one line
// would keep the log busy for minutes.
void TestWindowPlay::hugePastedTextIsRefusedShortly() {
    Window win;
    QStringList spoken;
    win.w.setVoice([&spoken](const QString& sentence) { spoken << sentence; });
    win.setUp();
    const QString texts[] = {"morvanel/1 free moves " + QString(1'000'000, 'x'),
                             "morvanel/1 free moves " + QString(500'000, QChar(0xe9))};
    for (const QString& text : texts) {
        win.w.session().ClearLog();
        QGuiApplication::clipboard()->setText(text);
        win.press(Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const QString line = win.logLines().last();
        QVERIFY2(line.startsWith("Not a game: move 1 ('") && line.endsWith("…') is not a cell") &&
                     line.size() <= 80,
                 qPrintable(line.left(200)));
        QCOMPARE(spoken.last(), line + ".");
        QCOMPARE(win.log()->toPlainText().size(), line.size());
    }
    win.press(Qt::Key_5);
    QCOMPARE(win.state().CoinPos[1], CellFromName("b2"));
}

QTEST_MAIN(TestWindowPlay)
#include "test_window_play.moc"
