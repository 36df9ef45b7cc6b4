#include "search.h"

#include "game/moves.h"
#include "game/win.h"

int32_t Search(GameState& state, int32_t depth, int32_t alpha, int32_t beta, int32_t side) {
    if (depth > state.DepthLimit) return 0;
    state.NodeCount += 1;
    int32_t best = -(state.WinScore + 1);
    for (const int cell : SearchOrder) {
        if (BoardAt(state, cell) != 0) continue;
        BoardAt(state, cell) = side;
        const int from = state.CoinPos[state.NextCoin];
        PlaceCoin(state, from, cell);
        if (CheckWin(state, side)) {
            BoardAt(state, cell) = 0;
            TakeBackCoin(state, from, side);
            return state.WinScore - depth;
        }
        const int32_t score = -Search(state, depth + 1, -beta, -alpha, -side);
        if (score > best) best = score;
        BoardAt(state, cell) = 0;
        TakeBackCoin(state, from, side);
        if (score >= beta) return score;
        if (score > alpha) alpha = score;
    }
    return best;
}
