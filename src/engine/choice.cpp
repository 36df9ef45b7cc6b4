/*
 * Turns a root analysis into the computer's move: CollectCandidates filters the scored cells
 * against the value of BestScore, PickCandidate draws one of those left, and MoveLine puts the
 * chosen cell into words.
 */
#include "choice.h"

namespace morvanel {

namespace {

int Sign(int32_t x) {
    return (x > 0) - (x < 0);
}

} // namespace

int32_t BestScore(const RootAnalysis& analysis) {
    // The start value is the mark of an occupied cell, so such cells never raise the maximum.
    int32_t best = -(WinScore + 1);
    for (const int32_t score : analysis.RootEval)
        if (score > best) best = score;
    return best;
}

Candidates CollectCandidates(const RootAnalysis& analysis, bool bestMove) {
    const int32_t occupied = -(WinScore + 1);
    const int32_t best = BestScore(analysis);
    Candidates candidates;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int32_t x = analysis.RootEval[cell];
        if (x == occupied) continue;
        bool passes;
        // Without bestMove, a best score of 8 - WinScore lets a cell at 6 - WinScore pass but not
        // one at 4 - WinScore; when the best is itself 4 - WinScore, only cells equal to it pass.
        if (bestMove)
            passes = x == best;
        else if (best >= 0)
            passes = Sign(x) == Sign(best);
        else
            passes = x == best || x >= 6 - WinScore;
        if (passes) candidates.cells[candidates.count++] = cell;
    }
    return candidates;
}

int PickCandidate(const Candidates& candidates, RandomSource& random) {
    return candidates.cells[random.Below(candidates.count)];
}

std::string MoveLine(const GameState& state, int cell) {
    return std::to_string(state.MoveNo) + ". Move=" + CellName(cell);
}

std::string MoveLine(const GameState& state, int cell, const RootAnalysis& analysis) {
    return MoveLine(state, cell) + "   Value=" + std::to_string(analysis.RootEval[cell]) +
           "   Nodes=" + std::to_string(analysis.NodeCount);
}

} // namespace morvanel
