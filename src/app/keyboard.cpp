// The keyboard: every key does what a click on its control does, and nothing while that control
// is disabled. The digits play the cells laid out like a keypad.

#include "engine/solver.h"
#include "log_panel.h"
#include "main_window.h"

#include <QKeyEvent>
#include <QPushButton>

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The plain keys of the buttons, Shift or not.
    static const std::pair<int, QPushButton * MainWindow::*> buttonKeys[] = {
        {Qt::Key_N, &MainWindow::newButton},         {Qt::Key_M, &MainWindow::moveButton},
        {Qt::Key_H, &MainWindow::hintButton},        {Qt::Key_E, &MainWindow::evalButton},
        {Qt::Key_R, &MainWindow::randomButton},      {Qt::Key_Left, &MainWindow::backButton},
        {Qt::Key_Right, &MainWindow::forwardButton}, {Qt::Key_Home, &MainWindow::toStartButton},
        {Qt::Key_End, &MainWindow::toEndButton},
    };
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;

    // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) step through the record like undo and redo, whatever
    // the desktop's own key scheme says.
    QPushButton* button = nullptr;
    if (control && key == Qt::Key_Q) {
        close();
        return;
    } else if (control && key == Qt::Key_Z) {
        button = backButton;
    } else if ((modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) ||
               (control && key == Qt::Key_Y)) {
        button = forwardButton;
    } else if (plain && key >= Qt::Key_1 && key <= Qt::Key_9) {
        board->click(CellOfKeypadDigit(key - Qt::Key_0));
        return;
    } else if (plain && key == Qt::Key_S) {
        writePerfectPlay();
        return;
    } else if (plain) {
        for (const auto& [buttonKey, member] : buttonKeys)
            if (key == buttonKey) button = this->*member;
    }
    if (!button) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (button->isEnabled()) button->click();
}

// The perfect-play verdict of every empty cell, as one log line; an expert's tool, and only
// while the game goes on.
void MainWindow::writePerfectPlay() {
    if (!game.ExpertMode || game.GameOver) return;
    log->AddLog(PerfectPlayLine(game));
}
