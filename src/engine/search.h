#pragma once

#include "game/game_state.h"

#include <atomic>

namespace morvanel {

// The cells in the order in which every node tries them: column by column from the left,
// each column from the bottom row up.
inline constexpr int SearchOrder[CellCount] = {2, 1, 0, 5, 4, 3, 8, 7, 6};

// What a search needs beside the position: the ply limit, and the count of the positions
// examined, to which it adds its own.
struct SearchWork {
    int32_t DepthLimit = 0;
    int32_t NodeCount = 0;
};

// The negamax alpha-beta value of the position for the owner of NextCoin, whose moves are ply
// `depth`: WinScore - p for a win completed at ply p, the negated value for a loss, 0 when
// nothing is forced within DepthLimit plies. Fail-soft: the value may lie outside (alpha, beta).
// Adds the positions it examines to NodeCount. The ply limit may lie at most 20 plies below
// `depth` (levels go up to 20 and the root analysis starts at ply 2).
int32_t Search(const GameState& state, SearchWork& work, int32_t depth, int32_t alpha,
               int32_t beta);

// What a search that was called off throws.
struct SearchCalledOff {};

// Search for a thread of a root analysis that may call it off: soon after `deepestPass` (which
// other threads may lower) falls below DepthLimit, the search throws SearchCalledOff, leaving
// NodeCount as it was.
int32_t Search(const GameState& state, SearchWork& work, int32_t depth, int32_t alpha, int32_t beta,
               const std::atomic<int32_t>& deepestPass);

} // namespace morvanel
