// The options panel: "Expert Mode" and the expert options it enables and resets.

#include "level_box.h"
#include "log_panel.h"
#include "tfrm_main.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// With expert mode off, puts the expert options back to their defaults (each box that changes
// runs its own handler), then enables the expert controls exactly while expert mode is on.
void TfrmMain::UpdateExpertControls() {
    if (!Game.ExpertMode) {
        ClearLog();
        chkOptimal->setChecked(false);
        spnLevel->setValue(DefaultLevel(Game.OrderedCoins));
        chkAnalyze->setChecked(false);
        chkSetup->setChecked(false);
        chkDispLog->setChecked(false);
    }
    const bool expert = Game.ExpertMode;
    for (QWidget* control : {btnMoveToStart, btnMoveBack, btnMoveFwd, btnMoveToEnd})
        control->setEnabled(expert);
    btnZiehe->setEnabled(expert || Game.MoveNo == 1);
    for (QWidget* control :
         std::initializer_list<QWidget*>{btnHint, btnZufall, chkOptimal, spnLevel, lblLevel,
                                         btnEval, chkAnalyze, chkSetup, chkDispLog})
        control->setEnabled(expert);
}

void TfrmMain::chkExpertClick() {
    Game.ExpertMode = !Game.ExpertMode;
    UpdateExpertControls();
}

void TfrmMain::chkOptimalClick() {
    Game.BestMove = !Game.BestMove;
    if (Game.BestMove) lblLevelClick();
}

void TfrmMain::lblLevelClick() {
    spnLevel->setValue(DefaultLevel(Game.OrderedCoins));
}

void TfrmMain::spnLevelChange() {
    Game.Level = std::clamp(spnLevel->value(), 1, 20);
}

void TfrmMain::chkOrderClick() {
    Game.OrderedCoins = !Game.OrderedCoins;
    lblLevelClick();
}

void TfrmMain::chkSetupClick() {
    Game.SetupMode = !Game.SetupMode;
}

void TfrmMain::chkDispLogClick() {
    Game.ShowLog = !Game.ShowLog;
}
