// The game window from the keyboard and to a screen reader: every key and what it does, the
// accessible names and announcements, the tooltips, the menu of commands, the help, and the key
// tables of the README and the manual page, which must be the window's.

#include "command_action.h"
#include "help_dialog.h"
#include "look.h"
#include "support/test_support.h"
#include "support/window_driver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace morvanel;

class TestWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpLook(); }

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
};

void TestWindowKeys::keys_data() {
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

void TestWindowKeys::keys() {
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
void TestWindowKeys::levelBoxKeepsItsKeys() {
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
void TestWindowKeys::keysWaitForTheComputer() {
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

void TestWindowKeys::accessibleNames() {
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
void TestWindowKeys::logProgressSendsFewAccessibilityEvents() {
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
void TestWindowKeys::accessibleTree() {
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
void TestWindowKeys::commandsAreAnnounced() {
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
void TestWindowKeys::tooltipsNameTheKeys() {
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

// Chooses the entry `text` of `menu`, or of the menu of `group` in it, as a player does.
void Choose(QMenu* menu, const QString& group, const QString& text) {
    const auto entry = [](QMenu* in, const QString& text) -> QAction* {
        for (QAction* action : in->actions())
            if (action->text() == text) return action;
        return nullptr;
    };
    if (!group.isEmpty()) {
        QAction* title = entry(menu, group);
        QVERIFY2(title, qPrintable(group));
        // The group's menu opens from its entry and the Right key, as from the keyboard.
        menu->setActiveAction(title);
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_VERIFY(title->menu()->isVisible());
        menu = title->menu();
    }
    QAction* chosen = entry(menu, text);
    QVERIFY2(chosen, qPrintable(text));
    // Qt 6.8 lets a click that comes at once after a menu opened pass: the entry is taken with
    // Return, as from the keyboard.
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace

void TestWindowKeys::rightClickShowsEveryCommand_data() {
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
void TestWindowKeys::rightClickShowsEveryCommand() {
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
void TestWindowKeys::everyKeyBelongsToOneAction() {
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
void TestWindowKeys::helpTellsTheRulesAndEveryKey() {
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

} // namespace

// The README and the manual page list every key of the window as the help does: the same keys
// for the same commands, in the same order; and the window's actions are the session's table of
// commands, entry by entry, with the table's keys.
void TestWindowKeys::documentsListTheKeysOfTheActions() {
    Window win;
    const std::vector<CommandInfo>& table = CommandTable();
    QCOMPARE(win.w.commands().size(), qsizetype(table.size()));
    for (size_t i = 0; i < table.size(); ++i) {
        const CommandAction* action = win.w.commands()[qsizetype(i)];
        QCOMPARE(action->objectName(), QString::fromLatin1(table[i].name));
        QCOMPARE(action->command(), table[i].command);
        const QString keys = QString::fromLatin1(table[i].keys);
        QCOMPARE(action->keys(),
                 keys.isEmpty() ? QList<QKeySequence>()
                                : QKeySequence::listFromString(keys, QKeySequence::PortableText));
    }
    QList<QPair<QString, QString>> expected;
    for (const KeyGroupHelp& group : KeyHelpOf(win.w.cellCommands(), win.w.commands()))
        for (const KeyHelp& key : group.lines)
            expected.append({key.keys, key.text + "."});
    QCOMPARE(ReadmeKeys(), expected);
    QCOMPARE(ManPageKeys(), expected);
}

QTEST_MAIN(TestWindowKeys)
#include "test_window_keys.moc"
