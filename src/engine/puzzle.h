#pragma once

// Puzzles made from the solved game: a position in play where the side to move wins in exactly N
// plies and only one cell wins that fast, reached by a short legal game. A move that wins more
// slowly is no second solution.

#include "engine/solver.h"
#include "game/game_state.h"
#include "game/game_text.h"
#include "game/random_source.h"

#include <vector>

namespace morvanel {

// One puzzle: the game that leads to its position, the length of the win and its solved line.
struct Puzzle {
    // From the empty board while fewer than six coins are down, else from a six-coin start with
    // coin 1 to play, then as few moves as reach the position; no move completes a figure.
    GameDescription game;
    // The side to move at the game's end wins in exactly this many plies (an odd number), and
    // exactly one cell wins that fast.
    int plies = 0;
    // The solved line, `plies` cells: the puzzle side's fastest win at each of its moves, the
    // other side's longest defence at each of its own, the last cell completing the puzzle
    // side's figure; the lowest cell on a tie, as BestLine plays.
    std::vector<int> solution;
};

// The lengths that the rule set has puzzles of, ascending: odd numbers from 1, not always every
// one of them (the ordered rules have none that wins in 43). The first call of a rule set solves
// it and lists its puzzles, in a few tens of milliseconds; later calls look them up.
std::vector<int> PuzzleLengths(bool ordered);

// The longest win that a puzzle of the rule set has.
int LongestPuzzle(bool ordered);

// How many different puzzles (different positions) of `plies` the rule set has; 0 for a length
// it has none of.
int PuzzleCount(bool ordered, int plies);

// The length of a run's next puzzle after one of `plies`: after a solved one the next longer
// length that has puzzles, or the longest; after a failed one the next shorter, or 1.
int NextPuzzleLength(bool ordered, int plies, bool solved);

// `count` different puzzles that win in `plies`, each drawn uniformly from those not drawn yet;
// the first is the one MakePuzzle draws from the same random state. Requires 1 <= count <=
// PuzzleCount(ordered, plies).
std::vector<Puzzle> MakePuzzles(bool ordered, int plies, int count, RandomSource& random);

// One puzzle that wins in `plies`, drawn uniformly; one draw from `random`. Requires
// PuzzleCount(ordered, plies) > 0.
Puzzle MakePuzzle(bool ordered, int plies, RandomSource& random);

// The puzzle's game played out on `state` as BuildGame plays it: the rule set, the record from
// the game's start and the puzzle's position at its end; the other options stay.
GameState SetUpPuzzle(const Puzzle& puzzle, const GameState& state);

// What a move of the puzzle side does to the puzzle.
struct PuzzleMove {
    enum class Result {
        Solved,  // it completes the figure, the fastest win
        OnTrack, // it keeps the fastest win; the puzzle goes on after the defence
        Failed,  // it wins more slowly, draws or loses
    };
    Result result = Result::Failed;
    Verdict played;   // the verdict of the cell played
    Verdict needed;   // the position's value: the win in the plies left
    int fastest = -1; // the lowest cell that wins in needed.plies
};

// Judges the move onto the empty `cell` of a position in play whose side to move wins, under the
// rule set that OrderedCoins selects. The computer's defence in a puzzle is PerfectMove.
PuzzleMove JudgePuzzleMove(const GameState& state, int cell);

} // namespace morvanel
