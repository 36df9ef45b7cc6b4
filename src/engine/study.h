#pragma once

// Studying the solved game: the verdicts as marks and words, the line that perfect play follows
// from a position, and the review of the moves in the record.

#include "engine/solver.h"
#include "game/game_state.h"

#include <array>
#include <string>
#include <vector>

namespace morvanel {

// The cell that perfect play picks in a position in play: the best verdict (the shortest win, the
// longest loss), the lowest such cell on a tie. The rule set and the requirements are those of
// SolvedCells.
int PerfectMove(const GameState& state);

// How many plies the line of a drawn position shows.
inline constexpr int DrawnLinePlies = 12;

// The moves of perfect play from a position and their result for the side to move there.
struct PerfectLine {
    std::vector<int> cells;
    Verdict result;
};

// The line that perfect play follows from a position in play: at every ply the side to move plays
// the cell of its best verdict (the shortest win, the longest loss), the lowest such cell on a
// tie. A win or loss at ply N has N moves, the last completing the winner's figure; a draw has
// the first DrawnLinePlies moves of a line that keeps it. The rule set is the one OrderedCoins
// selects; like SolvedCells, the position may be one that it would have ended. Requires a game
// in play.
PerfectLine BestLine(const GameState& state);

// A move of the record that left its mover worse off than its best cell would have.
struct FlawedMove {
    int32_t moveNo; // the MoveNo at which it was played
    int cell;
    Verdict best;   // the best verdict on offer before the move
    Verdict played; // the verdict of the cell played
    bool mistake;   // a worse outcome; otherwise the same one won more slowly or lost sooner
};

// The review of the moves from the record's first position to the position shown, by the
// verdicts of the rule set now selected. Past the 1000th move only the recorded moves are
// reviewed.
struct GameReview {
    std::vector<FlawedMove> flaws; // in the order of play
    std::array<int, 2> mistakes{}; // [0] Blue's, [1] Red's
    std::array<int, 2> inaccuracies{};
    int32_t lastMove = 0; // the move before the position shown
};

// Reviews the record up to the position shown: one SolvedCells a move, no search.
GameReview ReviewGame(const GameState& state);

} // namespace morvanel
