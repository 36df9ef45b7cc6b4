#include "choice.h"

namespace morvanel {

namespace {

int Sign(int32_t x) {
    return (x > 0) - (x < 0);
}

} // namespace

int32_t BestScore(const GameState& state) {
    int32_t best = -(state.WinScore + 1);
    for (const int32_t score : state.RootEval)
        if (score > best) best = score;
    return best;
}

int CollectCandidates(GameState& state) {
    const int32_t occupied = -(state.WinScore + 1);
    const int32_t best = BestScore(state);
    int count = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int32_t x = state.RootEval[cell];
        if (x == occupied) continue;
        bool passes;
        if (state.BestMove)
            passes = x == best;
        else if (best >= 0)
            passes = Sign(x) == Sign(best);
        else
            passes = x == best || x >= 6 - state.WinScore;
        if (passes) state.Candidates[count++] = cell;
    }
    return count;
}

int PickCandidate(const GameState& state, int count, RandomSource& random) {
    return state.Candidates[random.Below(count)];
}

std::string MoveLine(const GameState& state, int cell, bool withScore) {
    std::string line = std::to_string(state.MoveNo) + ". Move=" + CellName(cell);
    if (withScore)
        line += "   Value=" + std::to_string(state.RootEval[cell]) +
                "   Nodes=" + std::to_string(state.NodeCount);
    return line;
}

} // namespace morvanel
