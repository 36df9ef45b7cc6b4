// Morvanel: the game's window.

#include "game/quoted.h"
#include "look.h"
#include "main_window.h"
#include "translation.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace morvanel;

namespace {

const char* const Help =
    "usage: morvanel [-h | --help | -V | --version]\n"
    "\n"
    "Morvanel, a board game of six numbered coins on a 3 x 3 board, played against\n"
    "the computer or by two. The window opens on the display that DISPLAY or\n"
    "WAYLAND_DISPLAY names. The rules, the controls and the keys are in morvanel(6);\n"
    "morvanel-cli(6) analyses positions from the command line.\n";

// What Qt says while it looks for a platform plugin and a display, gathered so that a failure
// is told in one line that names its cause.
struct StartUpFailure {
    QStringList missing;    // plugins asked for that are not installed
    QStringList unloadable; // plugins found that could not start
    bool displayUnreachable = false;
    QString display;   // the display that could not be reached
    QString available; // the plugins that are installed, as Qt lists them
};

StartUpFailure& Failure() {
    static StartUpFailure failure;
    return failure;
}

// The one line for a window that could not be opened.
QString FailureText(const StartUpFailure& failure) {
    const QString available = failure.available.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" (installed: %1)").arg(failure.available);
    // A plugin that was asked for, or the one for the only display there is (Wayland's, when
    // no X display is set), is missing: that is the cause, not the display.
    const bool asked = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!failure.missing.isEmpty() &&
        (asked || !failure.displayUnreachable || qEnvironmentVariableIsEmpty("DISPLAY")))
        return QStringLiteral("the platform plugin \"%1\" is not installed%2.")
            .arg(failure.missing.join(QStringLiteral("\", \"")), available);
    if (failure.displayUnreachable) {
        if (failure.display.isEmpty())
            return QStringLiteral("no display could be opened. Start it from a desktop session.");
        return QStringLiteral("the display \"%1\" cannot be reached. Start it from a desktop "
                              "session.")
            .arg(failure.display);
    }
    if (!failure.unloadable.isEmpty())
        return QStringLiteral("the platform plugin \"%1\" could not be started%2.")
            .arg(failure.unloadable.join(QStringLiteral("\", \"")), available);
    return QStringLiteral("no platform plugin could be started%1.").arg(available);
}

// Qt explains a failed start in several lines of warnings and then aborts; the player gets one
// line instead, which says what failed.
void ReportStartUpFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression notLoaded(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression xDisplay(
        QStringLiteral("could not connect to display ?(\\S*)"));
    static const QRegularExpression installed(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    StartUpFailure& failure = Failure();
    if (const auto match = notFound.match(message); match.hasMatch()) {
        failure.missing << match.captured(1);
    } else if (const auto loaded = notLoaded.match(message); loaded.hasMatch()) {
        failure.unloadable << loaded.captured(1);
    } else if (failure.displayUnreachable) {
        // The first display that could not be reached is the one to tell of.
    } else if (const auto x = xDisplay.match(message); x.hasMatch()) {
        failure.displayUnreachable = true;
        failure.display = x.captured(1);
    } else if (message.contains(QLatin1String("Failed to create wl_display"))) {
        failure.displayUnreachable = true;
        failure.display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                              ? QStringLiteral("wayland-0")
                              : qEnvironmentVariable("WAYLAND_DISPLAY");
    }
    if (type != QtFatalMsg) return;
    if (const auto match = installed.match(message); match.hasMatch())
        failure.available = match.captured(1);
    std::fprintf(stderr, "morvanel: cannot open a window: %s\n", qPrintable(FailureText(failure)));
    std::_Exit(1);
}

bool HasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

#ifdef MORVANEL_SANITIZE
// What LeakSanitizer lets pass in a sanitizer build of the game, two things that Qt's start-up
// makes and never frees: the block that the D-Bus library (libdbus-1) allocates in Qt's D-Bus
// thread and keeps until the process ends, and from Qt 6.8 on the watcher (with its private
// data and connection) of the D-Bus call that Qt's Unix desktop services make in their
// constructor. Neither is a leak of ours; every other one still fails the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:QGenericUnixServices::QGenericUnixServices\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

int main(int argc, char** argv) {
    if (argc > 1) {
        const auto is = [](const char* argument, const char* longName, const char* shortName) {
            return !std::strcmp(argument, longName) || !std::strcmp(argument, shortName);
        };
        if (argc == 2 && is(argv[1], "--help", "-h")) {
            std::fputs(Help, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (argc == 2 && is(argv[1], "--version", "-V")) {
            std::printf("morvanel %s\n", MORVANEL_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        const bool known = is(argv[1], "--help", "-h") || is(argv[1], "--version", "-V");
        std::fprintf(stderr, "morvanel: unexpected argument %s (try --help)\n",
                     Quoted(argv[known ? 2 : 1]).c_str());
        return 2;
    }
    if (!HasDisplay()) {
        std::fprintf(stderr, "morvanel: cannot open a window: no display is set (neither DISPLAY "
                             "nor WAYLAND_DISPLAY). Start it from a desktop session.\n");
        return 1;
    }

    const QtMessageHandler previous = qInstallMessageHandler(ReportStartUpFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("morvanel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morvanel"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVANEL_APP_ID));

    // Before the window is made: its texts are translated as it is built.
    InstallTranslations();
    SetUpLook();

    MainWindow window;
    window.move(0, 0);
    window.show();
    return app.exec();
}
