#pragma once

#include "game_state.h"

namespace morvanel {

// Stepping through the move record. The guards say whether a button may step at all; the
// steps themselves never change the record or LineEnd and never announce anything.

// "<" and "«" may step while 1 < MoveNo <= 1001 (beyond that the moves were not recorded).
inline bool CanStepBack(const GameState& state) {
    return state.MoveNo > 1 && state.MoveNo <= HistorySize + 1;
}

// ">" and "»" may step while the position lies inside the recorded line.
inline bool CanStepForward(const GameState& state) {
    return state.MoveNo < state.LineEnd && state.MoveNo <= HistorySize;
}

// Takes back the move recorded before MoveNo. Requires CanStepBack.
void StepBack(GameState& state);

// Replays the move recorded at MoveNo; arriving at the end of the line re-tests the mover's win
// under the rule set active now and stores the result in GameOver. Requires CanStepForward.
void StepForward(GameState& state);

// The state half of "<" (toStart false) and "«" (toStart true): leaving the end of the line
// clears GameOver, then one step back or back to MoveNo 1. Requires CanStepBack.
void RecordBack(GameState& state, bool toStart);

// The state half of ">" (toEnd false) and "»" (toEnd true). Requires CanStepForward.
void RecordForward(GameState& state, bool toEnd);

} // namespace morvanel
