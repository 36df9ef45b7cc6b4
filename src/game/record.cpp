/*
 * Walks the position along the recorded moves, undoing or replaying one entry at a time with
 * MoveNo as the cursor.
 */
#include "record.h"

#include "moves.h"
#include "win.h"

#include <cassert>

namespace morvanel {

void StepBack(GameState& state) {
    assert(CanStepBack(state));
    state.SideToMove = -state.SideToMove;
    // MoveNo names the next move to play, so it drops first to reach the entry of the last one
    // played.
    state.MoveNo -= 1;
    TakeBackCoin(state, state.History[state.MoveNo].From);
}

void StepForward(GameState& state) {
    assert(CanStepForward(state));
    const MoveEntry entry = state.History[state.MoveNo];
    PlaceCoin(state, entry.From, entry.To);
    state.MoveNo += 1;
    if (state.MoveNo == state.LineEnd) state.GameOver = CheckWin(state, state.SideToMove);
    state.SideToMove = -state.SideToMove;
}

void RecordBack(GameState& state, bool toStart) {
    assert(CanStepBack(state));
    // Tested before the loop, because StepBack lowers MoveNo away from LineEnd.
    if (state.MoveNo == state.LineEnd) state.GameOver = false;
    do {
        StepBack(state);
    } while (toStart && state.MoveNo > 1);
}

void RecordForward(GameState& state, bool toEnd) {
    assert(CanStepForward(state));
    do {
        StepForward(state);
    } while (toEnd && state.MoveNo < state.LineEnd);
}

} // namespace morvanel
