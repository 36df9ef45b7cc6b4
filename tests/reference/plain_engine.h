#pragma once

// A plain, literal transcription of the game-tree search and the root analysis: one make, one
// win test and one recursive call per move, exactly in the order the rules describe. It is the
// yardstick for the library's engine, which must agree with it node for node.

#include "engine/analysis_log.h"
#include "game/game_state.h"

#include <vector>

namespace plain {

int32_t Search(GameState& state, int32_t depth, int32_t alpha, int32_t beta, int32_t side);

// The root analysis; returns NodeCount after each pass.
std::vector<int32_t> AnalyseRoot(GameState& state, bool play, AnalysisLog& log);

} // namespace plain
