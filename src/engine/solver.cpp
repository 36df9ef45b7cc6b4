// The whole game is solved by retrograde analysis over the numbering of its positions
// (position_index.h):
//
// - Each position holds one byte: its ply count N (a win when odd, a loss when even), 0 for a
//   draw, Over when the side that has just moved holds its figure, and, while the solve runs,
//   Pending + c for an undecided position with c moves not yet known to lose.
// - No edges are stored. The predecessors of a position are generated from it: the previous
//   mover is the coin before the one to move, and it came from one of the empty cells, or from
//   off the board when it is coin k of a position with coins 1..k (whose predecessor is then
//   found by dropping coin k's digit) or coin 6 entering the six-coin phase.
// - A first pass values every position whose mover can win at once and counts the other moves.
//   Then the levels follow one by one: the predecessors of a loss at ply N become wins at ply
//   N + 1 unless decided already; each win at ply N refutes one move of each predecessor, and a
//   predecessor whose last move is refuted becomes a loss at ply N + 1, the longest it can make.
//   The first empty level ends the solve; what is still pending is a draw.

#include "solver.h"

#include "figures.h"
#include "game/moves.h"
#include "game/win.h"
#include "position_index.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <memory>

namespace morvanel {

namespace {

constexpr uint32_t AllCells = (1u << CellCount) - 1;

// The values' bytes beyond the plies; a ply count must stay below Pending.
constexpr uint8_t Over = 255;
constexpr uint8_t Pending = 0xF0;
constexpr int MaxPendingMoves = CellCount;

constexpr int SideIndex(int coin) {
    return coin % 2 == 1 ? 0 : 1;
}

// The coins of a position by their places (figures.h), OffBoard for a coin not yet played, and
// the places they leave empty.
struct CoinPlaces {
    int at[CoinCount + 1];
    uint32_t empty = AllPlaces;

    explicit CoinPlaces(const int* cells) {
        static constexpr int8_t placeOf[CellCount + 1] = {
            PlaceOfCell(0), PlaceOfCell(1), PlaceOfCell(2), PlaceOfCell(3), PlaceOfCell(4),
            PlaceOfCell(5), PlaceOfCell(6), PlaceOfCell(7), PlaceOfCell(8), OffBoard};
        for (int coin = 1; coin <= CoinCount; ++coin) {
            at[coin] = placeOf[cells[coin]];
            empty &= ~MaskOf(at[coin]);
        }
    }
};

// The winning figures of one rule set, read from the shared figure tables.
class RuleFigures {
public:
    explicit RuleFigures(bool ordered) : ordered_(ordered), tables_(Figures()) {}

    // Whether the side (0 Blue, 1 Red) holds its figure: its third coin stands on a place where
    // it would complete it.
    bool Holds(int side, const CoinPlaces& coins) const {
        const int third = coins.at[side + 5];
        return third != OffBoard && WinningPlaces(side + 5, coins) >> third & 1;
    }

    // Whether `coin`, to move, completes its side's figure on an empty cell.
    bool WinsAtOnce(int coin, const CoinPlaces& coins) const {
        return WinningPlaces(coin, coins) & coins.empty;
    }

private:
    // The places where `coin` completes its side's figure; occupied places included.
    uint32_t WinningPlaces(int coin, const CoinPlaces& coins) const {
        const int* own = coins.at + SideIndex(coin); // the side's coins at own[1], own[3], own[5]
        if (ordered_) return tables_.ordered[coin][FigureCode(own[1], own[3], own[5])];
        const uint32_t all = MaskOf(own[1]) | MaskOf(own[3]) | MaskOf(own[5]);
        return tables_.free[all & ~MaskOf(coins.at[coin])];
    }

    bool ordered_;
    const FigureTables& tables_;
};

// The first value of a position: Over, 1 when its mover wins at once, or Pending with the count
// of its moves. `previous` is the coin that has just moved, 0 before the first move.
uint8_t FirstValue(const RuleFigures& figures, const CoinPlaces& coins, int next, int previous) {
    if (previous != 0 && figures.Holds(SideIndex(previous), coins)) return Over;
    if (figures.WinsAtOnce(next, coins)) return 1;
    return uint8_t(Pending + std::popcount(coins.empty));
}

// Calls `visit` with the cells of every arrangement of coins 1..k in the order of their numbers,
// each coin trying the cells left free in ascending order as its digit counts them; quicker than
// decoding each number.
template <typename Visit>
void ForEachArrangement(int k, int coin, uint32_t used, int* cells, Visit& visit) {
    if (coin > k) {
        visit(cells);
        return;
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        if (used >> cell & 1) continue;
        cells[coin] = cell;
        ForEachArrangement(k, coin + 1, used | 1u << cell, cells, visit);
    }
    cells[coin] = OffBoard;
}

// One rule set solved into an array of values; its working tables go when it is done.
class Solver {
public:
    Solver(bool ordered, uint8_t* values) : figures_(ordered), values_(values) {}

    // Fills every position's value and returns the highest ply count.
    int Run() {
        ValueFirst();
        int level = 1;
        while (RunLevel(level))
            ++level;
        for (int32_t i = 0; i < PositionCount; ++i)
            if (IsPending(values_[i])) values_[i] = 0;
        return level - 1;
    }

private:
    static bool IsPending(uint8_t v) { return uint8_t(v - (Pending + 1)) < MaxPendingMoves; }

    void ValueFirst() {
        int cells[CoinCount + 1];
        std::fill(std::begin(cells), std::end(cells), OffBoard);
        for (int k = 0; k < CoinCount; ++k) {
            int32_t index = PlacementStart[k];
            auto visit = [&](const int* c) {
                assert(ArrangementNumber(c, k) == index - PlacementStart[k]);
                values_[index++] = FirstValue(figures_, CoinPlaces(c), k + 1, k);
            };
            ForEachArrangement(k, 1, 0, cells, visit);
        }

        uint8_t* out = values_ + FullStart;
        for (int32_t a = 0; a < ArrangementCount; ++a) {
            arrangements_.Cells(a, cells);
            const CoinPlaces coins(cells);
            const bool holds[2] = {figures_.Holds(0, coins), figures_.Holds(1, coins)};
            for (int next = 1; next <= CoinCount; ++next) {
                const int previous = PreviousInCycle(next);
                uint8_t value;
                if (holds[SideIndex(previous)])
                    value = Over;
                else if (figures_.WinsAtOnce(next, coins))
                    value = 1;
                else
                    value = Pending + (CellCount - CoinCount);
                *out++ = value;
            }
        }
    }

    // Calls `update` with each position from which one move leads to position `index`.
    template <typename Update> void ForEachPredecessor(int32_t index, Update& update) {
        if (index < FullStart) {
            const int k = PlacedCoins(index);
            if (k > 0) update(PlacementStart[k - 1] + (index - PlacementStart[k]) / Radix(k));
            return;
        }
        const int32_t offset = index - FullStart;
        const int32_t arrangement = offset / CoinCount;
        const int next = offset % CoinCount + 1;
        const int previous = PreviousInCycle(next);
        int cells[CoinCount + 1];
        arrangements_.Cells(arrangement, cells);
        uint32_t used = 0;
        for (int coin = 1; coin <= CoinCount; ++coin)
            used |= 1u << cells[coin];
        for (uint32_t rest = AllCells & ~used; rest; rest &= rest - 1) {
            cells[previous] = std::countr_zero(rest);
            update(FullStart + arrangements_.Number(cells) * CoinCount + (previous - 1));
        }
        // Coin 6 entered the board last: the arrangement without it, coin 6 to move.
        if (next == 1) update(PlacementStart[CoinCount - 1] + arrangement / Radix(CoinCount));
    }

    // Passes on the positions valued `level`; false when there are none.
    bool RunLevel(int level) {
        assert(level + 1 < Pending); // a ply count must fit below the pending values
        const uint8_t next = uint8_t(level + 1);
        const bool lost = level % 2 == 0; // the positions at this level lose for their mover
        auto update = [&](int32_t predecessor) {
            uint8_t& v = values_[predecessor];
            if (!IsPending(v)) return;
            if (lost)
                v = next;
            else if (--v == Pending)
                v = next;
        };

        bool found = false;
        const uint64_t pattern = 0x0101010101010101ull * uint64_t(level);
        constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        for (int32_t start = 0; start < PositionCount; start += 8) {
            uint64_t word;
            std::memcpy(&word, values_ + start, 8);
            word ^= pattern;
            // The top bit of each byte that equals `level`.
            uint64_t hits = ~(((word & low7) + low7) | word | low7);
            if (hits == 0) continue;
            found = true;
            for (; hits; hits &= hits - 1)
                ForEachPredecessor(start + std::countr_zero(hits) / 8, update);
        }
        return found;
    }

    const RuleFigures figures_;
    const ArrangementCache arrangements_;
    uint8_t* values_;
};

Verdict FromByte(uint8_t value) {
    if (value == 0) return {};
    return {value % 2 == 1 ? Verdict::Outcome::Win : Verdict::Outcome::Loss, int(value)};
}

// The verdict of a move into a position worth `child` to the opponent.
Verdict ThroughMove(const Verdict& child) {
    switch (child.outcome) {
    case Verdict::Outcome::Win:
        return {Verdict::Outcome::Loss, child.plies + 1};
    case Verdict::Outcome::Loss:
        return {Verdict::Outcome::Win, child.plies + 1};
    default:
        return {};
    }
}

// A number that orders verdicts as Better does.
int Merit(const Verdict& v) {
    switch (v.outcome) {
    case Verdict::Outcome::Win:
        return 1000 - v.plies;
    case Verdict::Outcome::Loss:
        return -1000 + v.plies;
    default:
        return 0;
    }
}

} // namespace

bool operator==(const Verdict& a, const Verdict& b) {
    return a.outcome == b.outcome && a.plies == b.plies;
}

bool Better(const Verdict& a, const Verdict& b) {
    return Merit(a) > Merit(b);
}

namespace {

// A verdict as the word of its outcome, followed by the ply of a win or loss.
std::string Worded(const Verdict& v, const char* win, const char* draw, const char* loss) {
    switch (v.outcome) {
    case Verdict::Outcome::Win:
        return win + std::to_string(v.plies);
    case Verdict::Outcome::Loss:
        return loss + std::to_string(v.plies);
    default:
        return draw;
    }
}

} // namespace

std::string VerdictText(const Verdict& v) {
    return Worded(v, "win ", "draw", "loss ");
}

std::string VerdictMark(const Verdict& v) {
    return Worded(v, "W", "D", "L");
}

SolutionTable::SolutionTable(bool ordered) : ordered_(ordered) {
    // Rounded up to whole words for the scan, the tail marked as over, which no level matches.
    values_.assign((PositionCount + 7) / 8 * 8, Over);
    const int longest = std::make_unique<Solver>(ordered, values_.data())->Run();
    for (int32_t i = 0; i < PositionCount; ++i) {
        const uint8_t v = values_[size_t(i)];
        if (v == 0 || v == Over) continue;
        int& longestOfKind = v % 2 == 1 ? longestWin_ : longestLoss_;
        if (v > longestOfKind) longestOfKind = v;
    }
    assert(longest == std::max(longestWin_, longestLoss_));
    (void)longest;
}

size_t SolutionTable::Bytes() const {
    return sizeof(*this) + values_.capacity();
}

bool SolutionTable::IsOver(int32_t index) const {
    assert(index >= 0 && index < PositionCount);
    return values_[size_t(index)] == Over;
}

Verdict SolutionTable::ValueAt(int32_t index) const {
    assert(!IsOver(index));
    return FromByte(values_[size_t(index)]);
}

const SolutionTable& Solution(bool ordered) {
    if (ordered) {
        static const SolutionTable orderedTable(true);
        return orderedTable;
    }
    static const SolutionTable freeTable(false);
    return freeTable;
}

// Each cell follows from the position its move leads to, so a position that the rule set counts
// as over (the rules changed in mid-game) still has its cells.
std::array<std::optional<Verdict>, CellCount> SolvedCells(const GameState& state) {
    assert(!state.GameOver && IsGamePosition(state));
    const SolutionTable& table = Solution(state.OrderedCoins);
    std::array<std::optional<Verdict>, CellCount> cells;
    GameState probe = state;
    const int32_t side = CoinOwner(probe.NextCoin);
    ForEachMove(probe, [&](int cell) {
        cells[size_t(cell)] = CheckWin(probe, side)
                                  ? Verdict{Verdict::Outcome::Win, 1}
                                  : ThroughMove(table.ValueAt(PositionIndex(probe)));
    });
    return cells;
}

Verdict SolvedValue(const GameState& state) {
    std::optional<Verdict> best;
    for (const std::optional<Verdict>& cell : SolvedCells(state))
        if (cell && (!best || Better(*cell, *best))) best = cell;
    return *best; // a position always has at least three empty cells
}

std::vector<VerdictGroup>
VerdictGroups(const std::array<std::optional<Verdict>, CellCount>& cells) {
    std::vector<VerdictGroup> groups;
    bool done[CellCount] = {};
    for (;;) {
        // The best verdict not grouped yet opens the next group.
        std::optional<Verdict> best;
        for (int cell = 0; cell < CellCount; ++cell)
            if (cells[size_t(cell)] && !done[cell] &&
                (!best || Better(*cells[size_t(cell)], *best)))
                best = cells[size_t(cell)];
        if (!best) break;
        VerdictGroup& group = groups.emplace_back(VerdictGroup{*best, {}});
        for (int cell = 0; cell < CellCount; ++cell) {
            if (!cells[size_t(cell)] || done[cell] || !(*cells[size_t(cell)] == *best)) continue;
            group.cells.push_back(cell);
            done[cell] = true;
        }
    }
    return groups;
}

SolveSummary SummariseSolution(bool ordered) {
    const SolutionTable& table = Solution(ordered);
    std::vector<bool> reached(size_t(PositionCount), false);
    std::vector<int32_t> stack = {0};
    reached[0] = true;
    SolveSummary summary;
    while (!stack.empty()) {
        const int32_t index = stack.back();
        stack.pop_back();
        ++summary.reachable;
        if (table.IsOver(index)) {
            ++summary.ended;
            continue;
        }
        const Verdict value = table.ValueAt(index);
        switch (value.outcome) {
        case Verdict::Outcome::Win:
            ++summary.wins;
            summary.longestWin = std::max(summary.longestWin, value.plies);
            break;
        case Verdict::Outcome::Loss:
            ++summary.losses;
            summary.longestLoss = std::max(summary.longestLoss, value.plies);
            break;
        default:
            ++summary.draws;
        }
        GameState state = PositionAt(index);
        state.OrderedCoins = ordered;
        ForEachMove(state, [&](int) {
            const int32_t child = PositionIndex(state);
            if (!reached[size_t(child)]) {
                reached[size_t(child)] = true;
                stack.push_back(child);
            }
        });
    }
    return summary;
}

} // namespace morvanel
