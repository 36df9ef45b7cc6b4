/*
 * Deals the coins onto different random cells and redeals the whole board while either side holds
 * a figure.
 */
#include "random_start.h"

#include "moves.h"
#include "win.h"

#include <string>

namespace morvanel {

void PlaceRandomStart(GameState& state, RandomSource& random) {
    for (;;) {
        NewGame(state);
        std::string pool = "012345678";
        int32_t side = Blue;
        for (int coin = 1; coin <= CoinCount; ++coin) {
            const int r = random.Below(10 - coin);
            const int cell = pool[r] - '0';
            pool.erase(size_t(r), 1);
            // Written without PlaceCoin, so NextCoin and MoveNo both stay at 1 as NewGame set
            // them.
            BoardAt(state, cell) = side;
            state.CoinPos[coin] = cell;
            side = -side;
        }
        if (!CheckWin(state, Blue) && !CheckWin(state, Red)) return;
    }
}

} // namespace morvanel
