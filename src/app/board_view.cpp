// The board view: the coins on the cell buttons, the highlight of the coin to play next, the
// win announcement and the status beside "Next Move:".

#include "colours.h"
#include "log_panel.h"
#include "tfrm_main.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

void TfrmMain::SetCellLook(int cell, int points, bool bold, bool underline, QColor colour,
                           const QString& caption) {
    QToolButton* button = CellButton(cell);
    QFont font = button->font();
    font.setPointSize(points);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(false);
    font.setStrikeOut(false);
    button->setFont(font);
    SetEnabledColour(button, {QPalette::ButtonText}, colour);
    button->setText(caption);
}

// Draws the coin NextCoin on the target cell in the coin style and empties the cell it leaves.
void TfrmMain::ShowMove(int cell) {
    const int coin = Game.NextCoin;
    const int from = Game.CoinPos[coin];
    SetCellLook(cell, 13, false, false, CoinColour(coin), QString::number(coin));
    if (from != -1) CellButton(from)->setText(QString());
}

// Highlights the coin to play next, once it stands on the board and the game goes on.
void TfrmMain::MarkNextCoin() {
    const int coin = Game.NextCoin;
    const int cell = Game.CoinPos[coin];
    if (cell == -1 || Game.GameOver) return;
    QToolButton* button = CellButton(cell);
    QFont font = button->font();
    font.setBold(true);
    font.setUnderline(true);
    button->setFont(font);
    button->setText(QString::number(coin));
}

void TfrmMain::AnnounceWin(int32_t side) {
    AddLog(QString());
    AddLog(side == Blue ? QStringLiteral("Blue has won!") : QStringLiteral("Red has won!"));
    Beep();
}

// Repaints all nine cells from the coin positions: every mark goes, the coin to play is
// highlighted unless the game is over.
void TfrmMain::RedrawBoard() {
    std::array<int, CellCount> coinAt{};
    for (int coin = 1; coin <= CoinCount; ++coin)
        if (Game.CoinPos[coin] != -1) coinAt[size_t(Game.CoinPos[coin])] = coin;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int coin = coinAt[size_t(cell)];
        const bool next = coin == Game.NextCoin && !Game.GameOver;
        SetCellLook(cell, 13, next, next, CoinColour(coin),
                    coin ? QString::number(coin) : QString());
    }
}

// Empties the caption of every empty cell, unless the game is over.
void TfrmMain::ClearMarks() {
    if (Game.GameOver) return;
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(Game, cell) == 0) CellButton(cell)->setText(QString());
}

void TfrmMain::UpdateStatus() {
    SetTextColour(Label2, CoinColour(Game.NextCoin));
    Label2->setText(Game.GameOver ? QString() : QString::number(Game.NextCoin));
    Label2->adjustSize();
    btnZiehe->setEnabled(Game.ExpertMode || Game.MoveNo == 1);
}
