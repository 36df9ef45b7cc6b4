// Playing: a click on a cell and the computer's answer, "Move", "New", the four record buttons
// and "Random".

#include "engine/analysis.h"
#include "engine/choice.h"
#include "game/moves.h"
#include "game/random_start.h"
#include "game/record.h"
#include "log_panel.h"
#include "main_window.h"

#include <QPushButton>

// One whole move of NextCoin onto the empty cell, the human's or the computer's: drawn, played
// and recorded, announced when it wins, and the next coin highlighted.
void MainWindow::playWholeMove(int cell) {
    board->showMove(game, cell);
    if (PlayMove(game, cell)) announceWin(-game.SideToMove);
    board->markNextCoin(game);
}

// An empty line and the winner's message in the log, and the alert sound.
void MainWindow::announceWin(int32_t side) {
    log->AddLog("");
    log->AddLog(side == Blue ? "Blue has won!" : "Red has won!");
    beep();
}

void MainWindow::onCellClicked(int cell) {
    board->clearMarks(game);
    if (!game.GameOver && BoardAt(game, cell) == 0) {
        playWholeMove(cell);
        if (!game.GameOver) {
            if (!game.SetupMode)
                think(true);
            else if (game.AnalyzeMode)
                showEvaluation();
        }
    }
    updateStatus();
}

// The computer player: the analysis of every cell, and with `play` the choice among the
// qualifying cells, the move line and the move itself.
void MainWindow::think(bool play) {
    AnalyseRoot(game, play, *log);
    if (!play) return;
    const int count = CollectCandidates(game);
    const int pick = PickCandidate(game, count, random);
    log->AddLog(MoveLine(game, pick, game.ExpertMode));
    playWholeMove(pick);
    if (game.AnalyzeMode) showEvaluation();
}

void MainWindow::onMoveClicked() {
    board->clearMarks(game);
    if (!game.GameOver) think(true);
    updateStatus();
}

void MainWindow::onNewClicked() {
    NewGame(game);
    board->clearAll();
    log->ClearLog();
    updateStatus();
}

// One step or all the way, back or forward; when the guard refuses, only the status is
// refreshed.
void MainWindow::stepThroughRecord(bool back, bool all) {
    if (back ? CanStepBack(game) : CanStepForward(game)) {
        board->clearMarks(game);
        if (back)
            RecordBack(game, all);
        else
            RecordForward(game, all);
        board->redraw(game);
        if (game.AnalyzeMode) showEvaluation();
    }
    updateStatus();
}

void MainWindow::onToStartClicked() {
    stepThroughRecord(true, true);
}

void MainWindow::onBackClicked() {
    stepThroughRecord(true, false);
}

void MainWindow::onForwardClicked() {
    stepThroughRecord(false, false);
}

void MainWindow::onToEndClicked() {
    stepThroughRecord(false, true);
}

// A new game with all six coins on random cells; no side may already hold a winning figure.
void MainWindow::onRandomClicked() {
    onNewClicked();
    PlaceRandomStart(game, random);
    board->redraw(game);
    if (game.AnalyzeMode) showEvaluation();
    updateStatus();
}

// The "Move" button is there for the computer to open the game, or always in expert mode.
bool MainWindow::moveEnabled() const {
    return game.ExpertMode || game.MoveNo == 1;
}

void MainWindow::updateStatus() {
    board->showNextCoin(game);
    moveButton->setEnabled(moveEnabled());
}
