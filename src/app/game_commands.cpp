// The play itself: a click on a cell and the computer's answer, "Move", "New", the four record
// buttons and "Random".

#include "engine/analysis.h"
#include "engine/choice.h"
#include "game/moves.h"
#include "game/random_start.h"
#include "game/record.h"
#include "log_panel.h"
#include "tfrm_main.h"

#include <QToolButton>

// One whole move of NextCoin onto the empty cell, the human's or the computer's: drawn, played
// and recorded, announced when it wins, and the next coin highlighted.
void TfrmMain::PlayWholeMove(int cell) {
    ShowMove(cell);
    if (PlayMove(Game, cell)) AnnounceWin(-Game.SideToMove);
    MarkNextCoin();
}

void TfrmMain::BoardOnClick(QAbstractButton* sender) {
    ClearMarks();
    if (!Game.GameOver && sender->text().isEmpty()) {
        PlayWholeMove(sender->property("Tag").toInt());
        if (!Game.GameOver) {
            if (!Game.SetupMode)
                Think(true);
            else if (Game.AnalyzeMode)
                ShowEvaluation();
        }
    }
    UpdateStatus();
}

// The computer player: the analysis of every cell, and with `play` the choice among the
// qualifying cells, the move line and the move itself.
void TfrmMain::Think(bool play) {
    AnalyseRoot(Game, play, *mmoLog);
    if (!play) return;
    const int count = CollectCandidates(Game);
    const int pick = PickCandidate(Game, count, *Random);
    AddLog(QString::fromStdString(MoveLine(Game, pick, Game.ExpertMode)));
    ExecuteMove(pick / 3, pick % 3);
    if (Game.AnalyzeMode) ShowEvaluation();
}

void TfrmMain::ExecuteMove(int column, int row) {
    PlayWholeMove(column * 3 + row);
}

void TfrmMain::btnZieheClick() {
    ClearMarks();
    if (!Game.GameOver) Think(true);
    UpdateStatus();
}

void TfrmMain::btnNeuClick() {
    NewGame(Game);
    for (int cell = 0; cell < CellCount; ++cell)
        CellButton(cell)->setText(QString());
    ClearLog();
    UpdateStatus();
}

void TfrmMain::StepThroughRecord(bool back, bool all) {
    if (back ? CanStepBack(Game) : CanStepForward(Game)) {
        ClearMarks();
        if (back)
            RecordBack(Game, all);
        else
            RecordForward(Game, all);
        RedrawBoard();
        if (Game.AnalyzeMode) ShowEvaluation();
    }
    UpdateStatus();
}

void TfrmMain::btnMoveBackClick() {
    StepThroughRecord(true, false);
}

void TfrmMain::btnMoveToStartClick() {
    StepThroughRecord(true, true);
}

void TfrmMain::btnMoveFwdClick() {
    StepThroughRecord(false, false);
}

void TfrmMain::btnMoveToEndClick() {
    StepThroughRecord(false, true);
}

// A new game with all six coins on random cells; no side may already hold a winning figure.
void TfrmMain::btnZufallClick() {
    btnNeuClick();
    PlaceRandomStart(Game, *Random);
    RedrawBoard();
    if (Game.AnalyzeMode) ShowEvaluation();
    UpdateStatus();
}
