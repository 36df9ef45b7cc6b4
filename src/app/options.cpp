// The options: "Expert Mode" and the expert options that it enables and resets, "Ordered
// Coins" and the level.

#include "clickable_label.h"
#include "level_box.h"
#include "log_panel.h"
#include "main_window.h"

#include <QCheckBox>
#include <QPushButton>

// With expert mode off, puts the expert options back to their defaults (each box that changes
// runs its own handler), then enables the expert controls exactly while expert mode is on.
void MainWindow::updateExpertControls() {
    if (!game.ExpertMode) {
        log->ClearLog();
        bestMoveBox->setChecked(false);
        levelBox->setValue(DefaultLevel(game.OrderedCoins));
        analyzeModeBox->setChecked(false);
        setupModeBox->setChecked(false);
        displayLogBox->setChecked(false);
    }
    const bool expert = game.ExpertMode;
    for (QWidget* control : {toStartButton, backButton, forwardButton, toEndButton})
        control->setEnabled(expert);
    moveButton->setEnabled(moveEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{
             hintButton, randomButton, bestMoveBox, levelBox, levelLabel, evalButton,
             analyzeModeBox, setupModeBox, displayLogBox})
        control->setEnabled(expert);
}

void MainWindow::onExpertModeToggled(bool checked) {
    game.ExpertMode = checked;
    updateExpertControls();
}

void MainWindow::onBestMoveToggled(bool checked) {
    game.BestMove = checked;
    if (checked) onLevelLabelClicked();
}

// Back to the default level of the rule set; the level box reports the change, if any.
void MainWindow::onLevelLabelClicked() {
    levelBox->setValue(DefaultLevel(game.OrderedCoins));
}

void MainWindow::onLevelChanged(int level) {
    game.Level = level;
}

void MainWindow::onOrderedCoinsToggled(bool checked) {
    game.OrderedCoins = checked;
    onLevelLabelClicked();
}

void MainWindow::onSetupModeToggled(bool checked) {
    game.SetupMode = checked;
}

void MainWindow::onDisplayLogToggled(bool checked) {
    game.ShowLog = checked;
}
