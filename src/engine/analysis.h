#pragma once

#include "analysis_log.h"
#include "game/game_state.h"

#include <functional>

// Called after each deepening pass with its number and NodeCount so far.
using PassObserver = std::function<void(int pass, int32_t nodeCount)>;

// The first half of the computer's thinking: every empty cell's score for SideToMove by
// deepening passes 1..Level, each pass searching again only the cells still at 0. Leaves the
// scores in RootEval (-(WinScore + 1) on occupied cells), the total in NodeCount and the last
// pass in DepthLimit; the position is unchanged. Stops early once no cell is undecided, or,
// when `play` is set, once a winning cell is known. Writes the progress line "pass/k" (or,
// with ShowLog, one trace line per searched cell) to the log.
void AnalyseRoot(GameState& state, bool play, AnalysisLog& log,
                 const PassObserver& onPass = nullptr);
