// The game window as a player drives it: clicks on the cells, buttons and boxes, typing into the
// level box, and what the window then shows.

#include "board_view.h"
#include "command_action.h"
#include "game/win.h"
#include "help_dialog.h"
#include "level_box.h"
#include "log_panel.h"
#include "look.h"
#include "main_window.h"
#include "support/test_support.h"
#include "support/window_driver.h"
#include "translation.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace morvanel;

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpLook(); }

    void layout_data();
    void layout();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void speaksThePlayersLanguage_data();
    void speaksThePlayersLanguage();
    void startUp();

    void computerAnswersAClick();
    void humanWin_data();
    void humanWin();
    void moveLetsTheComputerOpen();

    void marksLook();
    void hintColoursFollowTheSide();
    void perfectPlayLooks();
    void gameTextRoundTrip();
    void hugePastedTextIsRefusedShortly();

    void expertOffResetsTheOptions_data();
    void expertOffResetsTheOptions();
    void bestMoveAndLevelLabelResetTheLevel();
    void orderedCoinsSetsTheDefaultLevel();
    void levelBoxInput_data();
    void levelBoxInput();
    void levelBoxInEveryLocale_data();
    void levelBoxInEveryLocale();

    void logPanel();
    void longGameKeepsThePixmapCache();

    void keys_data();
    void keys();
    void levelBoxKeepsItsKeys();
    void keysWaitForTheComputer();
    void accessibleNames();
    void logProgressSendsFewAccessibilityEvents();
    void accessibleTree();
    void commandsAreAnnounced();
    void tooltipsNameTheKeys();
    void rightClickShowsEveryCommand_data();
    void rightClickShowsEveryCommand();
    void everyKeyBelongsToOneAction();
    void helpTellsTheRulesAndEveryKey();
    void documentsListTheKeysOfTheActions();
    void drawnAtTwiceThePixels();
    void wholeAreaOfACheckBoxToggles();
    void levelBoxFrameFillsItsRectangle();
    void looksTheSameUnderADarkDesktop();
};

void TestWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    const auto row = [](const char* name, QRect rect, const char* caption, int pixels,
                        bool bold = false) {
        QTest::newRow(name) << QString(name) << rect << QString::fromUtf8(caption) << pixels
                            << bold;
    };
    row("chkOrder", {4, 4, 89, 17}, "Ordered Coins", 11);
    row("btnMoveToStart", {2, 132, 22, 25}, "«", 16, true);
    row("btnMoveBack", {25, 132, 22, 25}, "<", 13, true);
    row("btnMoveFwd", {48, 132, 22, 25}, ">", 13, true);
    row("btnMoveToEnd", {71, 132, 22, 25}, "»", 16, true);
    row("btnZiehe", {2, 161, 45, 25}, "Move", 11);
    row("btnHint", {48, 161, 45, 25}, "Hint", 11);
    row("btnNeu", {2, 190, 45, 25}, "New", 11);
    row("btnZufall", {48, 190, 45, 25}, "Random", 11);
    row("mmoLog", {96, 2, 273, 215}, "", 11);
    row("chkExpert", {374, 8, 89, 17}, "Expert Mode", 11);
    row("Panel1", {374, 33, 89, 2}, "", 11);
    row("chkOptimal", {374, 44, 89, 17}, "Best Move", 11);
    row("spnLevel", {374, 70, 41, 22}, "13", 11);
    row("btnEval", {374, 104, 41, 22}, "Eval", 11);
    row("chkAnalyze", {374, 137, 89, 17}, "Analyze Mode", 11);
    row("chkSetup", {374, 160, 89, 17}, "Setup Mode", 11);
    row("Panel2", {374, 185, 89, 2}, "", 11);
    row("chkDispLog", {374, 195, 89, 17}, "Display Log", 11);
    for (int c = 0; c < CellCount; ++c)
        QTest::addRow("cell %s", CellName(c).c_str())
            << QString("cell%1").arg(c) << QRect(c / 3 * 30 + 3, c % 3 * 30 + 23, 30, 30)
            << QString() << 11 << false;
}

void TestWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    Window win;
    QWidget* control = win.w.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(win.placed(control), geometry);
    QCOMPARE(control->focusPolicy() & Qt::TabFocus, 0); // nothing is reached with Tab
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    if (auto* spin = qobject_cast<QSpinBox*>(control)) QCOMPARE(spin->text(), caption);
    if (!name.startsWith("cell")) {
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().family(), QString("Tahoma"));
    }
    QCOMPARE(win.w.size(), QSize(469, 219));
    QCOMPARE(win.w.minimumSize(), win.w.maximumSize());
    QCOMPARE(win.w.windowTitle(), QString("Morvanel"));
}

// The languages of the window: each row's translation is installed for its test and English
// put back after it.
void AddLanguageRows() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("in English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("in German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("in French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("in Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
}

void TestWindow::captionsFitTheirControls_data() {
    AddLanguageRows();
}

// Every caption in every language fits the room that its control gives its text.
void TestWindow::captionsFitTheirControls() {
    QFETCH(QLocale, locale);
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale::c()); });
    QCOMPARE(InstallTranslations(locale), locale.language() != QLocale::English);
    Window win;
    for (QCheckBox* box : win.w.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const int text = box->fontMetrics().horizontalAdvance(box->text());
        QVERIFY2(text <= contents.width(), qPrintable(box->text()));
    }
    // A button's caption is centred; it must stay inside the button's one-pixel frame.
    for (QPushButton* button : win.w.findChildren<QPushButton*>()) {
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(text + 2 <= button->width(), qPrintable(button->text()));
    }
    for (const char* name : {"Label1", "lblLevel"}) {
        QLabel* label = win.label(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        QVERIFY(win.placed(label).right() < (QString(name) == "Label1" ? 75 : 469));
    }
}

void TestWindow::speaksThePlayersLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    // The captions of the left column, the win's log line and announcement, the refusal of a
    // pasted text, the help's heading and its Close button (Qt's own word), and the Copy key's
    // name in the help (Qt's too).
    const QStringList english = {"Move",
                                 "Hint",
                                 "New",
                                 "Random",
                                 "Blue has won!",
                                 "Blue coin 5 to c1. Blue has won!",
                                 "Not a game: move 2 (a1) is on an occupied cell",
                                 "The rules",
                                 "Close",
                                 "Ctrl+C"};
    QTest::newRow("C, in English") << QLocale::c() << english;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << english;
    QTest::newRow("Italian, which the game has no translation for")
        << QLocale(QLocale::Italian, QLocale::Italy) << english;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria)
                            << QStringList{"Zug",
                                           "Tipp",
                                           "Neu",
                                           "Zufall",
                                           "Blau hat gewonnen!",
                                           "Blau: Münze 5 auf c1. Blau hat gewonnen!",
                                           "Keine Partie: Zug 2 (a1) geht auf ein besetztes Feld",
                                           "Die Regeln",
                                           "Schließen",
                                           "Strg+C"};
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::Canada)
                            << QStringList{
                                   "Jouer",
                                   "Indice",
                                   "Rejouer",
                                   "Hasard",
                                   "Bleu a gagné\u00a0!",
                                   "Bleu, pion 5 en c1. Bleu a gagné\u00a0!",
                                   "Pas une partie\u00a0: le coup 2 (a1) va sur une case occupée",
                                   "Les règles",
                                   "Fermer",
                                   "Ctrl+C"};
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Mexico)
                             << QStringList{
                                    "Mover",
                                    "Pista",
                                    "Nueva",
                                    "Azar",
                                    "¡Azul ha ganado!",
                                    "Azul, ficha 5 a c1. ¡Azul ha ganado!",
                                    "No es una partida: la jugada 2 (a1) va a una casilla ocupada",
                                    "Las reglas",
                                    "Cerrar",
                                    "Control+C"};
}

// The window speaks the desktop's language, a country's variant of it included, and English
// where it has none; Qt's own words come in the same language.
void TestWindow::speaksThePlayersLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale::c()); });
    InstallTranslations(locale);
    Window win;
    QStringList spoken;
    win.w.setVoice([&spoken](const QString& sentence) { spoken << sentence; });
    QStringList shown;
    for (const char* name : {"btnZiehe", "btnHint", "btnNeu", "btnZufall"})
        shown << win.button(name)->text();
    win.setUp();
    win.play({"a3", "b3", "b2", "c3", "c1"});
    shown << win.logLines().value(1) << spoken.value(spoken.size() - 1);
    QGuiApplication::clipboard()->setText("morvanel/1 free moves a1 a1");
    win.press(Qt::Key_V, Qt::ControlModifier);
    shown << win.logLines().last();
    win.press(Qt::Key_F1);
    QPointer<QDialog> help = win.w.findChild<QDialog*>("help");
    QVERIFY(help);
    const auto* list = help->findChild<QListWidget*>();
    shown << list->item(1)->text()
          << help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(QLatin1String("+C")))
            shown << list->item(i)->text().section(QLatin1Char(':'), 0, 0).trimmed();
    help->close();
    QCOMPARE(shown, texts);
}

void TestWindow::startUp() {
    Window win;
    QCOMPARE(win.label("Label1")->text(), QString("Next Move:"));
    QCOMPARE(win.label("Label2")->text(), QString("1"));
    QCOMPARE(win.textColour(win.label("Label2"), QPalette::WindowText), BlueInk);
    QVERIFY(win.logLines().isEmpty());
    QCOMPARE(win.level()->value(), 13);
    QCOMPARE(win.options().Level, 13);
    for (QCheckBox* box : win.w.findChildren<QCheckBox*>())
        QVERIFY(!box->isChecked());
    for (const char* name : {"btnZiehe", "btnNeu"})
        QVERIFY(win.button(name)->isEnabled());
    for (const char* name : {"chkOrder", "chkExpert"})
        QVERIFY(win.box(name)->isEnabled());
    for (const char* name : {"btnMoveToStart", "btnMoveBack", "btnMoveFwd", "btnMoveToEnd",
                             "btnHint", "btnZufall", "btnEval"})
        QVERIFY2(!win.button(name)->isEnabled(), name);
    for (const char* name : {"chkOptimal", "chkAnalyze", "chkSetup", "chkDispLog"})
        QVERIFY2(!win.box(name)->isEnabled(), name);
    QVERIFY(!win.level()->isEnabled());
    QVERIFY(!win.label("lblLevel")->isEnabled());
    QCOMPARE(win.captions(), QStringList(9, QString()));
    QCOMPARE(ViewFault(win), QString());
    QVERIFY(!win.w.windowIcon().pixmap(32, 32).isNull()); // the game's own board icon
}

void TestWindow::computerAnswersAClick() {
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

void TestWindow::humanWin_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("message");
    QTest::newRow("Blue completes the falling diagonal")
        << QStringList{"a3", "b3", "b2", "c3", "c1"} << "Blue has won!";
    QTest::newRow("Red completes the bottom row")
        << QStringList{"a3", "a1", "b2", "b1", "b3", "c1"} << "Red has won!";
}

void TestWindow::humanWin() {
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
void TestWindow::moveLetsTheComputerOpen() {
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
void TestWindow::marksLook() {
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

void TestWindow::hintColoursFollowTheSide() {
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
void TestWindow::perfectPlayLooks() {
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
void TestWindow::gameTextRoundTrip() {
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
void TestWindow::hugePastedTextIsRefusedShortly() {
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

void TestWindow::expertOffResetsTheOptions_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("defaultLevel");
    QTest::newRow("free rules: back to level 13") << false << 13;
    QTest::newRow("ordered coins: back to level 17") << true << 17;
}

void TestWindow::expertOffResetsTheOptions() {
    QFETCH(bool, ordered);
    QFETCH(int, defaultLevel);
    Window win;
    win.setBox("chkOrder", ordered);
    win.setBox("chkExpert", true);
    win.setBox("chkOptimal", true);
    win.setLevel(5);
    for (const char* name : {"chkAnalyze", "chkSetup", "chkDispLog"})
        win.setBox(name, true);
    win.click(win.cell("b2")); // one move in setup mode; scores on the empty cells
    QVERIFY(!win.logLines().isEmpty());
    QCOMPARE(win.options().Level, 5);

    QStringList order;
    for (const char* name : {"chkOptimal", "chkAnalyze", "chkSetup", "chkDispLog"})
        connect(win.box(name), &QCheckBox::toggled, this, [&order, name] { order << name; });
    connect(win.level(), &QSpinBox::valueChanged, this, [&order] { order << "spnLevel"; });

    win.setBox("chkExpert", false);
    QCOMPARE(order,
             QStringList({"chkOptimal", "spnLevel", "chkAnalyze", "chkSetup", "chkDispLog"}));
    QVERIFY(win.logLines().isEmpty()); // emptied, and nothing analysed since
    const Options& s = win.options();
    QVERIFY(!s.BestMove && !s.AnalyzeMode && !s.SetupMode && !s.ShowLog && !s.ExpertMode);
    QCOMPARE(win.state().OrderedCoins, ordered);
    QCOMPARE(s.Level, defaultLevel);
    QCOMPARE(win.level()->value(), defaultLevel);
    QCOMPARE(win.captions(), QStringList({"", "", "", "", "1", "", "", "", ""}));
    for (const char* name : {"btnMoveToStart", "btnMoveBack", "btnMoveFwd", "btnMoveToEnd",
                             "btnHint", "btnZufall", "btnEval", "btnZiehe"})
        QVERIFY2(!win.button(name)->isEnabled(), name);
    for (const char* name : {"chkOptimal", "chkAnalyze", "chkSetup", "chkDispLog"})
        QVERIFY2(!win.box(name)->isEnabled(), name);
    QVERIFY(!win.level()->isEnabled() && !win.label("lblLevel")->isEnabled());
    QVERIFY(win.button("btnNeu")->isEnabled() && win.box("chkOrder")->isEnabled());

    // At the default level the level box raises no change event.
    win.setBox("chkExpert", true);
    order.clear();
    win.setBox("chkExpert", false);
    QVERIFY(order.isEmpty());
}

void TestWindow::bestMoveAndLevelLabelResetTheLevel() {
    Window win;
    win.setBox("chkExpert", true);
    win.setLevel(5);
    win.setBox("chkOptimal", true);
    QCOMPARE(win.options().Level, 13);
    QVERIFY(win.options().BestMove);
    win.setLevel(5);
    win.setBox("chkOptimal", false);
    QCOMPARE(win.options().Level, 5);

    QSignalSpy changes(win.level(), &QSpinBox::valueChanged);
    QTest::mouseClick(win.label("lblLevel"), Qt::LeftButton);
    QCOMPARE(win.options().Level, 13);
    QCOMPARE(changes.count(), 1);
    QTest::mouseClick(win.label("lblLevel"), Qt::LeftButton); // already at the default
    QCOMPARE(changes.count(), 1);

    win.setBox("chkOrder", true);
    win.setLevel(5);
    win.setBox("chkOptimal", true);
    QCOMPARE(win.options().Level, 17);
}

void TestWindow::orderedCoinsSetsTheDefaultLevel() {
    Window win; // expert mode off: the level box is disabled, yet the level follows
    QList<int> levels;
    for (int i = 0; i < 3; ++i) {
        win.click(win.box("chkOrder"));
        levels << win.options().Level;
    }
    QCOMPARE(levels, QList<int>({17, 13, 17}));
    QCOMPARE(win.level()->value(), 17);

    win.setBox("chkExpert", true);
    win.setLevel(8);
    win.click(win.box("chkOrder"));
    QCOMPARE(win.options().Level, 13);
    QVERIFY(!win.state().OrderedCoins);
}

void TestWindow::levelBoxInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::newRow("a level in range") << "7" << 7;
    QTest::newRow("above 20 counts as 20") << "25" << 20;
    QTest::newRow("a huge number counts as 20") << "99999999999999999999999" << 20;
    QTest::newRow("0 counts as 1") << "0" << 1;
    QTest::newRow("a negative number counts as 1") << "-4" << 1;
    QTest::newRow("a lone sign counts as 1") << "-" << 1;
    QTest::newRow("a decimal fraction counts as 1") << "2.5" << 1;
    QTest::newRow("letters count as 1") << "abc" << 1;
    QTest::newRow("a plus sign is fine") << "+9" << 9;
}

void TestWindow::levelBoxInput() {
    QFETCH(QString, typed);
    QFETCH(int, level);
    Window win;
    win.setBox("chkExpert", true);
    LevelBox* box = win.level();
    QLineEdit* edit = box->findChild<QLineEdit*>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(win.options().Level, level); // as typed
    box->clearFocus();
    QCOMPARE(box->text(), QString::number(level)); // shown once the box loses the focus
    QCOMPARE(win.options().Level, level);

    // Deleting all text gives 1.
    box->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(win.options().Level, 1);
    box->clearFocus();
    QCOMPARE(box->text(), QString("1"));
}

void TestWindow::levelBoxInEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("Arabic, Egypt: Arabic-Indic digits") << "ar_EG";
    QTest::newRow("Persian, Iran: Extended Arabic-Indic digits") << "fa_IR";
    QTest::newRow("Hebrew, Israel: right to left, Latin digits") << "he_IL";
    QTest::newRow("German: a comma for decimals") << "de_DE";
}

// In every locale the level box keeps the level it shows: it writes ASCII digits as the rest of
// the window does, reads the locale's own digits too, and a Return changes nothing. The layout
// stays left to right, even where the application runs right to left.
void TestWindow::levelBoxInEveryLocale() {
    QFETCH(QString, locale);
    const QLocale before;
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        QGuiApplication::setLayoutDirection(direction);
    });
    const QLocale here(locale);
    QLocale::setDefault(here);
    QGuiApplication::setLayoutDirection(here.textDirection());

    Window win;
    win.setBox("chkExpert", true);
    QCOMPARE(win.level()->text(), QString("13"));
    win.level()->setFocus();
    win.press(Qt::Key_Return);
    QCOMPARE(win.options().Level, 13);
    QCOMPARE(win.level()->text(), QString("13"));

    win.level()->setFocus();
    win.level()->findChild<QLineEdit*>()->selectAll();
    for (const QChar digit : here.toString(15)) // typed on the locale's own keyboard
        QTest::sendKeyEvent(QTest::Click, win.level()->findChild<QLineEdit*>(), Qt::Key_unknown,
                            QString(digit), Qt::NoModifier);
    QCOMPARE(win.options().Level, 15);
    win.press(Qt::Key_Return);
    QCOMPARE(win.level()->text(), QString("15"));

    for (QWidget* control : win.w.findChildren<QWidget*>())
        QCOMPARE(control->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(win.placed(win.cell("a3")).left(), 3);

    // The log's numbers are the game's own, in ASCII digits.
    win.setBox("chkSetup", false);
    win.setLevel(2);
    win.click(win.cell("b2"));
    QCOMPARE(win.logLines().first(), QString("2/9"));
    QVERIFY(win.logLines().last().startsWith("2. Move="));
}

void TestWindow::logPanel() {
    Window win;
    LogPanel* log = win.log();
    QVERIFY(log->isReadOnly());
    QVERIFY(log->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(log->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(log->palette().color(QPalette::Base), QColor(252, 241, 199));

    log->appendLine("");
    QCOMPARE(win.logLines(), QStringList{""}); // an empty line is a line
    log->appendLine("first");
    log->appendLine("");
    QCOMPARE(win.logLines(), QStringList({"", "first", ""}));

    // Lines go after the last one whatever is selected, and the newest is scrolled into view.
    log->selectAll();
    for (int i = 0; i < 60; ++i)
        log->appendLine("line " + QString::number(i));
    QCOMPARE(win.logLines().last(), QString("line 59"));
    // Lines that come faster than the panel repaints are shown once the event loop runs.
    QCoreApplication::processEvents();
    QCOMPARE(log->toPlainText(), win.logLines().join('\n'));
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    QVERIFY(log->verticalScrollBar()->maximum() > 0);

    // Typing changes nothing; a double click empties it and touches nothing else.
    win.setUp();
    win.play({"a3", "b3"});
    log->setFocus();
    QTest::keyClicks(log->viewport(), "jkq"); // letters of no command
    QVERIFY(!log->toPlainText().contains("jkq"));
    const QStringList captions = win.captions();
    QTest::mouseDClick(log->viewport(), Qt::MiddleButton); // only the left button's counts
    QVERIFY(!win.logLines().isEmpty());
    QTest::mouseDClick(log->viewport(), Qt::LeftButton);
    QVERIFY(win.logLines().isEmpty());
    QVERIFY(win.w.session().LogIsEmpty());
    QCOMPARE(win.captions(), captions);
    QCOMPARE(win.state().MoveNo, 3);
}

void TestWindow::keys_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");

    const QString inside = "expert, one move back inside the record";
    const QString novice = "novice, after the first move and the answer";
    const QString won = "expert, a won game";
    const auto row = [](const char* name, const QString& fixture, int key, QString effect,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::newRow(name) << fixture << key << int(modifiers) << effect;
    };
    row("7 plays a3", inside, Qt::Key_7, "plays a3");
    row("9 plays c3", inside, Qt::Key_9, "plays c3");
    row("keypad 3 plays c1", inside, Qt::Key_3, "plays c1", Qt::KeypadModifier);
    row("5 on the occupied centre plays nothing", inside, Qt::Key_5, "nothing");
    row("N starts a new game", inside, Qt::Key_N, "new game");
    row("M lets the computer move", inside, Qt::Key_M, "computer moves");
    row("H marks the cells", inside, Qt::Key_H, "hints");
    row("E writes the scores", inside, Qt::Key_E, "scores");
    row("R sets up a random start", inside, Qt::Key_R, "random start");
    row("Left steps back", inside, Qt::Key_Left, "back");
    row("Right steps forward", inside, Qt::Key_Right, "forward");
    row("Home goes to the first move", inside, Qt::Key_Home, "to start");
    row("End goes to the last move", inside, Qt::Key_End, "to end");
    row("Ctrl+Z steps back", inside, Qt::Key_Z, "back", Qt::ControlModifier);
    row("Ctrl+Shift+Z steps forward", inside, Qt::Key_Z, "forward",
        Qt::ControlModifier | Qt::ShiftModifier);
    row("Ctrl+Y steps forward", inside, Qt::Key_Y, "forward", Qt::ControlModifier);
    row("S writes the perfect-play verdict and the best line", inside, Qt::Key_S, "perfect play");
    row("P shows the verdicts on the board", inside, Qt::Key_P, "verdicts");
    row("V writes the review of the record", inside, Qt::Key_V, "review");
    row("T sets up a puzzle", inside, Qt::Key_T, "puzzle");
    row("Ctrl+C copies the game", inside, Qt::Key_C, "copies", Qt::ControlModifier);
    row("Ctrl+V reads a game", inside, Qt::Key_V, "pastes", Qt::ControlModifier);
    row("Ctrl+Q closes the window", inside, Qt::Key_Q, "closes", Qt::ControlModifier);
    row("O toggles Ordered Coins", inside, Qt::Key_O, "toggles chkOrder");
    row("X toggles Expert Mode", inside, Qt::Key_X, "toggles chkExpert");
    row("B toggles Best Move", inside, Qt::Key_B, "toggles chkOptimal");
    row("A toggles Analyze Mode", inside, Qt::Key_A, "toggles chkAnalyze");
    row("U toggles Setup Mode", inside, Qt::Key_U, "toggles chkSetup");
    row("D toggles Display Log", inside, Qt::Key_D, "toggles chkDispLog");
    row("F1 opens the help", inside, Qt::Key_F1, "help");
    row("a key of no command does nothing", inside, Qt::Key_J, "nothing");
    row("Shift with a command's letter gives the command", inside, Qt::Key_N, "new game",
        Qt::ShiftModifier);

    row("novice: a digit plays its cell", novice, Qt::Key_7, "plays a3");
    row("novice: M is disabled after the first move", novice, Qt::Key_M, "nothing");
    row("novice: H is disabled", novice, Qt::Key_H, "nothing");
    row("novice: E is disabled", novice, Qt::Key_E, "nothing");
    row("novice: R is disabled", novice, Qt::Key_R, "nothing");
    row("novice: Left is disabled", novice, Qt::Key_Left, "nothing");
    row("novice: Ctrl+Z is disabled", novice, Qt::Key_Z, "nothing", Qt::ControlModifier);
    row("novice: Home is disabled", novice, Qt::Key_Home, "nothing");
    row("novice: S is for experts", novice, Qt::Key_S, "nothing");
    row("novice: P is for experts", novice, Qt::Key_P, "nothing");
    row("novice: V is for experts", novice, Qt::Key_V, "nothing");
    row("novice: T is for experts", novice, Qt::Key_T, "nothing");
    row("novice: Ctrl+C copies no game", novice, Qt::Key_C, "nothing", Qt::ControlModifier);
    row("novice: Ctrl+V reads no game", novice, Qt::Key_V, "nothing", Qt::ControlModifier);
    row("novice: N still starts a new game", novice, Qt::Key_N, "new game");
    row("novice: O still toggles Ordered Coins", novice, Qt::Key_O, "toggles chkOrder");
    row("novice: X switches Expert Mode on", novice, Qt::Key_X, "toggles chkExpert");
    row("novice: B is disabled", novice, Qt::Key_B, "nothing");
    row("novice: A is disabled", novice, Qt::Key_A, "nothing");
    row("novice: U is disabled", novice, Qt::Key_U, "nothing");
    row("novice: D is disabled", novice, Qt::Key_D, "nothing");
    row("novice: F1 opens the help", novice, Qt::Key_F1, "help");

    row("won: S does nothing once the game is over", won, Qt::Key_S, "nothing");
    row("won: P shows nothing once the game is over", won, Qt::Key_P, "verdicts switched on");
    row("won: V reviews the finished game", won, Qt::Key_V, "review");
    row("won: a digit plays nothing", won, Qt::Key_4, "nothing");
    row("won: Left takes the winning move back", won, Qt::Key_Left, "back");
}

void TestWindow::keys() {
    QFETCH(QString, fixture);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);

    Window win(7);
    if (fixture.startsWith("novice")) {
        win.play({"a1"}); // the computer answers, somewhere but a3: a1 takes a corner
        if (win.state().CoinPos[2] == CellFromName("a3")) QSKIP("the reply took a3");
    } else if (fixture.startsWith("expert, a won")) {
        win.setUp(2);
        win.play({"a3", "b3", "b2", "c3", "c1"});
        QVERIFY(win.state().GameOver);
    } else {
        win.setUp(2);
        win.play({"b2", "a1", "c2"});
        win.click("btnMoveBack");
    }
    const GameState before = win.state();
    const int32_t levelBefore = win.options().Level;
    const QStringList captions = win.captions();
    const QStringList log = win.logLines();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString pasted = "morvanel/1 ordered moves c1 c2";
    clipboard->setText(pasted);
    QMap<QString, bool> checked;
    for (QCheckBox* box : win.w.findChildren<QCheckBox*>())
        checked[box->objectName()] = box->isChecked();
    const bool perfectPlay = win.w.session().CurrentOptions().PerfectPlay;

    win.press(key, Qt::KeyboardModifiers(modifiers));
    const GameState& after = win.state();
    const auto emptyCaptions = [&win] {
        QStringList list;
        for (int c = 0; c < CellCount; ++c)
            if (BoardAt(win.state(), c) == 0) list << win.cellAt(c)->text();
        return list;
    };

    if (effect.startsWith("plays ")) {
        QCOMPARE(after.CoinPos[before.NextCoin], CellFromName(effect.mid(6).toLatin1().data()));
        QVERIFY(after.MoveNo > before.MoveNo);
    } else if (effect == "nothing") {
        QCOMPARE(after.CoinPos, before.CoinPos);
        QCOMPARE(after.MoveNo, before.MoveNo);
        QCOMPARE(after.LineEnd, before.LineEnd);
        QCOMPARE(after.GameOver, before.GameOver);
        QCOMPARE(win.captions(), captions);
        QCOMPARE(win.logLines(), log);
        QCOMPARE(clipboard->text(), pasted);
        for (QCheckBox* box : win.w.findChildren<QCheckBox*>())
            QCOMPARE(box->isChecked(), checked[box->objectName()]);
        QCOMPARE(win.w.session().CurrentOptions().PerfectPlay, perfectPlay);
        QCOMPARE(win.options().Level, levelBefore);
        QCOMPARE(OptionFault(win), QString());
        QVERIFY(!win.level()->hasFocus());
        QVERIFY(!win.w.findChild<QDialog*>("help"));
    } else if (effect == "new game") {
        QCOMPARE(after.MoveNo, 1);
        QCOMPARE(after.LineEnd, 1);
        QCOMPARE(win.captions(), QStringList(9, QString()));
    } else if (effect == "computer moves") {
        QCOMPARE(after.MoveNo, before.MoveNo + 1);
        QVERIFY(win.logLines().last().contains(". Move="));
    } else if (effect == "hints") {
        for (const QString& caption : emptyCaptions())
            QVERIFY2(caption == "+" || caption == "-" || caption == " ", qPrintable(caption));
    } else if (effect == "scores") {
        for (const QString& caption : emptyCaptions()) {
            bool number = false;
            caption.toInt(&number);
            QVERIFY2(number, qPrintable(caption));
        }
    } else if (effect == "random start") {
        for (int coin = 1; coin <= CoinCount; ++coin)
            QVERIFY(after.CoinPos[coin] != -1);
        QCOMPARE(after.MoveNo, 1);
    } else if (effect == "back") {
        QCOMPARE(after.MoveNo, before.MoveNo - 1);
    } else if (effect == "forward") {
        QCOMPARE(after.MoveNo, before.MoveNo + 1);
    } else if (effect == "to start") {
        QCOMPARE(after.MoveNo, 1);
    } else if (effect == "to end") {
        QCOMPARE(after.MoveNo, before.LineEnd);
    } else if (effect == "perfect play") {
        QCOMPARE(win.logLines().size(), log.size() + 2);
        QVERIFY(win.logLines()[log.size()].startsWith("Perfect play: "));
        QVERIFY(win.logLines().last().startsWith("Best line: "));
        QCOMPARE(after.CoinPos, before.CoinPos); // nothing else changes
        QCOMPARE(win.captions(), captions);
    } else if (effect == "verdicts") {
        static const QRegularExpression verdict("^(W[0-9]+|D|L[0-9]+)$");
        for (const QString& caption : emptyCaptions())
            QVERIFY2(verdict.match(caption).hasMatch(), qPrintable(caption));
    } else if (effect == "verdicts switched on") {
        QVERIFY(win.w.session().CurrentOptions().PerfectPlay);
        QVERIFY(win.w.findChild<QAction*>("actionPerfectPlayOnBoard")->isChecked());
        QCOMPARE(win.captions(), captions);
    } else if (effect == "puzzle") {
        QCOMPARE(win.w.session().PuzzlePlies(), std::optional<int>(3));
        QVERIFY(win.logLines().last().startsWith("Puzzle: "));
        QCOMPARE(InvariantFault(after), std::string());
    } else if (effect == "review") {
        QVERIFY(win.logLines().size() >= log.size() + 2);
        QVERIFY(win.logLines().last().startsWith("Red: "));
        QCOMPARE(after.CoinPos, before.CoinPos);
    } else if (effect == "copies") {
        QCOMPARE(clipboard->text(), QString("morvanel/1 free moves b2 a1 c2 at 3"));
    } else if (effect == "pastes") {
        QVERIFY(after.OrderedCoins);
        QCOMPARE(after.CoinPos[1], CellFromName("c1"));
        QCOMPARE(after.CoinPos[2], CellFromName("c2"));
        QCOMPARE(after.MoveNo, 3);
    } else if (effect.startsWith("toggles ")) {
        const QString name = effect.mid(8);
        QCOMPARE(win.box(name.toLatin1().data())->isChecked(), !checked[name]);
        QCOMPARE(OptionFault(win), QString());
    } else if (effect == "help") {
        QPointer<QDialog> help = win.w.findChild<QDialog*>("help");
        QVERIFY(help && help->isVisible());
        QVERIFY(help->findChild<QListWidget*>()->count() > 30);
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    } else if (effect == "closes") {
        QVERIFY(!win.w.isVisible());
    } else {
        QFAIL(qPrintable("unknown effect " + effect));
    }
    QCOMPARE(ViewFault(win), QString());
}

// L takes the focus into the level box, while it is enabled. There digits, arrows and letters
// go into it; Return takes the level and keeps the focus, so that Down steps on from there, and
// Escape leaves it, after which the keys work the window again. In the log, keys go on to the
// window.
void TestWindow::levelBoxKeepsItsKeys() {
    Window win;
    win.press(Qt::Key_L); // the box is an expert's
    QVERIFY(!win.level()->hasFocus());
    win.setUp(2);
    win.press(Qt::Key_L);
    QVERIFY(win.level()->hasFocus());
    win.press(Qt::Key_2);
    win.press(Qt::Key_5);
    QCOMPARE(win.options().Level, 20);
    win.press(Qt::Key_Left);
    win.press(Qt::Key_Home);
    QCOMPARE(win.state().MoveNo, 1); // no cell played, no step taken
    win.press(Qt::Key_Return);
    QVERIFY(win.level()->hasFocus());
    QCOMPARE(win.level()->text(), QString("20"));
    win.press(Qt::Key_Down);
    QCOMPARE(win.options().Level, 19);
    win.press(Qt::Key_Escape);
    QVERIFY(!win.level()->hasFocus());
    QCOMPARE(win.level()->text(), QString("19"));
    win.press(Qt::Key_5);
    QCOMPARE(win.state().CoinPos[1], CellFromName("b2"));
    QCOMPARE(win.options().Level, 19);

    win.click("btnNeu");
    win.play({"a3"});
    win.log()->setFocus();
    win.press(Qt::Key_Left);
    QCOMPARE(win.state().MoveNo, 1);
    win.press(Qt::Key_8);
    QCOMPARE(win.state().CoinPos[1], CellFromName("b3"));
}

// Keys that arrive while the computer thinks wait in the queue and are handled in order, and
// each command is told on its own, in turn.
void TestWindow::keysWaitForTheComputer() {
    Window win(5);
    QStringList said;
    win.w.setVoice([&said](const QString& sentence) { said << sentence; });
    const auto post = [&win](int key) {
        QCoreApplication::postEvent(&win.w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QCoreApplication::postEvent(&win.w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    };
    post(Qt::Key_5); // b2, and the computer answers at level 13
    post(Qt::Key_N); // then a new game
    post(Qt::Key_7); // and a3 with its answer
    QCoreApplication::processEvents();
    QCOMPARE(win.state().MoveNo, 3);
    QCOMPARE(win.state().CoinPos[1], CellFromName("a3"));
    QCOMPARE(ViewFault(win), QString());
    QCOMPARE(said.size(), 3);
    QVERIFY2(said[0].startsWith("Blue coin 1 to b2. Red coin 2 to "), qPrintable(said[0]));
    QVERIFY2(said[0].endsWith(". Blue to move, coin 3."), qPrintable(said[0]));
    QCOMPARE(said[1], QString("New game. Move 1, Blue to move, coin 1."));
    QCOMPARE(said[2], QString("Blue coin 1 to a3. Red coin 2 to %1. Blue to move, coin 3.")
                          .arg(CellName(win.state().CoinPos[2]).c_str()));
}

namespace {

QString AccessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Switches the platform's accessibility on, as a screen reader does, and records every
// accessibility event while it lives.
class AccessibilityEvents {
public:
    AccessibilityEvents() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        recorder = this;
        previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (!recorder) return;
            recorder->events.append({event->object(), event->type()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (event->type() == QAccessible::Announcement) {
                recorder->spoken << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
                recorder->spokenWithoutRole = true;
            }
#else
            QAccessibleInterface* shown = event->accessibleInterface();
            if (event->type() == QAccessible::ObjectShow && shown &&
                shown->role() == QAccessible::Notification) {
                recorder->spoken << shown->text(QAccessible::Name);
                const QAccessibleInterface* parent = shown->parent();
                recorder->spokenWithoutRole = parent && parent->role() == QAccessible::StatusBar;
            }
#endif
        });
    }
    ~AccessibilityEvents() {
        recorder = nullptr;
        QAccessible::installUpdateHandler(previous);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // The events of `widget` and of the controls inside it.
    int countFrom(const QWidget* widget) const {
        return int(std::count_if(events.begin(), events.end(), [widget](const auto& event) {
            for (const QObject* o = event.first; o; o = o->parent())
                if (o == widget) return true;
            return false;
        }));
    }

    QList<QPair<QObject*, QAccessible::Event>> events;
    // What a screen reader speaks of its own accord: each announcement, or before Qt 6.8 the
    // name of each notification shown; and whether the last one is spoken without a role, as
    // an announcement is, and a notification in a status bar.
    QStringList spoken;
    bool spokenWithoutRole = false;

private:
    static inline AccessibilityEvents* recorder = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
};

} // namespace

void TestWindow::accessibleNames() {
    AccessibilityEvents recorded;
    Window win;
    const std::pair<const char*, const char*> fixed[] = {{"btnMoveToStart", "First move"},
                                                         {"btnMoveBack", "Step back"},
                                                         {"btnMoveFwd", "Step forward"},
                                                         {"btnMoveToEnd", "Last move"},
                                                         {"mmoLog", "Game log"},
                                                         {"spnLevel", "Level (search depth)"},
                                                         {"btnNeu", "New"},
                                                         {"chkExpert", "Expert Mode"}};
    for (const auto& [name, accessible] : fixed)
        QCOMPARE(AccessibleName(win.w.findChild<QWidget*>(name)), QString(accessible));
    for (QWidget* control : win.w.findChildren<QWidget*>())
        if (control->isVisible() && control->parentWidget() == &win.w &&
            !qobject_cast<QFrame*>(control) && control->objectName() != "Label1")
            QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
    QCOMPARE(AccessibleName(win.cell("b2")), QString("b2, empty"));
    QCOMPARE(AccessibleName(win.label("Label2")), QString("Next move: coin 1, Blue"));

    win.setUp(2);
    recorded.events.clear();
    win.play({"a3", "b3", "b2"});
    QCOMPARE(AccessibleName(win.cell("b2")), QString("b2, Blue coin 3"));
    QCOMPARE(AccessibleName(win.label("Label2")), QString("Next move: coin 4, Red"));
    QVERIFY(recorded.events.contains({win.cell("b2"), QAccessible::NameChanged}));
    QVERIFY(recorded.events.contains({win.label("Label2"), QAccessible::NameChanged}));

    // Red must block c1; at level 2 every other cell loses at once.
    win.click("btnHint");
    QCOMPARE(AccessibleName(win.cell("a2")), QString("a2, empty, loses"));
    QCOMPARE(AccessibleName(win.cell("c1")), QString("c1, empty, undecided"));
    win.click("btnHint");
    win.click("btnEval");
    QCOMPARE(AccessibleName(win.cell("a2")), QString("a2, empty, score -98"));
    QCOMPARE(AccessibleName(win.cell("c1")), QString("c1, empty, score 0"));

    win.play({"c1", "c3", "a2"}); // six coins: coin 1 on a3 moves next
    QCOMPARE(AccessibleName(win.cell("a3")), QString("a3, Blue coin 1, moves next"));
    QCOMPARE(AccessibleName(win.cell("c1")), QString("c1, Red coin 4"));
    win.play({"a1"}); // coin 1 leaves a3
    QCOMPARE(AccessibleName(win.cell("a3")), QString("a3, empty"));
    QCOMPARE(AccessibleName(win.cell("a1")), QString("a1, Blue coin 1"));

    win.click("btnNeu");
    win.play({"a3", "b3", "b2", "c3", "c1"});
    QCOMPARE(AccessibleName(win.label("Label2")), QString("Next move: none, the game is over"));
}

// The analysis rewrites the log's progress line for every cell of every pass; a screen reader
// hears only a few of those changes, and the log ends with the same lines as ever.
void TestWindow::logProgressSendsFewAccessibilityEvents() {
    AccessibilityEvents recorded;
    Window win;
    QCoreApplication::processEvents();
    recorded.events.clear();
    win.click(win.cell("b2")); // level 13: 13 passes over the empty cells
    QCoreApplication::processEvents();
    QCOMPARE(win.state().MoveNo, 3);
    const int fromLog = recorded.countFrom(win.log());
    QVERIFY2(fromLog >= 1 && fromLog <= 30, qPrintable(QString::number(fromLog)));
    QCOMPARE(win.logLines().size(), 2);
    QCOMPARE(win.logLines().first(), QString("13/9"));
    QCOMPARE(win.log()->toPlainText(), win.logLines().join('\n'));
}

// A screen reader finds the window as a frame named by its title, the board as a group, and
// neither the separator lines nor the "Next Move:" caption, whose words the next coin's name
// says already; no name is read twice.
void TestWindow::accessibleTree() {
    AccessibilityEvents recorded;
    Window win;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&win.w);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QString("Morvanel"));
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(win.w.findChild<QWidget*>("board"));
    QCOMPARE(board->role(), QAccessible::Grouping);
    QStringList children, names;
    for (QAccessibleInterface* parent : {frame, board}) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            QCOMPARE(parent->indexOfChild(child), i);
            QCOMPARE(child->parent(), parent);
            children << child->object()->objectName();
            const QString name = child->text(QAccessible::Name);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
    }
    for (const char* hidden : {"Panel1", "Panel2", "Label1"}) {
        QVERIFY2(!children.contains(hidden), hidden);
        QVERIFY(win.w.findChild<QWidget*>(hidden)->isVisible());
    }
    for (const char* shown : {"board", "Label2", "cell4", "mmoLog", "chkSetup", "spnLevel"})
        QVERIFY2(children.contains(shown), shown);
}

// Each command is told in one announcement once it is over, while the focus stays where it is:
// the human's move, the computer's answer and whose move is next; a coin that leaves a cell
// says from where, and the winning move says who has won; W says the board.
void TestWindow::commandsAreAnnounced() {
    AccessibilityEvents recorded;
    Window win;
    QWidget* focus = QApplication::focusWidget();
    win.click(win.cell("b2"));
    QCoreApplication::processEvents();
    const int reply = win.state().CoinPos[2];
    QCOMPARE(recorded.spoken, QStringList{QString("Blue coin 1 to b2. Red coin 2 to %1. Blue to "
                                                  "move, coin 3.")
                                              .arg(CellName(reply).c_str())});
    QVERIFY(recorded.spokenWithoutRole);
    QCOMPARE(QApplication::focusWidget(), focus);

    win.click("btnNeu");
    win.setUp(2);
    win.play({"a3", "b3", "b2", "c1", "c3", "a2"});
    QCoreApplication::processEvents();
    recorded.spoken.clear();
    win.press(Qt::Key_1); // coin 1 leaves a3 for a1: a1 b2 c3 is Blue's line
    QCoreApplication::processEvents();
    QCOMPARE(recorded.spoken, QStringList{"Blue coin 1 from a3 to a1. Blue has won!"});
    QCOMPARE(win.beeps, 1);

    recorded.spoken.clear();
    win.press(Qt::Key_W);
    QCoreApplication::processEvents();
    QCOMPARE(recorded.spoken.size(), 1);
    QVERIFY2(recorded.spoken[0].startsWith("a3 empty, b3 Red coin 2, c3 Blue coin 5; a2 Red coin "
                                           "6,"),
             qPrintable(recorded.spoken[0]));
    QVERIFY(recorded.spoken[0].endsWith("; Blue has won."));
}

// A control's tooltip names it and its key, so that the keys can be found by pointing; the
// board's and the log's say where the commands without a control are.
void TestWindow::tooltipsNameTheKeys() {
    Window win;
    const QString more = "The right mouse button shows every command, F1 the rules and keys.";
    const std::pair<const char*, QString> tips[] = {
        {"btnNeu", "New (N)"},
        {"btnZiehe", "Move (M)"},
        {"btnHint", "Hint (H)"},
        {"btnEval", "Eval (E)"},
        {"btnZufall", "Random (R)"},
        {"btnMoveToStart", "First move (Home)"},
        {"btnMoveBack", "Step back (Left or Ctrl+Z)"},
        {"btnMoveFwd", "Step forward (Right, Ctrl+Shift+Z or Ctrl+Y)"},
        {"btnMoveToEnd", "Last move (End)"},
        {"chkOrder", "Ordered Coins (O)"},
        {"chkExpert", "Expert Mode (X)"},
        {"chkOptimal", "Best Move (B)"},
        {"chkAnalyze", "Analyze Mode (A)"},
        {"chkSetup", "Setup Mode (U)"},
        {"chkDispLog", "Display Log (D)"},
        {"spnLevel", "Level (L)"},
        {"lblLevel", "Level: Puts the level back to its default"},
        {"cell0", "a3 (7)\n" + more},
        {"cell8", "c1 (3)\n" + more},
        {"board", more},
        {"mmoLog",
         "Game log: The computer's moves and analysis; a double click empties it\n" + more},
    };
    for (const auto& [name, tip] : tips)
        QCOMPARE(win.w.findChild<QWidget*>(name)->toolTip(), tip);
}

namespace {

// The menu of commands that a right click on `control` opens; null when none opens.
QMenu* RightClick(QWidget* control, QPoint at = {4, 4}) {
    // What the window system makes of a right click: a context menu event for the control under
    // the pointer, which goes on to the control's parents while none takes it.
    QCoreApplication::processEvents(); // a menu closed before is gone from the screen
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->objectName() == "commands" ? menu : nullptr;
}

// The texts of a menu's entries, a separator as "|" and a menu's entries in brackets after its
// title: "Help", "|", "The options [Ordered Coins, ...]".
QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        QString entry = action->isSeparator() ? QString("|") : action->text();
        if (action->menu()) entry += " [" + Entries(action->menu()).join(", ") + "]";
        entries << entry;
    }
    return entries;
}

// The commands of a menu and of its menus.
QList<QAction*> Commands(const QMenu* menu) {
    QList<QAction*> commands;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        if (action->menu())
            commands << Commands(action->menu());
        else if (!action->isSeparator())
            commands << action;
    }
    return commands;
}

// Clicks the entry `text` of `menu`, or of the menu of `group` in it, as a player does.
void Choose(QMenu* menu, const QString& group, const QString& text) {
    const auto entry = [](QMenu* in, const QString& text) -> QAction* {
        for (QAction* action : in->actions())
            if (action->text() == text) return action;
        return nullptr;
    };
    if (!group.isEmpty()) {
        QAction* title = entry(menu, group);
        QVERIFY2(title, qPrintable(group));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(title).center());
        QTRY_VERIFY(title->menu()->isVisible());
        menu = title->menu();
    }
    QAction* chosen = entry(menu, text);
    QVERIFY2(chosen, qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
}

} // namespace

void TestWindow::rightClickShowsEveryCommand_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("own"); // the control's own entries, before the commands
    QTest::newRow("on the window's face") << "frmMain" << QStringList{};
    QTest::newRow("on a cell") << "cell4" << QStringList{};
    QTest::newRow("on a button") << "btnNeu" << QStringList{};
    QTest::newRow("on a check box") << "chkExpert" << QStringList{};
    QTest::newRow("on a disabled check box") << "chkSetup" << QStringList{};
    QTest::newRow("on the disabled level box") << "spnLevel" << QStringList{};
    QTest::newRow("on the log, after its own Copy and Select All")
        << "mmoLog" << QStringList{"&Copy", "|", "Select All\tCtrl+A"};
}

// A right click anywhere, also on a disabled control, opens the menu of every command, group by
// group as the help lists them, each enabled and checked as its action is; a click on an entry
// gives its command.
void TestWindow::rightClickShowsEveryCommand() {
    QFETCH(QString, control);
    QFETCH(QStringList, own);
    Window win;
    QWidget* target = control == "frmMain" ? &win.w : win.w.findChild<QWidget*>(control);
    if (control == "mmoLog") target = win.log()->viewport();
    QPointer<QMenu> menu = RightClick(target);
    QVERIFY(menu);
    QCOMPARE(menu->accessibleName(), QString("Commands"));
    QStringList expected = own;
    if (!own.isEmpty()) expected << "|";
    expected << QStringList{"New",
                            "Move",
                            "The board in words",
                            "Hint",
                            "Eval",
                            "Random",
                            "|",
                            "The move record [Step back, Step forward, First move, Last move]",
                            "The options [Ordered Coins, Expert Mode, Best Move, Analyze Mode, "
                            "Setup Mode, Display Log, Level, Default level]",
                            "Studying the solved game [Perfect play, Perfect play on the board, "
                            "Review, Puzzle]",
                            "The game as text [Copy, Paste a game, Clear the log]",
                            "|",
                            "Help",
                            "Quit"};
    QCOMPARE(Entries(menu), expected);
    for (const QAction* entry : menu->actions())
        if (entry->menu()) QCOMPARE(entry->menu()->accessibleName(), entry->text());
    const QList<QAction*> commands = Commands(menu);
    const qsizetype owned = own.size() - own.count("|");
    for (QAction* entry : commands.mid(owned)) {
        const auto* command = qobject_cast<CommandAction*>(entry);
        QVERIFY2(win.w.commands().contains(command), qPrintable(entry->text()));
        QCOMPARE(entry->isEnabled(), !command->needsExpertMode());
        QVERIFY(!entry->isChecked());
        if (!command->keys().isEmpty()) QCOMPARE(entry->shortcut(), command->keys().first());
    }
    QCOMPARE(commands.size() - owned, win.w.commands().size());
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    // Chosen from the menu, Expert Mode comes on; then its entry is checked and the expert's
    // commands enabled, and Puzzle sets up a puzzle.
    menu = RightClick(target);
    QVERIFY(menu);
    Choose(menu, "The options", "Expert Mode");
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(win.box("chkExpert")->isChecked());
    menu = RightClick(target);
    QVERIFY(menu);
    for (QAction* entry : Commands(menu)) {
        if (entry->text() == "Expert Mode") QVERIFY(entry->isChecked());
        if (entry->text() == "Puzzle" || entry->text() == "Hint") QVERIFY(entry->isEnabled());
    }
    Choose(menu, "Studying the solved game", "Puzzle");
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(win.w.session().PuzzlePlies(), std::optional<int>(3));
    menu = RightClick(target);
    QVERIFY(menu);
    Choose(menu, {}, "New");
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(win.w.session().PuzzlePlies(), std::nullopt);
    // A menu stays until the next one opens, never longer.
    RightClick(target);
    QVERIFY(!menu);
}

// Qt gives a key that two actions claim to neither of them: each key has one owner.
void TestWindow::everyKeyBelongsToOneAction() {
    Window win;
    QMap<QString, QString> owners;
    for (QAction* action : win.w.actions()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QString name = key.toString();
            QVERIFY2(!owners.contains(name), qPrintable(name + " belongs to " + owners[name] +
                                                        " and " + action->objectName()));
            owners[name] = action->objectName();
        }
    }
    for (const char* key : {"N", "Shift+N", "7", "Ctrl+Z", "Ctrl+Y", "F1", "Ctrl+Q", "Ctrl+C"})
        QVERIFY2(owners.contains(key), key);
}

// F1 opens the help on a line that says how to read it, then the rules, then a line for every
// key, made from the actions; Escape closes it.
void TestWindow::helpTellsTheRulesAndEveryKey() {
    Window win;
    win.press(Qt::Key_F1);
    QPointer<QDialog> help = win.w.findChild<QDialog*>("help");
    QVERIFY(help && help->isVisible());
    auto* list = help->findChild<QListWidget*>();
    QTRY_VERIFY(list->hasFocus());
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    QVERIFY(lines[0].contains("Escape closes the help"));
    QCOMPARE(lines[1], QString("The rules"));
    QCOMPARE(lines.mid(2, HelpDialog::Rules().size()), HelpDialog::Rules());
    for (const char* word : {"Ordered Coins", "oldest coin", "three by three", "level"})
        QVERIFY2(HelpDialog::Rules().join(' ').contains(word), word);
    QCOMPARE(lines[2 + HelpDialog::Rules().size()], QString("The keys"));
    // Each group under its title, in the order of the menu of commands.
    QStringList groups;
    qsizetype at = 3 + HelpDialog::Rules().size();
    for (const KeyGroupHelp& group : KeyHelpOf(win.w.cellCommands(), win.w.commands())) {
        groups << group.title;
        QCOMPARE(lines.value(at++), group.title);
        for (const KeyHelp& key : group.lines)
            QCOMPARE(lines.value(at++), key.keys + ": " + key.text + ".");
    }
    QCOMPARE(at, lines.size());
    QCOMPARE(groups,
             (QStringList{"The game", "The move record", "The options", "Studying the solved game",
                          "The game as text", "Help and the window"}));
    QCOMPARE(lines.last(), QString("Ctrl+Q: Quit. Closes the window."));
    QVERIFY(lines.contains("Left or Ctrl+Z: Step back (Expert Mode). Takes back one move."));
    QVERIFY(lines.contains("1 to 9: The cells, laid out like a keypad: 7 8 9 = a3 b3 c3, 4 5 6 "
                           "= a2 b2 c2, 1 2 3 = a1 b1 c1. Each plays the next coin there."));
    for (const CommandAction* command : win.w.commands()) {
        const QString opening = command->keysText() + ": " + command->text();
        QVERIFY2(command->keys().isEmpty() ||
                     std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& line) { return line.startsWith(opening); }),
                 qPrintable(opening));
    }
    list->setCurrentRow(9);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    // Back in the window, which the closed help makes active again, the keys play.
    QTRY_VERIFY(win.w.isActiveWindow());
    win.press(Qt::Key_5);
    QCOMPARE(win.state().CoinPos[1], CellFromName("b2"));
    // F1 again opens the same help, on its first line.
    win.press(Qt::Key_F1);
    QCOMPARE(win.w.findChildren<QDialog*>().size(), 1);
    QTRY_VERIFY(help->isVisible() && list->hasFocus());
    QCOMPARE(list->currentRow(), 0);
}

namespace {

// The text of a file of the project's sources.
QString SourceFile(const char* path) {
    QFile file(QString(MORVANEL_SOURCE_DIR) + "/" + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The README's table of keys, "| keys | what they do |", under its heading "From the keyboard".
QList<QPair<QString, QString>> ReadmeKeys() {
    const QString readme = SourceFile("README.md");
    QList<QPair<QString, QString>> rows;
    const qsizetype section = readme.indexOf("### From the keyboard");
    for (const QString& line : readme.mid(section).split('\n').mid(1)) {
        if (line.startsWith("#")) break;
        const QStringList cells = line.split('|');
        if (cells.size() != 4 || line.startsWith("| key |") || line.startsWith("| ---")) continue;
        rows.append({cells[1].trimmed(), cells[2].trimmed()});
    }
    return rows;
}

// The manual page's keys: under KEYBOARD, each ".TP" with its keys in bold on the next line and
// what they do in the lines after it, up to the next request.
QList<QPair<QString, QString>> ManPageKeys() {
    const QString page = SourceFile("packaging/morvanel.6");
    const QStringList lines = page.mid(page.indexOf(".SH KEYBOARD")).split('\n');
    QList<QPair<QString, QString>> rows;
    for (qsizetype i = 1; i + 1 < lines.size() && !lines[i].startsWith(".SS"); ++i) {
        if (lines[i] != ".TP") continue;
        QString keys = lines[i + 1].mid(3);
        keys.remove('"');
        QStringList text;
        for (qsizetype j = i + 2; j < lines.size() && !lines[j].startsWith('.'); ++j)
            text << lines[j];
        rows.append({keys, text.join(' ').replace("\\-", "-")});
    }
    return rows;
}

// The largest difference of the average colour of any 8 x 8 tile of two pictures of one size:
// small where only the smoothing of edges differs, large where something is missing or moved.
double LargestTileDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double largest = 0;
    for (int top = 0; top + 8 <= x.height(); top += 4) {
        for (int left = 0; left + 8 <= x.width(); left += 4) {
            double sum[2][3] = {};
            for (int dy = 0; dy < 8; ++dy) {
                for (int dx = 0; dx < 8; ++dx) {
                    const QRgb p = x.pixel(left + dx, top + dy), q = y.pixel(left + dx, top + dy);
                    sum[0][0] += qRed(p), sum[0][1] += qGreen(p), sum[0][2] += qBlue(p);
                    sum[1][0] += qRed(q), sum[1][1] += qGreen(q), sum[1][2] += qBlue(q);
                }
            }
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(sum[0][c] - sum[1][c]) / 64 / 255);
        }
    }
    return largest;
}

} // namespace

// The README and the manual page list every key of the window as the help does: the same keys
// for the same commands, in the same order.
void TestWindow::documentsListTheKeysOfTheActions() {
    Window win;
    QList<QPair<QString, QString>> expected;
    for (const KeyGroupHelp& group : KeyHelpOf(win.w.cellCommands(), win.w.commands()))
        for (const KeyHelp& key : group.lines)
            expected.append({key.keys, key.text + "."});
    QCOMPARE(ReadmeKeys(), expected);
    QCOMPARE(ManPageKeys(), expected);
}

// The whole window drawn at a device pixel ratio of 2 is the 96-dpi window at twice the pixels:
// every control, caption and mark in its place, nothing grown on its own. Run with
// QT_SCALE_FACTOR=2 the window itself has that ratio; otherwise it is rendered at it.
void TestWindow::drawnAtTwiceThePixels() {
    Window win;
    win.setUp(1);
    win.play({"a3", "b3", "b2", "c3"});
    win.click("btnEval");
    QPixmap twice;
    if (win.w.devicePixelRatio() == 2) {
        twice = win.w.grab();
    } else {
        twice = QPixmap(win.w.size() * 2);
        twice.setDevicePixelRatio(2);
        win.w.render(&twice);
    }
    QCOMPARE(twice.size(), QSize(938, 438));
    QPixmap once(win.w.size());
    once.setDevicePixelRatio(1);
    win.w.render(&once);
    QCOMPARE(once.size(), QSize(469, 219));

    const QImage halved =
        twice.toImage().scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = LargestTileDifference(once.toImage(), halved);
    QVERIFY2(difference < 0.12, qPrintable(QString::number(difference)));
    // Crisp, not the 96-dpi picture blown up: the edges have detail that an enlargement lacks.
    const QImage enlarged =
        once.toImage().scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double detail = LargestTileDifference(twice.toImage(), enlarged);
    QVERIFY2(detail > 0.05, qPrintable(QString::number(detail)));

    // The coins' 13 points are 17 pixels at 96 dpi and stay so whatever the scale.
    QCOMPARE(QFontInfo(win.cell("b2")->font()).pixelSize(), 17);
    QCOMPARE(QFontInfo(win.button("btnNeu")->font()).pixelSize(), 11);
}

void TestWindow::wholeAreaOfACheckBoxToggles() {
    Window win;
    for (const char* name : {"chkOrder", "chkExpert"}) {
        QCheckBox* box = win.box(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
        QVERIFY2(box->isChecked(), name);
    }
    for (const char* name : {"chkOptimal", "chkAnalyze", "chkSetup", "chkDispLog"}) {
        QCheckBox* box = win.box(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() - 2));
        QVERIFY2(box->isChecked(), name);
    }
}

void TestWindow::levelBoxFrameFillsItsRectangle() {
    Window win;
    const QImage image = win.w.grab().toImage();
    const int ratio = int(image.devicePixelRatio());
    const auto at = [&](int x, int y) { return image.pixelColor(x * ratio, y * ratio); };
    const QColor face = at(380, 66);
    // The frame's top and bottom lines lie on rows 70 and 91, the rows outside it are the face.
    for (const int x : {380, 390, 400}) {
        QVERIFY2(at(x, 70) != face, qPrintable(QString("top at %1").arg(x)));
        QVERIFY2(image.pixelColor(x * ratio, 92 * ratio - 1) != face,
                 qPrintable(QString("bottom at %1").arg(x)));
        QCOMPARE(image.pixelColor(x * ratio, 70 * ratio - 1), face);
        QCOMPARE(at(x, 92), face);
    }
}

// The cells change their caption colours on every move; once every look has been drawn, a long
// game draws its button panels from the style's cache and adds nothing to it: a pixmap put into
// the cache (limited to 1 MB here) before 200 more moves is still there after them.
void TestWindow::longGameKeepsThePixmapCache() {
    Window win;
    win.setUp();
    win.setBox("chkAnalyze", true);
    const auto playQuietMoves = [&win](int count) {
        for (int i = 0; i < count; ++i) {
            const int cell = QuietCell(win.state());
            QVERIFY(cell >= 0);
            win.click(win.cellAt(cell));
        }
    };
    playQuietMoves(30);

    const int limit = QPixmapCache::cacheLimit();
    const auto restoreLimit = qScopeGuard([limit] { QPixmapCache::setCacheLimit(limit); });
    QPixmapCache::setCacheLimit(1024);
    QPixmap sentinel(16, 16);
    sentinel.fill(Qt::green);
    const QString key = QStringLiteral("morvanel-test-sentinel");
    QVERIFY(QPixmapCache::insert(key, sentinel));
    playQuietMoves(200);
    QVERIFY(QPixmapCache::find(key, &sentinel));
}

namespace {

// A desktop's dark palette: light text on dark faces in every role a control may read.
QPalette DarkDesktopPalette() {
    QPalette dark(QColor(53, 53, 53));
    for (const auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, QColor(35, 35, 35));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

// The help as it opens on F1, drawn, and closed again.
QImage HelpPicture(Window& win) {
    win.press(Qt::Key_F1);
    QPointer<QDialog> help = win.w.findChild<QDialog*>("help");
    if (!help) return {};
    const QImage picture = help->grab().toImage();
    help->close();
    return picture;
}

} // namespace

// The window keeps its own light face whatever the desktop's palette: under a dark one every
// control, the board and the log look as they do under the default palette, and so does the
// help with its Close button.
void TestWindow::looksTheSameUnderADarkDesktop() {
    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
    Window win;
    win.setUp();
    win.play({"b2", "a3"});
    win.click("btnHint");
    QCoreApplication::processEvents(); // the log's last lines are written
    const QImage window = win.w.grab().toImage();
    const QImage help = HelpPicture(win);
    QVERIFY(!help.isNull());

    QApplication::setPalette(DarkDesktopPalette());
    QCoreApplication::processEvents();
    QVERIFY(win.w.grab().toImage() == window);
    QVERIFY(HelpPicture(win) == help);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
