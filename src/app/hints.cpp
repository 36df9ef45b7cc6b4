// "Hint", "Eval" and "Analyze Mode": the computer's judgement of every empty cell, written into
// the cells as signs or scores.

#include "colours.h"
#include "game/game_state.h"
#include "tfrm_main.h"

#include <QToolButton>

int TfrmMain::EmptyCaptionCount() const {
    int count = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        if (CellButton(cell)->text().isEmpty()) ++count;
    return count;
}

// Writes the marks of the last analysis into the empty cells: a sign for a hint ("+" wins,
// "-" loses, an invisible " " undecided), the score itself for an evaluation.
void TfrmMain::WriteMarks(MarkKind kind) {
    const QColor sideColour = Game.SideToMove == Blue ? clBlue : clRed;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (BoardAt(Game, cell) != 0) continue;
        const int32_t score = Game.RootEval[cell];
        if (kind == MarkKind::Score)
            SetCellLook(cell, 8, false, false, clBlack, QString::number(score));
        else if (score > 0)
            SetCellLook(cell, 14, true, false, sideColour, QStringLiteral("+"));
        else if (score < 0)
            SetCellLook(cell, 24, false, false, sideColour, QStringLiteral("-"));
        else
            SetCellLook(cell, 8, false, false, clBlack, QStringLiteral(" "));
    }
}

// Shows the marks of `kind`, or removes every mark when each empty cell already carries one.
void TfrmMain::ToggleMarks(MarkKind kind) {
    if (Game.GameOver) return;
    if (EmptyCaptionCount() == 0) {
        ClearMarks();
        return;
    }
    Think(false);
    WriteMarks(kind);
}

void TfrmMain::btnHintClick() {
    ToggleMarks(MarkKind::Hint);
}

void TfrmMain::ShowEvaluation() {
    ToggleMarks(MarkKind::Score);
}

void TfrmMain::btnEvalClick() {
    ShowEvaluation();
}

void TfrmMain::chkAnalyzeClick() {
    Game.AnalyzeMode = !Game.AnalyzeMode;
    if (!Game.AnalyzeMode) {
        ClearMarks();
        return;
    }
    if (Game.GameOver || EmptyCaptionCount() == 0) return;
    Think(false);
    WriteMarks(MarkKind::Score);
}
