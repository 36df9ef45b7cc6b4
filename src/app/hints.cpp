// "Hint", "Eval" and "Analyze Mode": the computer's judgement of every empty cell, written into
// the cells as signs or scores.

#include "main_window.h"

// Shows the marks of `kind`, or removes every mark when each empty cell already carries one.
void MainWindow::toggleMarks(BoardView::MarkKind kind) {
    if (game.GameOver) return;
    if (board->unmarkedEmptyCells(game) == 0) {
        board->clearMarks(game);
        return;
    }
    markCells(kind);
}

// The analysis of the position, its marks written into the empty cells.
void MainWindow::markCells(BoardView::MarkKind kind) {
    think(false);
    board->writeMarks(game, kind);
}

void MainWindow::onHintClicked() {
    toggleMarks(BoardView::MarkKind::Hint);
}

// "Eval", and the refresh of the scores after every change of position in analyze mode.
void MainWindow::showEvaluation() {
    toggleMarks(BoardView::MarkKind::Score);
}

void MainWindow::onEvalClicked() {
    showEvaluation();
}

// Switched on, the mode shows the scores at once unless every empty cell is marked already;
// switched off, it removes every mark.
void MainWindow::onAnalyzeModeToggled(bool checked) {
    game.AnalyzeMode = checked;
    if (!checked) {
        board->clearMarks(game);
        return;
    }
    if (game.GameOver || board->unmarkedEmptyCells(game) == 0) return;
    markCells(BoardView::MarkKind::Score);
}
