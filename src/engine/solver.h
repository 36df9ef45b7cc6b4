#pragma once

#include "game/game_state.h"
#include "position_index.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvanel {

// What perfect play makes of a move or a position, for the side to move.
struct Verdict {
    enum class Outcome { Win, Draw, Loss };
    Outcome outcome = Outcome::Draw;
    int plies = 0; // the ply at which the figure is completed (own move = ply 1); 0 for a draw
};

bool operator==(const Verdict& a, const Verdict& b);

// Whether `a` is better than `b` for the side to move: a win beats a draw beats a loss, a
// shorter win is better, a longer loss is better.
bool Better(const Verdict& a, const Verdict& b);

// A verdict as the command line writes it: "win 13", "loss 12" or "draw".
std::string VerdictText(const Verdict& v);

// A verdict as a cell's mark: "W13", "D", "L12".
std::string VerdictMark(const Verdict& v);

// The value of every position of one rule set under perfect play, solved by retrograde analysis.
// The positions are those of position_index.h, by their PositionIndex; each takes one byte.
class SolutionTable {
public:
    // Solves the rule set afresh; the tables of the functions below are solved once per run.
    explicit SolutionTable(bool ordered);

    bool Ordered() const { return ordered_; }

    // The memory the table holds.
    size_t Bytes() const;

    // Whether the side that has just moved holds its winning figure: the game is over there.
    bool IsOver(int32_t index) const;

    // The value of a position that is not over, for the side to move.
    Verdict ValueAt(int32_t index) const;

    // The longest win and the longest loss among all positions.
    int LongestWin() const { return longestWin_; }
    int LongestLoss() const { return longestLoss_; }

private:
    bool ordered_;
    int longestWin_ = 0;
    int longestLoss_ = 0;
    std::vector<uint8_t> values_;
};

// The solved table of a rule set, computed on first use and kept for the rest of the run.
const SolutionTable& Solution(bool ordered);

// The verdict of playing NextCoin on each cell; nothing for an occupied cell. Requires a position
// of the game (coins 1..k on the board with coin k + 1 to move, or all six with any coin) in
// play; it may be one that the active rule set would have ended, after a change of the rules in
// mid-game. The rule set is the one OrderedCoins selects.
std::array<std::optional<Verdict>, CellCount> SolvedCells(const GameState& state);

// The verdict of the position's best cell, under the same requirements.
Verdict SolvedValue(const GameState& state);

// A set of cell verdicts grouped as the perfect-play line lists them: each distinct verdict,
// best first (wins by ascending ply, then the draws, then the losses by descending ply), with
// its cells in ascending cell number.
struct VerdictGroup {
    Verdict verdict;
    std::vector<int> cells;
};
std::vector<VerdictGroup> VerdictGroups(const std::array<std::optional<Verdict>, CellCount>& cells);

// The positions that legal play from the empty board reaches under one rule set.
struct SolveSummary {
    int64_t reachable = 0; // positions (coins' cells and coin to move), the ended ones included
    int64_t ended = 0;     // those in which the side that has just moved holds its figure
    int64_t wins = 0, losses = 0, draws = 0; // the rest, by their value for the side to move
    int longestWin = 0, longestLoss = 0;     // among the rest
};

SolveSummary SummariseSolution(bool ordered);

} // namespace morvanel
