#pragma once

#include "session/game_session.h"
#include "session_signals.h"

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

// The digit key that plays a cell, and the cell of a digit key: the cells laid out like a
// numeric keypad, 7 8 9 the top row (a3 b3 c3), 1 2 3 the bottom row (a1 b1 c1).
inline constexpr int KeypadDigitOfCell(int cell) {
    return (2 - cell % 3) * 3 + cell / 3 + 1;
}
inline constexpr int CellOfKeypadDigit(int digit) {
    return (digit - 1) % 3 * 3 + 2 - (digit - 1) / 3;
}
static_assert([] {
    for (int cell = 0; cell < morvanel::CellCount; ++cell)
        if (CellOfKeypadDigit(KeypadDigitOfCell(cell)) != cell) return false;
    return KeypadDigitOfCell(0) == 7 && KeypadDigitOfCell(8) == 3;
}());

// How a cell writes its caption: the point size of its font and its style.
struct CellLook {
    int points = 13;
    bool bold = false;
    bool underline = false;
};

// The board as the player sees it: the nine cells, "Next Move:" and the number of the next coin
// in its side's colour. It shows what the session reports and is the only code that writes a
// cell's caption, font and colour; what a cell shows is also its accessible name ("b2, Blue coin
// 3, moves next", "c2, empty, score 87"). A click on a cell is reported, not played.
class BoardView final : public QWidget {
    Q_OBJECT

public:
    // The board's place in the window: the cells from (3, 23) on, 30 pixels each, and the next
    // coin below them.
    static constexpr QPoint Origin{3, 23};
    static constexpr int CellSize = 30;

    BoardView(const morvanel::GameSession& session, const SessionSignals& events, QWidget* parent);

    // The cell's rectangle in the board's own coordinates.
    static QRect CellRect(int cell);

    // The control of a cell, whose tooltip and description its command gives.
    QWidget* cellButton(int cell) const;

signals:
    // A cell was clicked, with its number.
    void cellClicked(int cell);

private:
    // Draws the cell as the session shows it.
    void showCell(int cell);
    void setCell(int cell, CellLook look, const QColor& colour, const QString& caption);
    // The number of the coin to play next, in its side's colour; empty once the game is over.
    void showNextCoin();

    const morvanel::GameSession& session_;
    std::array<QToolButton*, morvanel::CellCount> cells_{};
    QLabel* nextMoveCaption_ = nullptr;
    QLabel* nextCoinLabel_ = nullptr;
};
