/*
 * Scores the empty cells for the coin to move by a depth-limited negamax search with alpha-beta
 * cuts, deepening one ply per pass. AnalyseRoot makes each root move and leaves the replies to
 * Search, which calls itself with the window negated and swapped. Both change one GameState in
 * place, so each move is taken back before the next cell is tried. Work carries the depth limit
 * down and the node count and root scores back.
 */
#include "plain_engine.h"

#include "game/win.h"

#include <string>

namespace morvanel {

namespace plain {

namespace {

// The cells in the order a1, a2, a3, b1 ... c3 (cell 2 is a1, cell 0 is a3). The order decides
// which cuts happen, and so the node count.
const int Order[9] = {2, 1, 0, 5, 4, 3, 8, 7, 6};

// The two primitive updates as the rules state them: the caller writes the target cell before
// the move and clears it before the take-back.
void PlaceCoin(GameState& state, int from, int to) {
    if (from != -1) state.Board[from / 3][from % 3] = 0;
    state.CoinPos[state.NextCoin] = to;
    state.NextCoin = state.NextCoin % 6 + 1;
}

void TakeBackCoin(GameState& state, int from, int32_t side) {
    // Steps back one coin: 4 gives 8 % 6 + 1 = 3, and 1 wraps to 6. This must come first, as the
    // next line restores the coin it finds.
    state.NextCoin = (state.NextCoin + 4) % 6 + 1;
    state.CoinPos[state.NextCoin] = from;
    if (from != -1) state.Board[from / 3][from % 3] = side;
}

} // namespace

int32_t Search(GameState& state, Work& work, int32_t depth, int32_t alpha, int32_t beta,
               int32_t side) {
    // Past the limit a position is worth 0, as an undecided one is, and is not counted as a node.
    if (depth > work.DepthLimit) return 0;
    work.NodeCount = work.NodeCount + 1;
    int32_t best = -(work.WinScore + 1);
    for (int i = 0; i < 9; i++) {
        const int cell = Order[i];
        if (state.Board[cell / 3][cell % 3] != 0) continue;
        state.Board[cell / 3][cell % 3] = side;
        const int from = state.CoinPos[state.NextCoin];
        PlaceCoin(state, from, cell);
        if (CheckWin(state, side)) {
            state.Board[cell / 3][cell % 3] = 0;
            TakeBackCoin(state, from, side);
            // With WinScore 100 a win at ply 3 scores 97, so nearer wins score higher.
            return work.WinScore - depth;
        }
        const int32_t score = -Search(state, work, depth + 1, -beta, -alpha, -side);
        if (score > best) best = score;
        state.Board[cell / 3][cell % 3] = 0;
        TakeBackCoin(state, from, side);
        if (score >= beta) return score;
        if (score > alpha) alpha = score;
    }
    return best;
}

std::vector<int32_t> AnalyseRoot(GameState& state, Work& work, bool play, Log& log) {
    std::vector<int32_t> passes;
    work.NodeCount = 0;
    for (int cell = 0; cell < 9; cell++) {
        if (state.Board[cell / 3][cell % 3] != 0)
            work.RootEval[cell] = -(work.WinScore + 1);
        else
            work.RootEval[cell] = 0;
    }
    if (work.ShowLog && !log.IsEmpty()) log.AddLog("");
    const int from = state.CoinPos[state.NextCoin];
    bool winFound = false;
    for (int d = 1; d <= work.Level; d++) {
        work.DepthLimit = d;
        bool openFound = false;
        for (int k = 1; k <= 9; k++) {
            const int cell = Order[k - 1];
            if (!work.ShowLog) {
                log.ClearLog();
                log.AddLog(std::to_string(d) + "/" + std::to_string(k));
            }
            // Only cells still at 0 are searched deeper; wins, losses and occupied cells keep
            // their score from before.
            if (work.RootEval[cell] != 0) continue;
            work.NodeCount = work.NodeCount + 1;
            state.Board[cell / 3][cell % 3] = state.SideToMove;
            PlaceCoin(state, from, cell);
            int32_t score;
            if (CheckWin(state, state.SideToMove))
                score = work.WinScore - 1;
            else
                score = -Search(state, work, 2, -work.WinScore, work.WinScore, -state.SideToMove);
            state.Board[cell / 3][cell % 3] = 0;
            TakeBackCoin(state, from, state.SideToMove);
            if (work.ShowLog) {
                const std::string name = {char('a' + cell / 3), char('0' + 3 - cell % 3)};
                log.AddLog("Depth " + std::to_string(d) + "   Move " + name + "   Eval " +
                           std::to_string(score));
            }
            work.RootEval[cell] = score;
            if (score == 0) openFound = true;
            if (score > 0) winFound = true;
        }
        passes.push_back(work.NodeCount);
        // No cell is left at 0, so deeper passes would search nothing.
        if (!openFound) break;
        if (play && winFound) break;
    }
    return passes;
}

} // namespace plain

} // namespace morvanel
