// The keyboard: every key reaches the same command of the game session as a click on its
// control, under the same rule, and does nothing while that control is disabled. The digits
// play the cells laid out like a keypad.

#include "board_view.h"
#include "log_panel.h"
#include "main_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// A key of a command, the control it stands for and the command itself.
struct CommandKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    GameSession::Control control;
    void (GameSession::*command)();
};

using Control = GameSession::Control;

// Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) step through the record like undo and redo, whatever the
// desktop's own key scheme says. The plain keys work with Shift too.
const CommandKey CommandKeys[] = {
    {Qt::Key_N, Qt::NoModifier, Control::New, &GameSession::newGame},
    {Qt::Key_M, Qt::NoModifier, Control::Move, &GameSession::computerMove},
    {Qt::Key_H, Qt::NoModifier, Control::Hint, &GameSession::hint},
    {Qt::Key_E, Qt::NoModifier, Control::Eval, &GameSession::eval},
    {Qt::Key_R, Qt::NoModifier, Control::Random, &GameSession::randomStart},
    {Qt::Key_Left, Qt::NoModifier, Control::Back, &GameSession::stepBack},
    {Qt::Key_Right, Qt::NoModifier, Control::Forward, &GameSession::stepForward},
    {Qt::Key_Home, Qt::NoModifier, Control::ToStart, &GameSession::stepToStart},
    {Qt::Key_End, Qt::NoModifier, Control::ToEnd, &GameSession::stepToEnd},
    {Qt::Key_Z, Qt::ControlModifier, Control::Back, &GameSession::stepBack},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Control::Forward,
     &GameSession::stepForward},
    {Qt::Key_Y, Qt::ControlModifier, Control::Forward, &GameSession::stepForward},
};

} // namespace

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;

    if (modifiers == Qt::ControlModifier && key == Qt::Key_Q) {
        close();
        return;
    }
    if (plain && key >= Qt::Key_1 && key <= Qt::Key_9) {
        game->playCell(CellOfKeypadDigit(key - Qt::Key_0));
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        game->pasteGame(QGuiApplication::clipboard()->text());
        return;
    }
    // The expert's tools of the solved game.
    if (plain && key == Qt::Key_S) {
        game->writePerfectPlay();
        return;
    }
    if (plain && key == Qt::Key_P) {
        game->togglePerfectPlay();
        return;
    }
    if (plain && key == Qt::Key_V) {
        game->reviewGame();
        return;
    }
    for (const CommandKey& k : CommandKeys) {
        const bool matches = k.modifiers == Qt::NoModifier ? plain : modifiers == k.modifiers;
        if (key != k.key || !matches) continue;
        if (game->isEnabled(k.control)) (game->*k.command)();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The log's selection, as ever, or else the game as text.
void MainWindow::copy() {
    if (log->textCursor().hasSelection()) {
        log->copy();
        return;
    }
    if (const auto text = game->copyGame()) QGuiApplication::clipboard()->setText(*text);
}
