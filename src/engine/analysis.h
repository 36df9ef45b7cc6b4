#pragma once

#include "game/game_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace morvanel {

// What a root analysis reports while it runs, in this order for every pass: each cell reached,
// each cell scored, then the end of the pass. Every report is optional; none may change the
// state.
class AnalysisObserver {
public:
    virtual ~AnalysisObserver() = default;
    // Pass `pass` comes to the k-th cell of the visiting order (1..9), whether it searches the
    // cell or not.
    virtual void CellReached(int /*pass*/, int /*k*/) {}
    // Pass `pass` searched `cell` and gave it `score`.
    virtual void CellScored(int /*pass*/, int /*cell*/, int32_t /*score*/) {}
    // Pass `pass` is over, with `nodeCount` positions examined so far.
    virtual void PassFinished(int /*pass*/, int32_t /*nodeCount*/) {}
};

// What a root analysis gives: every cell's score for SideToMove (-(WinScore + 1) on occupied
// cells), the positions it examined and the last pass it made.
struct RootAnalysis {
    std::array<int32_t, CellCount> RootEval{};
    int32_t NodeCount = 0;
    int32_t DepthLimit = 0;
};

// The first half of the computer's thinking: every empty cell's score for SideToMove by
// deepening passes 1..level, each pass searching again only the cells still at 0; the position
// is unchanged. Stops early once no cell is undecided, or, when `play` is set, once a winning
// cell is known. Tells `observer` how it goes.
//
// With `threads` above 1 the cells are searched on that many threads at once, the caller's
// among them, each on its own copy of the position; the results, the counts and everything
// the observer hears, in its order, are those of one thread, and the observer is told on the
// calling thread only. The caller waits until the analysis is over, as with one thread.
RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play,
                         AnalysisObserver& observer, int threads);
// The same, whose searches of pass `shareFrom` and deeper (3 at the least) let a thread that has
// nothing else to do search some of the replies to the cell's move: for tests and measurements.
// The analysis above shares from this pass:
inline constexpr int32_t DefaultShareFrom = 12;
RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play,
                         AnalysisObserver& observer, int threads, int32_t shareFrom);
// On every processor of the machine.
RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play,
                         AnalysisObserver& observer);
RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play);

// The threads that an analysis uses unless told otherwise: one per processor of the machine.
int DefaultAnalysisThreads();

// The trace line of a searched cell, as the log shows it with "Display Log" on:
// "Depth 3   Move b2   Eval -98".
std::string TraceLine(int pass, int cell, int32_t score);

} // namespace morvanel
