#include "analysis.h"

#include "game/moves.h"
#include "game/win.h"
#include "search.h"

void AnalyseRoot(GameState& state, bool play, AnalysisObserver& observer) {
    const int32_t occupied = -(state.WinScore + 1);
    state.NodeCount = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        state.RootEval[cell] = BoardAt(state, cell) != 0 ? occupied : 0;
    const int32_t side = state.SideToMove;
    bool winFound = false;

    for (int32_t pass = 1; pass <= state.Level; ++pass) {
        state.DepthLimit = pass;
        bool openFound = false;
        for (int k = 1; k <= CellCount; ++k) {
            const int cell = SearchOrder[k - 1];
            observer.CellReached(pass, k);
            if (state.RootEval[cell] != 0) continue;
            state.NodeCount += 1;
            const int32_t score = WithMove(state, cell, [&] {
                return CheckWin(state, side)
                           ? state.WinScore - 1
                           : -Search(state, 2, -state.WinScore, state.WinScore, -side);
            });
            observer.CellScored(pass, cell, score);
            state.RootEval[cell] = score;
            if (score == 0) openFound = true;
            if (score > 0) winFound = true;
        }
        observer.PassFinished(pass, state.NodeCount);
        if (!openFound || (play && winFound)) break;
    }
}

void AnalyseRoot(GameState& state, bool play) {
    AnalysisObserver quiet;
    AnalyseRoot(state, play, quiet);
}

std::string TraceLine(int pass, int cell, int32_t score) {
    return "Depth " + std::to_string(pass) + "   Move " + CellName(cell) + "   Eval " +
           std::to_string(score);
}
