// The keyboard: every key reaches the same command of the game session as a click on its
// control, under the same rule, and does nothing while that control is disabled. The digits
// play the cells laid out like a keypad.

#include "board_view.h"
#include "key_list.h"
#include "level_box.h"
#include "log_panel.h"
#include "main_window.h"
#include "narrator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <optional>

namespace {

using Control = GameSession::Control;

// A key, the control it stands for (none for the expert's tools of the solved game, which
// keep their own rule) and what it does to the session.
struct CommandKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<Control> control;
    void (*command)(GameSession&);
};

// The plain keys work with Shift too. Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) step through the
// record like undo and redo, whatever the desktop's own key scheme says.
const CommandKey CommandKeys[] = {
    {Qt::Key_N, Qt::NoModifier, Control::New, [](GameSession& s) { s.newGame(); }},
    {Qt::Key_M, Qt::NoModifier, Control::Move, [](GameSession& s) { s.computerMove(); }},
    {Qt::Key_H, Qt::NoModifier, Control::Hint, [](GameSession& s) { s.hint(); }},
    {Qt::Key_E, Qt::NoModifier, Control::Eval, [](GameSession& s) { s.eval(); }},
    {Qt::Key_R, Qt::NoModifier, Control::Random, [](GameSession& s) { s.randomStart(); }},
    {Qt::Key_Left, Qt::NoModifier, Control::Back, [](GameSession& s) { s.stepBack(); }},
    {Qt::Key_Right, Qt::NoModifier, Control::Forward, [](GameSession& s) { s.stepForward(); }},
    {Qt::Key_Home, Qt::NoModifier, Control::ToStart, [](GameSession& s) { s.stepToStart(); }},
    {Qt::Key_End, Qt::NoModifier, Control::ToEnd, [](GameSession& s) { s.stepToEnd(); }},
    {Qt::Key_Z, Qt::ControlModifier, Control::Back, [](GameSession& s) { s.stepBack(); }},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Control::Forward,
     [](GameSession& s) { s.stepForward(); }},
    {Qt::Key_Y, Qt::ControlModifier, Control::Forward, [](GameSession& s) { s.stepForward(); }},
    {Qt::Key_S, Qt::NoModifier, std::nullopt, [](GameSession& s) { s.writePerfectPlay(); }},
    {Qt::Key_P, Qt::NoModifier, std::nullopt, [](GameSession& s) { s.togglePerfectPlay(); }},
    {Qt::Key_V, Qt::NoModifier, std::nullopt, [](GameSession& s) { s.reviewGame(); }},
};

// A check box's key toggles it.
struct ToggleKey {
    int key;
    Control control;
    GameSession::Option option;
};
const ToggleKey ToggleKeys[] = {
    {Qt::Key_O, Control::OrderedCoins, GameSession::Option::OrderedCoins},
    {Qt::Key_X, Control::ExpertMode, GameSession::Option::ExpertMode},
    {Qt::Key_B, Control::BestMove, GameSession::Option::BestMove},
    {Qt::Key_A, Control::AnalyzeMode, GameSession::Option::AnalyzeMode},
    {Qt::Key_U, Control::SetupMode, GameSession::Option::SetupMode},
    {Qt::Key_D, Control::DisplayLog, GameSession::Option::ShowLog},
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
    if (plain && key == Qt::Key_L) {
        if (game->isEnabled(Control::Level)) {
            levelBox->setFocus(Qt::ShortcutFocusReason);
            levelBox->selectAll();
        }
        return;
    }
    if (plain && key == Qt::Key_W) {
        narrator->sayBoard();
        return;
    }
    if (key == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        showKeys();
        return;
    }
    for (const ToggleKey& k : ToggleKeys) {
        if (!plain || key != k.key) continue;
        if (game->isEnabled(k.control)) game->setOption(k.option, !game->isOn(k.option));
        return;
    }
    for (const CommandKey& k : CommandKeys) {
        const bool matches = k.modifiers == Qt::NoModifier ? plain : modifiers == k.modifiers;
        if (key != k.key || !matches) continue;
        if (!k.control || game->isEnabled(*k.control)) k.command(*game);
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
    if (const auto text = game->copyGame()) {
        QGuiApplication::clipboard()->setText(*text);
        narrator->say(QStringLiteral("Game copied."));
    }
}

void MainWindow::showKeys() {
    auto* keys = new KeyListDialog(this);
    keys->setAttribute(Qt::WA_DeleteOnClose);
    keys->open();
}
