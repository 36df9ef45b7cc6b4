#pragma once

#include "game_state.h"

#include <cassert>
#include <type_traits>

namespace morvanel {

// Moves the coin NextCoin from `from` (or from off the board, -1) to the empty cell `to`, board
// and CoinPos alike, and advances NextCoin.
inline void PlaceCoin(GameState& state, int from, int to) {
    assert(from == state.CoinPos[state.NextCoin]);
    assert(to >= 0 && to < CellCount && to != from && BoardAt(state, to) == 0);
    if (from != -1) BoardAt(state, from) = 0;
    BoardAt(state, to) = CoinOwner(state.NextCoin);
    state.CoinPos[state.NextCoin] = to;
    state.NextCoin = NextInCycle(state.NextCoin);
}

// The exact inverse of PlaceCoin for the coin played last: it goes back to `from` (or off the
// board), board and CoinPos alike.
inline void TakeBackCoin(GameState& state, int from) {
    assert(from >= -1 && from < CellCount);
    state.NextCoin = PreviousInCycle(state.NextCoin);
    BoardAt(state, state.CoinPos[state.NextCoin]) = 0;
    state.CoinPos[state.NextCoin] = from;
    if (from != -1) BoardAt(state, from) = CoinOwner(state.NextCoin);
}

// Makes the move of NextCoin onto the empty `cell` as the search makes it (the board and the
// coins only: no record, no win test, SideToMove unchanged), returns what `visit()` returns
// while the move stands, and takes the move back.
template <typename Visit> auto WithMove(GameState& state, int cell, Visit&& visit) {
    assert(cell >= 0 && cell < CellCount && BoardAt(state, cell) == 0);
    const int from = state.CoinPos[state.NextCoin];
    PlaceCoin(state, from, cell);
    const auto takeBack = [&] { TakeBackCoin(state, from); };
    if constexpr (std::is_void_v<std::invoke_result_t<Visit>>) {
        visit();
        takeBack();
    } else {
        auto result = visit();
        takeBack();
        return result;
    }
}

// Calls `visit(cell)` for each empty cell in cell order while NextCoin's move there stands on
// `state`, as WithMove makes it.
template <typename Visit> void ForEachMove(GameState& state, Visit&& visit) {
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(state, cell) == 0) WithMove(state, cell, [&] { visit(cell); });
}

// Plays NextCoin onto the empty cell as a real move: records it (up to entry 1000), ends the
// line there, tests the mover's win and passes the turn. True when the move won the game.
// Requires a game in play and an empty cell.
bool PlayMove(GameState& state, int cell);

// Empties the board and the record with Blue's coin 1 to play; the rule set stays.
void NewGame(GameState& state);

} // namespace morvanel
