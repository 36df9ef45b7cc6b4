#pragma once

// A straightforward solve of every position of one rule set: each position is a GameState, its
// moves are made with PlaceCoin and tested with CheckWin, the positions are found again in a
// map, and every value is recomputed from the values of the successors, round after round, until
// a round changes nothing. It is the yardstick for the library's solver.

#include "engine/solver.h"
#include "game/game_state.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace morvanel {

namespace plain {

class PlainSolution {
public:
    explicit PlainSolution(bool ordered);

    // Nothing for a position that is over; otherwise its value for the side to move.
    std::optional<Verdict> ValueOf(const GameState& state) const;

    // The positions reached from the empty board, counted as SummariseSolution counts them.
    SolveSummary Summary() const;

    int32_t PositionCount() const { return int32_t(keys_.size()); }

private:
    struct Move {
        int32_t child;
        bool wins; // the move completes the mover's figure
    };

    int32_t IdOf(const GameState& state) const;

    std::vector<uint32_t> keys_;
    std::unordered_map<uint32_t, int32_t> ids_;
    std::vector<bool> over_;
    std::vector<int32_t> firstMove_; // the moves of position i are firstMove_[i]..firstMove_[i+1]
    std::vector<Move> moves_;
    std::vector<int> values_; // a win at ply N is N, a loss at ply N is -N, a draw 0
};

} // namespace plain

} // namespace morvanel
