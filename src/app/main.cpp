// Morvanel: the game's window.

#include "look.h"
#include "main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt explains a missing display in several lines of warnings and then aborts; the player gets
// one line instead.
void ReportNoDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    const QByteArray display =
        qEnvironmentVariableIsEmpty("DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fprintf(stderr, "morvanel: cannot open a window: no display could be opened. "
                             "Start it from a desktop session.\n");
    else
        std::fprintf(stderr,
                     "morvanel: cannot open a window: the display \"%s\" cannot be reached. "
                     "Start it from a desktop session.\n",
                     display.constData());
    std::_Exit(1);
}

bool HasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "morvanel: cannot open a window: no display is set (neither DISPLAY "
                             "nor WAYLAND_DISPLAY). Start it from a desktop session.\n");
        return 1;
    }
    const QtMessageHandler previous = qInstallMessageHandler(ReportNoDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("morvanel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morvanel"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVANEL_APP_ID));

    SetUpLook();

    MainWindow window;
    window.move(0, 0);
    window.show();
    return app.exec();
}
