#pragma once

// The verdicts of a position's cells by the plain solver, for the tests that check the library's
// studies of the solved game against it.

#include "game/moves.h"
#include "game/win.h"
#include "reference/plain_solver.h"
#include "support/verdicts.h"

#include <array>
#include <memory>
#include <optional>

namespace morvanel {

using Cells = std::array<std::optional<Verdict>, CellCount>;

// The plain solution of a rule set, solved on first use.
inline const plain::PlainSolution& Plain(bool ordered) {
    static std::unique_ptr<plain::PlainSolution> solutions[2];
    auto& solution = solutions[ordered ? 1 : 0];
    if (!solution) solution = std::make_unique<plain::PlainSolution>(ordered);
    return *solution;
}

// The verdict of every cell by the plain solver: a move that completes the mover's figure wins
// at once, any other is worth the reverse of the position it leads to.
inline Cells PlainCells(const GameState& s) {
    Cells cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (BoardAt(s, cell) != 0) continue;
        GameState child = s;
        const int32_t side = CoinOwner(child.NextCoin);
        PlaceCoin(child, child.CoinPos[child.NextCoin], cell);
        if (CheckWin(child, side)) {
            cells[size_t(cell)] = Win(1);
            continue;
        }
        cells[size_t(cell)] = ThroughMove(*Plain(s.OrderedCoins).ValueOf(child));
    }
    return cells;
}

inline std::optional<Verdict> BestOf(const Cells& cells) {
    std::optional<Verdict> best;
    for (const std::optional<Verdict>& cell : cells)
        if (cell && (!best || Better(*cell, *best))) best = cell;
    return best;
}

} // namespace morvanel
