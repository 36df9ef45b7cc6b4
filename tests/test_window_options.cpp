// The game window's options, its level box and its log: what Expert Mode, Best Move, Ordered
// Coins and the level's label do to the other options, what typing into the level box gives in
// every locale, and the log panel, also over a long game.

#include "look.h"
#include "support/test_support.h"
#include "support/window_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace morvanel;

class TestWindowOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpLook(); }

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
};

void TestWindowOptions::expertOffResetsTheOptions_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("defaultLevel");
    QTest::newRow("free rules: back to level 13") << false << 13;
    QTest::newRow("ordered coins: back to level 17") << true << 17;
}

void TestWindowOptions::expertOffResetsTheOptions() {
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

void TestWindowOptions::bestMoveAndLevelLabelResetTheLevel() {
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

void TestWindowOptions::orderedCoinsSetsTheDefaultLevel() {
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

void TestWindowOptions::levelBoxInput_data() {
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

void TestWindowOptions::levelBoxInput() {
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

void TestWindowOptions::levelBoxInEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("Arabic, Egypt: Arabic-Indic digits") << "ar_EG";
    QTest::newRow("Persian, Iran: Extended Arabic-Indic digits") << "fa_IR";
    QTest::newRow("Hebrew, Israel: right to left, Latin digits") << "he_IL";
    QTest::newRow("German: a comma for decimals") << "de_DE";
}

// In every locale the level box keeps the level it shows: it writes ASCII digits as the rest of
// the window does, reads the locale's own digits too, and a Return changes nothing. The layout
// stays left to right, even where the application runs right to left.
void TestWindowOptions::levelBoxInEveryLocale() {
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

void TestWindowOptions::logPanel() {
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

// The cells change their caption colours on every move; once every look has been drawn, a long
// game draws its button panels from the style's cache and adds nothing to it: a pixmap put into
// the cache (limited to 1 MB here) before 200 more moves is still there after them.
void TestWindowOptions::longGameKeepsThePixmapCache() {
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

QTEST_MAIN(TestWindowOptions)
#include "test_window_options.moc"
