#pragma once

#include "game_state.h"

namespace morvanel {

// Whether `side` has a winning figure under the rule set that OrderedCoins selects: any three
// of its coins in a line, or, with ordered coins, its middle coin in the middle of a line and
// its other two on the ends. Only reads the state.
inline bool CheckWin(const GameState& state, int32_t side) {
    if (!state.OrderedCoins) {
        const auto at = [&state, side](int cell) { return BoardAt(state, cell) == side; };
        // Every line runs through cell 4, 0 or 8, so one test dismisses each group of lines.
        if (at(4) && ((at(1) && at(7)) || (at(3) && at(5)) || (at(0) && at(8)) || (at(2) && at(6))))
            return true;
        if (at(0) && ((at(3) && at(6)) || (at(1) && at(2)))) return true;
        if (at(8) && ((at(2) && at(5)) || (at(6) && at(7)))) return true;
        return false;
    }

    const int firstCoin = side == Blue ? 1 : 2;
    const int third = state.CoinPos[firstCoin + 4];
    if (third == -1) return false;
    const int middle = state.CoinPos[firstCoin + 2];
    const int first = state.CoinPos[firstCoin];
    switch (middle) {
    case 1: // left column
        return first * 10 + third == 2 || first * 10 + third == 20;
    case 3: // top row
        return first * 10 + third == 6 || first * 10 + third == 60;
    case 4: // the four lines through the centre
        return first + third == 8;
    case 5: // bottom row
        return first * 10 + third == 28 || first * 10 + third == 82;
    case 7: // right column
        return first * 10 + third == 68 || first * 10 + third == 86;
    default: // a corner is the middle of no line
        return false;
    }
}

} // namespace morvanel
