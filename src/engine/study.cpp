#include "study.h"

#include "game/game_text.h"
#include "game/moves.h"
#include "game/record.h"

#include <algorithm>
#include <cassert>

namespace morvanel {

namespace {

// The lowest empty cell whose verdict no other cell's beats.
int BestCell(const std::array<std::optional<Verdict>, CellCount>& cells) {
    int best = -1;
    for (int cell = 0; cell < CellCount; ++cell)
        if (cells[size_t(cell)] && (best < 0 || Better(*cells[size_t(cell)], *cells[size_t(best)])))
            best = cell;
    assert(best >= 0); // a position always has at least three empty cells
    return best;
}

} // namespace

int PerfectMove(const GameState& state) {
    return BestCell(SolvedCells(state));
}

PerfectLine BestLine(const GameState& state) {
    assert(!state.GameOver);
    PerfectLine line;
    line.result = SolvedValue(state);
    GameState probe = state;
    const int plies =
        line.result.outcome == Verdict::Outcome::Draw ? DrawnLinePlies : line.result.plies;
    for (int ply = 1; ply <= plies; ++ply) {
        const int cell = PerfectMove(probe);
        line.cells.push_back(cell);
        // Only the last move of a won or lost line completes a figure.
        [[maybe_unused]] const bool won = PlayMove(probe, cell);
        assert(won == (ply == line.result.plies));
    }
    return line;
}

GameReview ReviewGame(const GameState& state) {
    GameReview review;
    review.lastMove = state.MoveNo - 1;
    const int32_t end = std::min(state.MoveNo, HistorySize + 1);
    // The record's moves replayed from its start; stepping never asks whether a move was legal
    // under the rules now selected, so a record from before a change of rules replays too.
    for (GameState probe = RecordStart(state); probe.MoveNo < end; StepForward(probe)) {
        const auto cells = SolvedCells(probe);
        const int cell = state.History[probe.MoveNo].To;
        const Verdict best = *cells[size_t(BestCell(cells))];
        const Verdict played = *cells[size_t(cell)];
        if (played == best) continue;
        const bool mistake = played.outcome != best.outcome;
        const size_t side = probe.SideToMove == Blue ? 0 : 1;
        (mistake ? review.mistakes : review.inaccuracies)[side] += 1;
        review.flaws.push_back({probe.MoveNo, cell, best, played, mistake});
    }
    return review;
}

} // namespace morvanel
