#pragma once

#include "game/game_state.h"

#include <string>
#include <vector>

// One analysis of the benchmark: a position, its rule set, its mode and its level.
struct BenchPosition {
    std::string name;
    GameState state; // ready to analyse, Level set
    bool play;
};

// The fixed list that `morvanel-cli bench` analyses: the empty board at level 20 under both
// rule sets, the computer's opening moves, mid-game positions and random starts in both modes.
// Its total node count is the engine's signature.
std::vector<BenchPosition> BenchPositions();
