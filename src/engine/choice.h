#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

#include <string>

namespace morvanel {

// The highest score of an empty cell in RootEval.
int32_t BestScore(const GameState& state);

// Fills Candidates, in ascending cell order, with the cells the computer may pick after an
// analysis and returns how many there are (at least one). With BestMove only the best-scored
// cells qualify; otherwise every cell of the best score's sign, and when every move loses,
// also each loss that the opponent cannot force before its third move.
int CollectCandidates(GameState& state);

// One of the first `count` candidates, each equally likely.
int PickCandidate(const GameState& state, int count, RandomSource& random);

// The log line of the computer's move onto `cell`, written before the move is played:
// "12. Move=b2", and `withScore` adds the cell's score and the analysis's node count.
std::string MoveLine(const GameState& state, int cell, bool withScore);

} // namespace morvanel
