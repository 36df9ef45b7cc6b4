#pragma once

#include "engine/analysis.h"
#include "game/game_state.h"
#include "game/random_source.h"

#include <array>
#include <string>

namespace morvanel {

// The highest score of an empty cell in an analysis.
int32_t BestScore(const RootAnalysis& analysis);

// The cells the computer may pick after an analysis, in ascending cell order: the first `count`
// of `cells`, at least one.
struct Candidates {
    std::array<int32_t, CellCount> cells{};
    int count = 0;
};

// With `bestMove` only the best-scored cells qualify; otherwise every cell of the best score's
// sign, and when every move loses, also each loss that the opponent cannot force before its
// third move.
Candidates CollectCandidates(const RootAnalysis& analysis, bool bestMove);

// One of the candidates, each equally likely.
int PickCandidate(const Candidates& candidates, RandomSource& random);

// The log line of the computer's move onto `cell`, written before the move is played:
// "12. Move=b2"; with the analysis it adds the cell's score and the analysis's node count.
std::string MoveLine(const GameState& state, int cell);
std::string MoveLine(const GameState& state, int cell, const RootAnalysis& analysis);

} // namespace morvanel
