/*
 * Carries out a real move and the reset to an empty game; both leave LineEnd equal to MoveNo, so
 * nothing remains to step forward to.
 */
#include "moves.h"

#include "win.h"

namespace morvanel {

bool PlayMove(GameState& state, int cell) {
    assert(!state.GameOver);
    assert(cell >= 0 && cell < CellCount && BoardAt(state, cell) == 0);
    assert(state.SideToMove == CoinOwner(state.NextCoin));
    const int from = state.CoinPos[state.NextCoin];
    PlaceCoin(state, from, cell);
    // Past entry HistorySize the move still counts in MoveNo but leaves no entry.
    if (state.MoveNo <= HistorySize)
        state.History[state.MoveNo] = MoveEntry{int8_t(from), int8_t(cell)};
    state.MoveNo += 1;
    state.LineEnd = state.MoveNo;
    // SideToMove still names the mover here, so the test precedes the change of turn.
    const bool won = CheckWin(state, state.SideToMove);
    if (won) state.GameOver = true;
    state.SideToMove = -state.SideToMove;
    return won;
}

void NewGame(GameState& state) {
    state.NextCoin = 1;
    state.MoveNo = 1;
    state.LineEnd = 1;
    state.SideToMove = Blue;
    state.GameOver = false;
    for (auto& column : state.Board)
        column.fill(0);
    for (int coin = 1; coin <= CoinCount; ++coin)
        state.CoinPos[coin] = -1;
}

} // namespace morvanel
