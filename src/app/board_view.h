#pragma once

#include "game/game_state.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QToolButton;
class QWidget;

// The digit key that plays a cell, and the cell of a digit key: the cells laid out like a
// numeric keypad, 7 8 9 the top row (a3 b3 c3), 1 2 3 the bottom row (a1 b1 c1).
inline constexpr int KeypadDigitOfCell(int cell) {
    return (2 - cell % 3) * 3 + cell / 3 + 1;
}
inline constexpr int CellOfKeypadDigit(int digit) {
    return (digit - 1) % 3 * 3 + 2 - (digit - 1) / 3;
}
static_assert([] {
    for (int cell = 0; cell < CellCount; ++cell)
        if (CellOfKeypadDigit(KeypadDigitOfCell(cell)) != cell) return false;
    return KeypadDigitOfCell(0) == 7 && KeypadDigitOfCell(8) == 3;
}());

// How a cell writes its caption: the point size of its font and its style.
struct CellLook {
    int points = 13;
    bool bold = false;
    bool underline = false;
};

// The board as the player sees it: the nine cell buttons and the number of the next coin beside
// "Next Move:". It is the only code that writes a cell's caption, font and colour, and it keeps
// the marks, hint signs or scores, that it has written into the empty cells. Every operation
// reads the game from the state it is given; none of them reads a caption back. What a cell
// shows is also its accessible name ("b2, Blue coin 3, moves next", "c2, empty, score 87"), and
// a screen reader hears of every change of a cell and of the next coin.
class BoardView final : public QObject {
    Q_OBJECT

public:
    // Which marks the empty cells show after an analysis: signs ("Hint") or scores ("Eval").
    enum class MarkKind { Hint, Score };

    // Creates the cells and the next coin's number in `window`, at their places in its layout.
    explicit BoardView(QWidget* window);

    // The first half of a move, before it is played: the coin NextCoin drawn on `cell`, the
    // cell that it leaves shown empty.
    void showMove(const GameState& state, int cell);
    // The second half, after it: the coin to play next highlighted, if it stands on the board
    // and the game goes on.
    void markNextCoin(const GameState& state);
    // All nine cells drawn afresh from the coin positions; every mark goes.
    void redraw(const GameState& state);
    // Every empty cell's mark removed, unless the game is over.
    void clearMarks(const GameState& state);
    // Every caption emptied, as "New" does; the fonts stay.
    void clearAll();
    // The marks of the last analysis (RootEval) written into the empty cells.
    void writeMarks(const GameState& state, MarkKind kind);
    // The empty cells that carry no mark.
    int unmarkedEmptyCells(const GameState& state) const;
    // The number of the coin to play next, in its side's colour; empty once the game is over.
    void showNextCoin(const GameState& state);
    // A click on the cell, as the player's mouse makes it.
    void click(int cell);

signals:
    // A cell was clicked, with its number.
    void cellClicked(int cell);

private:
    // What a cell shows: a coin (highlighted or not), a mark, or nothing.
    struct Shown {
        int coin = 0;
        bool highlighted = false;
        QString mark; // the caption of a mark on an empty cell
    };

    void setCell(int cell, CellLook look, const QColor& colour, const QString& caption);
    // The cell's caption emptied (its font stays) and nothing shown on it.
    void empty(int cell);
    void setShown(int cell, const Shown& shown);

    std::array<QToolButton*, CellCount> cells{};
    std::array<Shown, CellCount> shown{};
    QLabel* nextCoinLabel = nullptr;
};
