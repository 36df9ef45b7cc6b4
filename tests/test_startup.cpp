// The game's program before its window: its arguments, and the one line that says why no window
// could be opened.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built game as a child process once per row and checks its exit status, standard output
// and standard error. Each row gives the arguments and the environment settings; startUp takes the
// display variables out of the inherited environment, adds the row's own and waits for the process
// to end. A row's non-empty text has to match only the beginning of what was printed, while an
// empty one demands that nothing was printed at all.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void startUp_data();
    void startUp();
};

void TestStartup::startUp_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("environment"); // on top of an environment without a display
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The line break belongs to the expected text: with a prefix match, "1.2" would also accept
    // "1.2.1", but "1.2\n" does not.
    const QString version = QStringLiteral("morvanel " MORVANEL_VERSION "\n");
    QTest::newRow("--help needs no display")
        << QStringList{"--help"} << QStringList{} << 0 << "usage: morvanel "
        << "";
    QTest::newRow("-h too") << QStringList{"-h"} << QStringList{} << 0 << "usage: morvanel "
                            << "";
    QTest::newRow("--version needs no display")
        << QStringList{"--version"} << QStringList{} << 0 << version << "";
    QTest::newRow("-V too") << QStringList{"-V"} << QStringList{} << 0 << version << "";
    // The offscreen platform needs no display, so status 2 comes from the argument and not from a
    // window that failed to open.
    QTest::newRow("an unknown argument")
        << QStringList{"--fullscreen"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2 << ""
        << "morvanel: unexpected argument '--fullscreen' (try --help)\n";
    QTest::newRow("anything after --help") << QStringList{"--help", "x"} << QStringList{} << 2 << ""
                                           << "morvanel: unexpected argument 'x' (try --help)\n";
    QTest::newRow("a line break is shown escaped")
        << QStringList{"a\nb"} << QStringList{} << 2 << ""
        << "morvanel: unexpected argument 'a\\x0ab' (try --help)\n";

    QTest::newRow("no display set")
        << QStringList{} << QStringList{} << 1 << ""
        << "morvanel: cannot open a window: no display is set (neither DISPLAY nor "
           "WAYLAND_DISPLAY). Start it from a desktop session.\n";
    QTest::newRow("an X display that cannot be reached")
        << QStringList{} << QStringList{"DISPLAY=:87"} << 1 << ""
        << "morvanel: cannot open a window: the display \":87\" cannot be reached. Start it "
           "from a desktop session.\n";
    QTest::newRow("a Wayland display that cannot be reached")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=morvanel-nowhere"} << 1 << ""
        << "morvanel: cannot open a window: the display \"morvanel-nowhere\" cannot be "
           "reached. Start it from a desktop session.\n";
    // Asked for a plugin that is not there, the player learns that, and what there is, even
    // though the X display works (or would).
    QTest::newRow("a platform plugin that is not installed")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus", "DISPLAY=:87"} << 1 << ""
        << "morvanel: cannot open a window: the platform plugin \"bogus\" is not installed "
           "(installed: ";
}

void TestStartup::startUp() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir runtime; // Wayland's client library wants a runtime directory of its own
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A DISPLAY inherited from the tester's desktop would let the rows without a display open a
    // real window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Only the first '=' separates: "DISPLAY=:87" gives the name DISPLAY and the value ":87", and
    // a value with further '=' signs stays whole.
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(MORVANEL_GAME), args);
    // A game that does open a window keeps running, so the wait fails after 30 seconds instead of
    // blocking the test.
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromUtf8(game.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(game.readAllStandardError());
    QCOMPARE(game.exitCode(), status);
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    if (err.isEmpty()) {
        QCOMPARE(stdErr, QString());
    } else {
        // The row for the missing plugin stops at "(installed: " because the list that follows
        // depends on the Qt installation. The count below still holds the whole message to one
        // line.
        QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
        QCOMPARE(stdErr.count('\n'), 1);
    }
    if (err.contains("is not installed")) QVERIFY2(stdErr.contains("xcb"), qPrintable(stdErr));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
