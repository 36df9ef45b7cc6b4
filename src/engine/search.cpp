// The search works on a compact copy of the position: one mask of places per side, the cells
// numbered in visiting order (figures.h) so that walking the set bits from the lowest up visits
// the cells in the order 2,1,0,5,4,3,8,7,6. It examines exactly the positions that the plain
// make-move/win-test/recurse search examines, in the same order, with the same window and the
// same cut-offs, and counts each of them; what changes is how each one is examined:
//
// - The cells where a side would win with its next coin are read off the figure tables, filled
//   from CheckWin itself; a move wins exactly when its target is one of them, because the win test
//   reads only the mover's coins after the move.
// - The opponent's coins do not move while a side moves, so the cells where the opponent's
//   reply would win are the same for every move of a node; each node receives its own winning
//   cells from its parent and looks up only those of its replies' replies.
// - A position at the ply limit is valued without making any move: the plain search would try
//   its cells in order, score each non-winning one 0 (its replies lie beyond the limit), and
//   stop at the first winning cell or at the first 0 that reaches beta. A position one ply
//   above the limit is valued in one step too: when no reply can win at all, and under the free
//   rules always, from the masks of the moves that score 0 and of those that lose.
// - The two plies above the limit are valued in place from the cells each move leaves empty.
//   A move three plies above the limit is not made either: the node below it reads only the
//   cells that the move leaves empty and its own side's coins, which the move does not touch.
//   So the deepest four plies make no move on the position at all. Higher up, each distance
//   from the limit has its own copy of the node function, chosen at compile time.
// - Each coin's place is kept as a mask beside its number, which only the ordered rules read;
//   the count of a mask's places comes from a table.
// - The coin to move is a constant of each node function (the coins move in a fixed cycle), so
//   its side, its reply and its table rows are known at compile time.
//
// A search that may be called off looks at its signal only in nodes far enough above the limit
// that the look costs nothing beside their subtrees, and near enough that it comes soon.

#include "search.h"

#include "figures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <limits>

namespace morvanel {

namespace {

constexpr int MaxPliesAbove = 20; // the furthest a node may lie above the ply limit
constexpr int CallOffAbove = 6;   // the nodes that look whether the search is called off
// A node this near the limit or nearer is compiled into its parent's function, with everything
// below it: in WebAssembly a call costs more than such a node (its engines keep no register
// across a call), and clang would not inline these on its own.
constexpr int InlinedAbove = 3;
// In WebAssembly the nodes this many plies above the limit or more share one function for each
// coin, which learns how far it is from the limit as it runs: every search deeper than six plies
// goes through the same few functions, so that a browser's engine, which compiles a function at
// its best only once it has run it a while, soon has them all at their best, and the module is
// smaller by a sixth. Natively each distance has a function of its own (FarAbove lies beyond
// the furthest), which the compiler merges into chains: 3 % faster than the shared ones.
#ifdef __EMSCRIPTEN__
constexpr int FarAbove = InlinedAbove + 3;
#else
constexpr int FarAbove = MaxPliesAbove + 1;
#endif
static_assert(FarAbove >= CallOffAbove, "every node of the shared function looks for a call-off");

// The signal of a search that nobody calls off.
const std::atomic<int32_t> NeverCalledOff{std::numeric_limits<int32_t>::max()};

// What the search needs to know of a coin: the side that plays it (0 for Blue's odd coins, 1 for
// Red's even ones), the coin that replies to it, the side's coin after that, and the weight of
// its digit in its side's code.
struct CoinInfo {
    int side, reply, again, weight;
};
constexpr CoinInfo Coins[CoinCount + 1] = {
    {0, 0, 0, 0},
    {0, 2, 3, FigureWeight[RoleOf(1)]},
    {1, 3, 4, FigureWeight[RoleOf(2)]},
    {0, 4, 5, FigureWeight[RoleOf(3)]},
    {1, 5, 6, FigureWeight[RoleOf(4)]},
    {0, 6, 1, FigureWeight[RoleOf(5)]},
    {1, 1, 2, FigureWeight[RoleOf(6)]},
};

// The number of places in a mask.
constexpr auto PlaceCounts = [] {
    std::array<uint8_t, AllPlaces + 1> counts{};
    for (uint32_t mask = 0; mask <= AllPlaces; ++mask)
        counts[mask] = uint8_t(std::popcount(mask));
    return counts;
}();

constexpr int SideOfCoin(int coin) {
    return Coins[coin].side;
}

template <bool Ordered> class FastSearch {
public:
    FastSearch(const GameState& state, int32_t limit, const std::atomic<int32_t>& deepestPass)
        : tables_(Figures()), deepestPass_(deepestPass), limit_(limit) {
        for (int coin = 1; coin <= CoinCount; ++coin) {
            const int cell = state.CoinPos[coin];
            coinAt_[coin] = cell == -1 ? OffBoard : PlaceOfCell(cell);
            coinMask_[coin] = MaskOf(coinAt_[coin]);
            own_[SideOfCoin(coin)] |= coinMask_[coin];
        }
        for (int side = 0; side < 2; ++side)
            code_[side] = FigureCode(coinAt_[1 + side], coinAt_[3 + side], coinAt_[5 + side]);
    }

    int64_t nodes() const { return nodes_; }

    // The plain search's node for the side playing `coin` at ply `depth`, with its subtree.
    // Each coin's is a function of its own, called through a table so that no optimizer puts
    // them all into one: a browser's engine would compile that large function at its best in
    // one long piece of work, in the middle of a search, once it had run it a while.
    int32_t Root(int depth, int32_t alpha, int32_t beta, int coin) {
        using RootFunction = int32_t (FastSearch::*)(int, int32_t, int32_t);
        static constexpr RootFunction roots[CoinCount + 1] = {
            nullptr,
            &FastSearch::Root<1>,
            &FastSearch::Root<2>,
            &FastSearch::Root<3>,
            &FastSearch::Root<4>,
            &FastSearch::Root<5>,
            &FastSearch::Root<6>,
        };
        assert(coin >= 1 && coin <= CoinCount);
        return (this->*roots[coin])(depth, alpha, beta);
    }

private:
    template <int Coin> int32_t Root(int depth, int32_t alpha, int32_t beta) {
        ++nodes_;
        constexpr int side = Coins[Coin].side;
        const uint32_t moverCells = WinningCells<Coin>(own_[side], code_[side]);
        const uint32_t replyCells =
            WinningCells<Coins[Coin].reply>(own_[1 - side], code_[1 - side]);
        const Mover m = MoverOf<Coin>(moverCells, EmptyPlaces());
        switch (limit_ - depth) {
        case 0:
            return LeafValue(m.wins, m.empty, beta, depth);
        case 1:
            return AboveLimit(depth, alpha, beta, m.wins, m.empty, m.fromMask, replyCells);
        case 2:
            return TwoAboveLimit<Coin>(depth, alpha, beta, moverCells, replyCells, m.empty);
        default:
            return DeepNode<std::min(FarAbove, MaxPliesAbove), Coin>(depth, alpha, beta, moverCells,
                                                                     replyCells);
        }
    }

    // Finds the node function for a node `Above` or fewer plies above the limit (`FarAbove`
    // or more when `Above` is `FarAbove`).
    template <int Above, int Coin>
    int32_t DeepNode(int depth, int32_t alpha, int32_t beta, uint32_t moverCells,
                     uint32_t replyCells) {
        if constexpr (Above > 3) {
            if (limit_ - depth < Above)
                return DeepNode<Above - 1, Coin>(depth, alpha, beta, moverCells, replyCells);
        }
        return Node<Above, Coin>(depth, alpha, beta, moverCells, replyCells);
    }

    // What all the moves of a node's coin have in common.
    struct Mover {
        int from;          // where the coin stands (OffBoard before it is played)
        uint32_t fromMask; // that cell, which the move empties
        uint32_t kept;     // the side's other coins
        int codeBase;      // the side's code without this coin
        uint32_t empty;    // the cells the coin may move to
        uint32_t wins;     // those where it completes a winning figure
    };

    uint32_t EmptyPlaces() const { return ~(own_[0] | own_[1]) & AllPlaces; }

    // The mover `Coin` where `empty` are the empty cells, which the side's own coins and the
    // coin's place agree with, whatever the other side's coins say.
    template <int Coin> Mover MoverOf(uint32_t moverCells, uint32_t empty) const {
        constexpr CoinInfo info = Coins[Coin];
        Mover m;
        m.from = coinAt_[Coin];
        m.fromMask = coinMask_[Coin];
        m.kept = own_[info.side] & ~m.fromMask;
        m.codeBase = code_[info.side] - m.from * info.weight;
        m.empty = empty;
        m.wins = moverCells & m.empty;
        return m;
    }

    // The cells where the side of `Coin` would win with its next coin once `Coin` stands on
    // `to` (whose mask is `target`).
    template <int Coin> uint32_t AgainCells(const Mover& m, uint32_t target, int to) const {
        constexpr CoinInfo info = Coins[Coin];
        return WinningCells<info.again>(m.kept | target, m.codeBase + to * info.weight);
    }

    // A node `Above` (three or more) plies above the limit, or `FarAbove` or more when `Above`
    // is `FarAbove`, already counted, where `Coin` is to move. `moverCells` are the cells where
    // the side to move wins with it, `replyCells` those where the opponent's next coin would
    // win; the latter become the child's own.
    template <int Above, int Coin>
    int32_t Node(int depth, int32_t alpha, int32_t beta, uint32_t moverCells, uint32_t replyCells) {
        return InlinedNode<Above, Coin>(depth, alpha, beta, moverCells, replyCells);
    }
    // The same node, compiled into the function that calls it.
    template <int Above, int Coin>
    [[gnu::always_inline]] int32_t InlinedNode(int depth, int32_t alpha, int32_t beta,
                                               uint32_t moverCells, uint32_t replyCells) {
        if constexpr (Above >= CallOffAbove)
            if (deepestPass_.load(std::memory_order_relaxed) < limit_) throw SearchCalledOff();
        constexpr CoinInfo info = Coins[Coin];
        const Mover m = MoverOf<Coin>(moverCells, EmptyPlaces());
        int32_t best = -(WinScore + 1);
        for (uint32_t rest = m.empty; rest; rest &= rest - 1) {
            const uint32_t target = rest & (0u - rest);
            if (target & m.wins) return WinScore - depth;
            const int to = std::countr_zero(target);
            const uint32_t againCells = AgainCells<Coin>(m, target, to);
            ++nodes_;
            int32_t score;
            if constexpr (Above == 3) {
                // The reply's node reads of this side's coins only the cells they leave empty.
                score = -TwoAboveLimit<info.reply>(depth + 1, -beta, -alpha, replyCells, againCells,
                                                   (m.empty & ~target) | m.fromMask);
            } else {
                own_[info.side] = m.kept | target;
                coinMask_[Coin] = target;
                if constexpr (Ordered) {
                    coinAt_[Coin] = to;
                    code_[info.side] = m.codeBase + to * info.weight;
                }
                if constexpr (Above - 1 <= InlinedAbove)
                    score = -InlinedNode<Above - 1, info.reply>(depth + 1, -beta, -alpha,
                                                                replyCells, againCells);
                else if constexpr (Above < FarAbove)
                    score = -Node<Above - 1, info.reply>(depth + 1, -beta, -alpha, replyCells,
                                                         againCells);
                else if (limit_ - depth > FarAbove)
                    score = -Node<FarAbove, info.reply>(depth + 1, -beta, -alpha, replyCells,
                                                        againCells);
                else
                    score = -Node<FarAbove - 1, info.reply>(depth + 1, -beta, -alpha, replyCells,
                                                            againCells);
                own_[info.side] = m.kept | m.fromMask;
                coinMask_[Coin] = m.fromMask;
                if constexpr (Ordered) {
                    coinAt_[Coin] = m.from;
                    code_[info.side] = m.codeBase + m.from * info.weight;
                }
            }
            if (score > best) best = score;
            if (score >= beta) return score;
            if (score > alpha) alpha = score;
        }
        return best;
    }

    // A node two plies above the limit, already counted, where `Coin` is to move and `empty`
    // are the empty cells: each reply is valued in place as a node one ply above the limit,
    // from the cells it finds empty and the cells where this side's next coin would win after
    // the move.
    template <int Coin>
    [[gnu::always_inline]] int32_t TwoAboveLimit(int depth, int32_t alpha, int32_t beta,
                                                 uint32_t moverCells, uint32_t replyCells,
                                                 uint32_t empty) {
        const Mover m = MoverOf<Coin>(moverCells, empty);
        const uint32_t replyFromMask = coinMask_[Coins[Coin].reply];
        int32_t best = -(WinScore + 1);
        for (uint32_t rest = m.empty; rest; rest &= rest - 1) {
            const uint32_t target = rest & (0u - rest);
            if (target & m.wins) return WinScore - depth;
            const uint32_t againCells = AgainCells<Coin>(m, target, std::countr_zero(target));
            ++nodes_;
            const uint32_t replyEmpty = (m.empty & ~target) | m.fromMask;
            const int32_t score = -AboveLimit(depth + 1, -beta, -alpha, replyCells & replyEmpty,
                                              replyEmpty, replyFromMask, againCells);
            if (score > best) best = score;
            if (score >= beta) return score;
            if (score > alpha) alpha = score;
        }
        return best;
    }

    // A node one ply above the limit, already counted, whose winning cells are `wins`: its
    // replies lie at the limit and are each counted and valued from the cells they find empty.
    // Under the free rules a reply can win after most of these moves, and which one it is, and
    // what it scores, changes from node to node; their moves are valued at once from a few
    // masks, which the processor need not foresee. Under the ordered rules most of these nodes
    // end with their first move or have no reply that wins, and trying the moves in turn
    // costs less.
    [[gnu::always_inline]] int32_t AboveLimit(int depth, int32_t alpha, int32_t beta, uint32_t wins,
                                              uint32_t empty, uint32_t fromMask,
                                              uint32_t replyCells) {
        if constexpr (Ordered)
            return AboveLimitInTurn(depth, alpha, beta, wins, empty, fromMask, replyCells);
        else
            return AboveLimitAtOnce(depth, alpha, beta, wins, empty, fromMask, replyCells);
    }

    [[gnu::always_inline]] int32_t AboveLimitInTurn(int depth, int32_t alpha, int32_t beta,
                                                    uint32_t wins, uint32_t empty,
                                                    uint32_t fromMask, uint32_t replyCells) {
        if ((replyCells & (empty | fromMask)) == 0) {
            // No reply can win: every move before the first winning cell scores 0, and the
            // first of them already cuts off when beta is 0 or less.
            const uint32_t before = wins ? empty & ((wins & (0u - wins)) - 1) : empty;
            if (before == 0) return WinScore - depth;
            if (beta <= 0) {
                ++nodes_;
                return 0;
            }
            nodes_ += PlaceCounts[before];
            return wins ? WinScore - depth : 0;
        }
        int32_t best = -(WinScore + 1);
        for (uint32_t rest = empty; rest; rest &= rest - 1) {
            const uint32_t target = rest & (0u - rest);
            if (target & wins) return WinScore - depth;
            ++nodes_;
            const uint32_t replyEmpty = (empty & ~target) | fromMask;
            const int32_t score =
                -LeafValue(replyCells & replyEmpty, replyEmpty, -alpha, depth + 1);
            if (score > best) best = score;
            if (score >= beta) return score;
            if (score > alpha) alpha = score;
        }
        return best;
    }

    // The plain search tries the moves before the first winning cell in order; each scores 0
    // or the loss at the next ply, alpha only rises, and a move cuts off once its score
    // reaches beta. Which move scores what follows from the masks:
    // - a move after which the reply has no winning cell scores 0 (`safe`);
    // - a move whose reply wins on the first cell it tries loses whatever the window (`lost`);
    // - after any other move the reply wins only where its beta, -alpha, lies above 0: the
    //   move loses while alpha is below 0, that is before the first move that scored 0.
    [[gnu::always_inline]] int32_t AboveLimitAtOnce(int depth, int32_t alpha, int32_t beta,
                                                    uint32_t wins, uint32_t empty,
                                                    uint32_t fromMask, uint32_t replyCells) {
        // The moves before the first winning cell: none when the first cell wins, which needs no
        // branch of its own, as the masks below are empty then and no move is counted.
        const uint32_t before = empty & ((wins & (0u - wins)) - 1);
        const int32_t win = WinScore - depth;
        const int32_t loss = 1 - win;
        // A reply finds `open` empty but for its target: the first cell it tries is the first
        // of `open`, or the second after the move onto the first.
        const uint32_t open = empty | fromMask;
        const uint32_t first = open & (0u - open);
        const uint32_t second = (open ^ first) & (0u - (open ^ first));
        const uint32_t threats = replyCells & open;
        const uint32_t safe =
            (threats & (threats - 1)) == 0 ? before & (threats ? threats : before) : 0;
        const uint32_t lost = ((replyCells & first) ? before & ~first : 0) |
                              ((replyCells & second) ? before & first : 0);
        uint32_t zeros = before & ~lost;                     // the moves that score 0
        if (alpha < 0) zeros &= ~((safe & (0u - safe)) - 1); // none before the first safe one
        if (beta <= loss) {
            // The first move cuts off, whatever it scores.
            const uint32_t firstMove = before & (0u - before);
            nodes_ += firstMove != 0;
            return firstMove == 0 ? win : zeros & firstMove ? 0 : loss;
        }
        if (beta <= 0 && zeros != 0) {
            // The first move that scores 0 cuts off.
            const uint32_t firstZero = zeros & (0u - zeros);
            nodes_ += PlaceCounts[before & ((firstZero << 1) - 1)];
            return 0;
        }
        nodes_ += PlaceCounts[before];
        return wins ? win : zeros ? 0 : loss;
    }

    // The value of a position at the ply limit with winning cells `wins`: the plain search
    // returns the win at the first winning cell, unless a non-winning cell comes first and its
    // 0 already reaches beta.
    int32_t LeafValue(uint32_t wins, uint32_t empty, int32_t beta, int depth) const {
        if (wins == 0) return 0;
        const uint32_t first = empty & (0u - empty);
        return (wins & first) || beta > 0 ? WinScore - depth : 0;
    }

    // The cells where the owner of `Coin`, whose coins are `own` (or `code`), completes a
    // winning figure by moving `Coin` from where it stands; occupied cells included.
    template <int Coin> uint32_t WinningCells(uint32_t own, int code) const {
        if constexpr (Ordered)
            return tables_.ordered[Coin][code];
        else
            return tables_.free[own & ~coinMask_[Coin]];
    }

    const FigureTables& tables_;
    const std::atomic<int32_t>& deepestPass_;
    const int limit_;
    uint32_t own_[2] = {0, 0};
    int code_[2] = {0, 0};
    int coinAt_[CoinCount + 1] = {};
    uint32_t coinMask_[CoinCount + 1] = {};
    int64_t nodes_ = 0;
};

template <bool Ordered>
int32_t RunSearch(const GameState& state, SearchWork& work, int32_t depth, int32_t alpha,
                  int32_t beta, const std::atomic<int32_t>& deepestPass) {
    FastSearch<Ordered> search(state, work.DepthLimit, deepestPass);
    const int32_t score = search.Root(depth, alpha, beta, state.NextCoin);
    work.NodeCount += int32_t(search.nodes());
    return score;
}

} // namespace

int32_t Search(const GameState& state, SearchWork& work, int32_t depth, int32_t alpha, int32_t beta,
               const std::atomic<int32_t>& deepestPass) {
    assert(depth >= 1 && alpha <= beta);
    assert(work.DepthLimit - depth <= MaxPliesAbove);
    if (depth > work.DepthLimit) return 0;
    return state.OrderedCoins ? RunSearch<true>(state, work, depth, alpha, beta, deepestPass)
                              : RunSearch<false>(state, work, depth, alpha, beta, deepestPass);
}

int32_t Search(const GameState& state, SearchWork& work, int32_t depth, int32_t alpha,
               int32_t beta) {
    return Search(state, work, depth, alpha, beta, NeverCalledOff);
}

} // namespace morvanel
