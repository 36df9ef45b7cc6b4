// The window under a long seeded sequence of random player actions, with the game's invariants
// and the agreement of view, options and state checked after every one; and a game past the
// record's thousand moves.
//
// A failure names the seed and the step; MORVANEL_RANDOM_SEED and MORVANEL_RANDOM_STEPS replay
// a run (the default is the fixed seed below). For scripts/memory-soak, MORVANEL_RANDOM_MEMORY
// makes the run print its resident memory at the start, after the warm-up, every thousand
// actions and at the end, and MORVANEL_RANDOM_EVENTS makes it deliver the posted events after
// every action, as the event loop of a player's window does between two clicks.

#include "look.h"
#include "support/resident_memory.h"
#include "support/window_driver.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace morvanel;

namespace {

// What a player types into the level box: mostly small levels so the run stays quick, and now
// and then every kind of text the box must cope with.
const char* const SmallLevels[] = {"1", "2", "3", "4", "5", "6"};
const char* const OddTexts[] = {"0",   "-3",   "+4", "25", "99999999999999999999",
                                "2.5", "abc",  "",   "-",  " 7 ",
                                "1e3", "0x10", "20"};

class RandomPlayer {
public:
    RandomPlayer(Window& win, uint64_t seed) : win_(win), random_(seed) {}

    // Performs one random action and says what it was.
    QString Act() {
        const int roll = random_.Below(100);
        if (roll < 38) {
            const int cell = random_.Below(CellCount);
            win_.click(win_.cellAt(cell));
            return QString("click cell %1").arg(QString::fromStdString(CellName(cell)));
        }
        if (roll < 72) {
            static const char* const buttons[] = {"btnZiehe",   "btnZiehe",       "btnHint",
                                                  "btnEval",    "btnMoveBack",    "btnMoveBack",
                                                  "btnMoveFwd", "btnMoveToStart", "btnMoveToEnd",
                                                  "btnNeu",     "btnZufall",      "btnZufall"};
            const char* name = buttons[random_.Below(std::size(buttons))];
            win_.click(name);
            return QString("click %1").arg(name);
        }
        if (roll < 88) {
            static const char* const boxes[] = {"chkExpert", "chkExpert",  "chkOptimal",
                                                "chkOrder",  "chkAnalyze", "chkAnalyze",
                                                "chkSetup",  "chkSetup",   "chkDispLog"};
            const char* name = boxes[random_.Below(std::size(boxes))];
            win_.click(win_.box(name));
            return QString("toggle %1").arg(name);
        }
        if (roll < 93) return TypeLevel();
        if (roll < 96) return PressKey();
        if (roll < 97) {
            QTest::mouseClick(win_.label("lblLevel"), Qt::LeftButton);
            return "click Level";
        }
        if (roll < 98) {
            QLineEdit* edit = win_.level()->findChild<QLineEdit*>();
            const bool up = random_.Below(2);
            QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
            return up ? "level box: arrow up" : "level box: arrow down";
        }
        QTest::mouseDClick(win_.log()->viewport(), Qt::LeftButton);
        return "double click on the log";
    }

private:
    // A key of the window, as the player presses it: most of them the commands' keys, the
    // expert's tools of the solved game among them, now and then a key of no command.
    QString PressKey() {
        static const std::pair<const char*, std::pair<int, Qt::KeyboardModifiers>> keys[] = {
            {"5", {Qt::Key_5, Qt::NoModifier}},
            {"keypad 1", {Qt::Key_1, Qt::KeypadModifier}},
            {"9", {Qt::Key_9, Qt::NoModifier}},
            {"M", {Qt::Key_M, Qt::NoModifier}},
            {"N", {Qt::Key_N, Qt::NoModifier}},
            {"H", {Qt::Key_H, Qt::NoModifier}},
            {"E", {Qt::Key_E, Qt::NoModifier}},
            {"R", {Qt::Key_R, Qt::NoModifier}},
            {"Left", {Qt::Key_Left, Qt::NoModifier}},
            {"Ctrl+Y", {Qt::Key_Y, Qt::ControlModifier}},
            {"Home", {Qt::Key_Home, Qt::NoModifier}},
            {"End", {Qt::Key_End, Qt::NoModifier}},
            {"X", {Qt::Key_X, Qt::NoModifier}},
            {"A", {Qt::Key_A, Qt::NoModifier}},
            {"U", {Qt::Key_U, Qt::NoModifier}},
            {"Shift+O", {Qt::Key_O, Qt::ShiftModifier}},
            {"W", {Qt::Key_W, Qt::NoModifier}},
            {"S", {Qt::Key_S, Qt::NoModifier}},
            {"P", {Qt::Key_P, Qt::NoModifier}},
            {"P", {Qt::Key_P, Qt::NoModifier}},
            {"V", {Qt::Key_V, Qt::NoModifier}},
            {"T", {Qt::Key_T, Qt::NoModifier}},
            {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}},
            {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier}},
            {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier}},
            {"J", {Qt::Key_J, Qt::NoModifier}},
        };
        const auto& [name, key] = keys[random_.Below(std::size(keys))];
        if (key.first == Qt::Key_V && key.second == Qt::ControlModifier) {
            // The clipboard holds the game copied last, or now and then a text that is no game.
            if (random_.Below(3) == 0)
                QGuiApplication::clipboard()->setText(
                    random_.Below(2) ? "morvanel/1 free moves b2 b2" : "Morvanel");
        }
        win_.press(key.first, key.second);
        return QString("press %1").arg(name);
    }

    QString TypeLevel() {
        LevelBox* box = win_.level();
        QLineEdit* edit = box->findChild<QLineEdit*>();
        box->setFocus();
        edit->selectAll();
        QString what;
        if (random_.Below(10) == 0) {
            static const char* const pasted[] = {"12 coins", "\u0663", "7\n8", "-"};
            const QString text = QString::fromUtf8(pasted[random_.Below(std::size(pasted))]);
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(edit, QKeySequence::Paste);
            what = QString("paste '%1'").arg(text);
        } else {
            const bool odd = random_.Below(6) == 0;
            const QString text =
                QString::fromUtf8(odd ? OddTexts[random_.Below(std::size(OddTexts))]
                                      : SmallLevels[random_.Below(std::size(SmallLevels))]);
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, text);
            what = QString("type '%1'").arg(text);
        }
        if (random_.Below(2)) {
            box->clearFocus();
            what += " and leave the box";
        }
        return "level box: " + what;
    }

    Window& win_;
    SeededRandom random_;
};

QString Fault(const Window& win) {
    const std::string state = InvariantFault(win.state());
    if (!state.empty()) return QString::fromStdString(state);
    for (const QString& fault : {ViewFault(win), MarkFault(win), OptionFault(win)})
        if (!fault.isEmpty()) return fault;
    return {};
}

// The actions after which the memory of a run counts as warmed up: caches filled, the first
// analyses at every level done.
constexpr int WarmUpSteps = 2000;

// Prints one memory line of the form scripts/memory-soak reads.
void ReportMemory(const char* when, int step) {
    qInfo("memory %s: step %d, resident %ld kB", when, step, ResidentKb());
}

// A click on a cell whose move does not end the game.
void PlayQuietMove(Window& win) {
    const int cell = QuietCell(win.state());
    QVERIFY(cell >= 0);
    win.click(win.cellAt(cell));
}

} // namespace

class TestWindowRandom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpLook(); }
    void randomActions();
    void gamePastTheRecord();
};

void TestWindowRandom::randomActions() {
    const uint64_t seed = qEnvironmentVariableIsSet("MORVANEL_RANDOM_SEED")
                              ? qEnvironmentVariable("MORVANEL_RANDOM_SEED").toULongLong()
                              : 20261215;
    const int steps = qEnvironmentVariableIsSet("MORVANEL_RANDOM_STEPS")
                          ? qEnvironmentVariableIntValue("MORVANEL_RANDOM_STEPS")
                          : 4000;
    const bool memory = qEnvironmentVariableIsSet("MORVANEL_RANDOM_MEMORY");
    const bool deliverEvents = qEnvironmentVariableIsSet("MORVANEL_RANDOM_EVENTS");
    Window win(seed);
    RandomPlayer player(win, seed);
    if (memory) ReportMemory("start", 0);
    int moves = 0, wins = 0;
    for (int step = 1; step <= steps; ++step) {
        const int moveNo = win.state().MoveNo;
        const bool over = win.state().GameOver;
        const QString action = player.Act();
        if (deliverEvents) QCoreApplication::sendPostedEvents();
        const QString fault = Fault(win);
        if (!fault.isEmpty())
            QFAIL(qPrintable(
                QString("seed %1, step %2 (%3): %4").arg(seed).arg(step).arg(action, fault)));
        moves += win.state().MoveNo > moveNo;
        wins += !over && win.state().GameOver;
        if (memory && step == WarmUpSteps && step < steps) ReportMemory("warm", step);
        if (memory && step % 1000 == 0 && step != WarmUpSteps && step < steps)
            ReportMemory("at", step);
    }
    if (memory) ReportMemory("end", steps);
    qInfo("seed %llu: %d actions, %d of them advanced the game, %d games won",
          static_cast<unsigned long long>(seed), steps, moves, wins);
    // The run must have played, not only pressed disabled buttons.
    QVERIFY(moves > steps / 10);
    QVERIFY(wins > 5);
}

void TestWindowRandom::gamePastTheRecord() {
    Window win;
    win.setUp();
    while (win.state().MoveNo < 1000)
        PlayQuietMove(win);
    const GameState before1000 = win.state();
    PlayQuietMove(win); // move 1000, the last one recorded
    const GameState at1001 = win.state();
    QCOMPARE(at1001.MoveNo, 1001);

    win.click("btnMoveBack"); // move 1000 can still be taken back ...
    QCOMPARE(win.state().MoveNo, 1000);
    QCOMPARE(win.state().CoinPos, before1000.CoinPos);
    win.click("btnMoveFwd"); // ... and replayed
    QCOMPARE(win.state().CoinPos, at1001.CoinPos);

    PlayQuietMove(win); // move 1001 is played and counted, but not recorded
    QCOMPARE(win.state().MoveNo, 1002);
    QCOMPARE(win.state().LineEnd, 1002);
    const QStringList captions = win.captions();
    for (const char* name : {"btnMoveBack", "btnMoveToStart", "btnMoveFwd", "btnMoveToEnd"}) {
        win.click(name);
        QCOMPARE(win.state().MoveNo, 1002);
        QCOMPARE(win.captions(), captions);
    }
    PlayQuietMove(win);
    QCOMPARE(win.state().MoveNo, 1003);
    QCOMPARE(Fault(win), QString());

    win.click("btnNeu"); // a new game has a record again
    PlayQuietMove(win);
    PlayQuietMove(win);
    win.click("btnMoveToStart");
    QCOMPARE(win.state().MoveNo, 1);
    win.click("btnMoveToEnd");
    QCOMPARE(win.state().MoveNo, 3);
    QCOMPARE(Fault(win), QString());
}

QTEST_MAIN(TestWindowRandom)
#include "test_window_random.moc"
