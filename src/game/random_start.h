#pragma once

#include "game_state.h"
#include "random_source.h"

namespace morvanel {

// The state half of "Random": a new game with coins 1 to 6 on six different random cells, drawn
// again until neither side holds a winning figure under the active rule set. Coin 1 is to play
// next and the record starts at this position.
void PlaceRandomStart(GameState& state, RandomSource& random);

} // namespace morvanel
