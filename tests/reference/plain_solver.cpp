/*
 * Lists every placement of the coins under one rule set, links each position to its successors and
 * works out the values by repeated rounds over the whole list. The constructor does all of this in
 * order: keys and their index first, then the moves, which need the index to name their children,
 * then the values. ValueOf and Summary only read the finished tables, where a position's number in
 * keys_ also selects its entry in over_, firstMove_ and values_.
 */
#include "plain_solver.h"

#include "game/moves.h"
#include "game/win.h"

#include <algorithm>

namespace morvanel {

namespace plain {

namespace {

// The coins' cells (one more than CoinPos, 0 off the board) and the coin to move.
uint32_t KeyOf(const GameState& state) {
    // One hexadecimal digit each for the coin to move and then coins 1 to 6: coin 1 on cell 0 with
    // coin 2 to move is 0x2100000. The rule set is not part of the key.
    uint32_t key = uint32_t(state.NextCoin);
    for (int coin = 1; coin <= 6; coin++)
        key = key * 16 + uint32_t(state.CoinPos[coin] + 1);
    return key;
}

void SetPosition(GameState& state, uint32_t key) {
    for (auto& column : state.Board)
        column.fill(0);
    // The last coin packed sits in the lowest digit, so the coins are read from 6 down to 1 and
    // what remains is the coin to move.
    for (int coin = 6; coin >= 1; coin--) {
        state.CoinPos[coin] = int(key % 16) - 1;
        key /= 16;
        if (state.CoinPos[coin] != -1)
            state.Board[state.CoinPos[coin] / 3][state.CoinPos[coin] % 3] = CoinOwner(coin);
    }
    state.NextCoin = int(key);
    state.SideToMove = CoinOwner(state.NextCoin);
}

// Every arrangement of coins 1..k on distinct cells, with the given coins to move.
void AddPositions(GameState& state, int coin, int k, std::vector<uint32_t>& keys) {
    if (coin > k) {
        for (int next = 1; next <= 6; next++) {
            // Until all six coins are down, the next one to enter must move; with six on the board
            // any coin may be next. One coin thus gives 9 positions, six give 60480 * 6.
            if (k < 6 && next != k + 1) continue;
            state.NextCoin = next;
            keys.push_back(KeyOf(state));
        }
        return;
    }
    for (int cell = 0; cell < 9; cell++) {
        if (state.Board[cell / 3][cell % 3] != 0) continue;
        state.Board[cell / 3][cell % 3] = CoinOwner(coin);
        state.CoinPos[coin] = cell;
        AddPositions(state, coin + 1, k, keys);
        state.Board[cell / 3][cell % 3] = 0;
        state.CoinPos[coin] = -1;
    }
}

// The value of a move into a position worth `child` to the opponent.
int ThroughMove(int child) {
    // The sign flips and the distance grows by one ply: 3 becomes -4, and -4 becomes 5.
    if (child > 0) return -(child + 1);
    if (child < 0) return -child + 1;
    return 0;
}

// Whether value a is better than value b for the side to move.
bool IsBetter(int a, int b) {
    // Ranks quick wins first, then draws, then slow losses: a win at 3 has merit 997, at 5 995, a
    // loss at 8 -992 and at 2 -998.
    const auto merit = [](int v) { return v > 0 ? 1000 - v : v < 0 ? -1000 - v : 0; };
    return merit(a) > merit(b);
}

Verdict ToVerdict(int value) {
    if (value > 0) return {Verdict::Outcome::Win, value};
    if (value < 0) return {Verdict::Outcome::Loss, -value};
    return {};
}

} // namespace

PlainSolution::PlainSolution(bool ordered) {
    GameState state = StartUpState();
    state.OrderedCoins = ordered;
    for (int k = 0; k <= 6; k++)
        AddPositions(state, 1, k, keys_);
    ids_.reserve(keys_.size());
    for (size_t i = 0; i < keys_.size(); i++)
        ids_[keys_[i]] = int32_t(i);

    over_.resize(keys_.size());
    firstMove_.push_back(0);
    for (size_t i = 0; i < keys_.size(); i++) {
        SetPosition(state, keys_[i]);
        const int32_t mover = state.SideToMove;
        // The side that has just moved owns the coin before the one to move.
        over_[i] = CheckWin(state, -mover);
        if (!over_[i]) {
            const int from = state.CoinPos[state.NextCoin];
            for (int cell = 0; cell < 9; cell++) {
                if (state.Board[cell / 3][cell % 3] != 0) continue;
                PlaceCoin(state, from, cell);
                moves_.push_back(Move{IdOf(state), CheckWin(state, mover)});
                TakeBackCoin(state, from);
            }
        }
        // Added for finished positions too, which get an empty range; the closing entry gives the
        // last position its end.
        firstMove_.push_back(int32_t(moves_.size()));
    }

    values_.assign(keys_.size(), 0);
    for (bool changed = true; changed;) {
        changed = false;
        // Each round reads only the values of the round before: a win at ply 1 appears in round 1,
        // a loss at ply 2 in round 2. Positions still at 0 when nothing changes are draws.
        std::vector<int> next(values_.size(), 0);
        for (size_t i = 0; i < keys_.size(); i++) {
            if (over_[i]) continue;
            bool first = true;
            int best = 0;
            for (int32_t m = firstMove_[i]; m < firstMove_[i + 1]; m++) {
                // The winning move is tested first because its child is over and keeps the value
                // 0, which would read as a draw.
                const int value = moves_[size_t(m)].wins
                                      ? 1
                                      : ThroughMove(values_[size_t(moves_[size_t(m)].child)]);
                if (first || IsBetter(value, best)) best = value;
                first = false;
            }
            next[i] = best;
            if (best != values_[i]) changed = true;
        }
        values_ = next;
    }
}

int32_t PlainSolution::IdOf(const GameState& state) const {
    // Throws std::out_of_range for a position not listed, such as one with coin 2 on the board but
    // not coin 1.
    return ids_.at(KeyOf(state));
}

std::optional<Verdict> PlainSolution::ValueOf(const GameState& state) const {
    const int32_t id = IdOf(state);
    if (over_[size_t(id)]) return std::nullopt;
    return ToVerdict(values_[size_t(id)]);
}

SolveSummary PlainSolution::Summary() const {
    GameState start = StartUpState();
    std::vector<bool> seen(keys_.size(), false);
    std::vector<int32_t> queue = {IdOf(start)};
    seen[size_t(queue[0])] = true;
    SolveSummary summary;
    // The queue grows while it is read, hence the index. Positions are marked as seen when queued,
    // so one reached by several moves is counted once.
    for (size_t q = 0; q < queue.size(); q++) {
        const int32_t id = queue[q];
        summary.reachable++;
        if (over_[size_t(id)]) {
            summary.ended++;
            continue;
        }
        const int value = values_[size_t(id)];
        if (value > 0) {
            summary.wins++;
            summary.longestWin = std::max(summary.longestWin, value);
        } else if (value < 0) {
            summary.losses++;
            summary.longestLoss = std::max(summary.longestLoss, -value);
        } else {
            summary.draws++;
        }
        for (int32_t m = firstMove_[size_t(id)]; m < firstMove_[size_t(id) + 1]; m++) {
            const int32_t child = moves_[size_t(m)].child;
            if (!seen[size_t(child)]) {
                seen[size_t(child)] = true;
                queue.push_back(child);
            }
        }
    }
    return summary;
}

} // namespace plain

} // namespace morvanel
