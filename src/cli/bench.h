#pragma once

#include "game/game_state.h"

#include <string>
#include <vector>

namespace morvanel {

// One analysis of the benchmark: a position, its rule set, its mode and its level.
struct BenchPosition {
    std::string name;
    GameState state; // ready to analyse
    bool play;
    int32_t level;
};

// The fixed list that `morvanel-cli bench` analyses: the empty board at level 20 under both
// rule sets, the computer's opening moves, mid-game positions and random starts in both modes.
// Its total node count is the engine's signature.
std::vector<BenchPosition> BenchPositions();

// The computer's answers at level 20 (play mode) to the empty board and to each opening move,
// under both rule sets: what a player at the highest level waits for.
std::vector<BenchPosition> AnswerPositions();

// What the perfect-play marks of a position cost once its rule set is solved.
struct MarksTiming {
    int positions = 0;
    double mean = 0; // seconds
    double most = 0; // seconds: 99 % of the positions take no longer
};

// Solves both rule sets, then times SolvedCells, with which the window refreshes the marks after
// every move, on each position of a few long seeded games (random moves that do not win) under
// both rule sets.
MarksTiming TimePerfectPlayMarks();

// What a puzzle costs: listing a rule set's puzzles once, then making each.
struct PuzzleTiming {
    double listing = 0; // seconds: the puzzle lists of both rule sets, once they are solved
    int puzzles = 0;
    double mean = 0; // seconds
    double most = 0; // seconds: 99 % of the puzzles take no longer
};

// Solves both rule sets, times the listing of their puzzles, then times MakePuzzle and
// SetUpPuzzle, as the window sets a puzzle up, for twenty seeds of every length of both rule
// sets.
PuzzleTiming TimePuzzleMaking();

} // namespace morvanel
