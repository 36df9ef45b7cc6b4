// The whole game is solved by retrograde analysis over a compact numbering of its positions:
//
// - The arrangement of coins 1..k is numbered in mixed radix: coin i's digit is its cell counted
//   among the cells that coins 1..i-1 leave free (radix 10 - i). The positions with coins 1..k
//   on the board and coin k + 1 to move (k = 0..5) come first, each k from its own offset; then
//   come the arrangements of all six coins, six positions each, one per coin to move.
// - Each position holds one byte: its ply count N (a win when odd, a loss when even), 0 for a
//   draw, Over when the side that has just moved holds its figure, and, while the solve runs,
//   Pending + c for an undecided position with c moves not yet known to lose.
// - No edges are stored. The predecessors of a position are generated from it: the previous
//   mover is the coin before the one to move, and it came from one of the empty cells, or from
//   off the board when it is coin k of a position with coins 1..k (whose predecessor is then
//   found by dropping the last digit) or coin 6 entering the six-coin phase.
// - A first pass values every position whose mover can win at once and counts the other moves.
//   Then the levels follow one by one: the predecessors of a loss at ply N become wins at ply
//   N + 1 unless decided already; each win at ply N refutes one move of each predecessor, and a
//   predecessor whose last move is refuted becomes a loss at ply N + 1, the longest it can make.
//   The first empty level ends the solve; what is still pending is a draw.

#include "solver.h"

#include "figures.h"
#include "game/moves.h"
#include "game/win.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr uint32_t AllCells = (1u << CellCount) - 1;

// Where the positions with coins 1..k on the board and coin k + 1 to move begin; the six-coin
// positions begin at the last offset.
constexpr int32_t PlacementStart[CoinCount + 1] = {0, 1, 10, 82, 586, 3610, 18730};
constexpr int32_t FullStart = PlacementStart[CoinCount];
constexpr int32_t ArrangementCount = 60480; // 9 * 8 * 7 * 6 * 5 * 4
static_assert(FullStart + CoinCount * ArrangementCount == SolutionTable::PositionCount);

// The values' bytes beyond the plies; a ply count must stay below Pending.
constexpr uint8_t Over = 255;
constexpr uint8_t Pending = 0xF0;
constexpr int MaxPendingMoves = CellCount;

constexpr int SideIndex(int coin) {
    return coin % 2 == 1 ? 0 : 1;
}

// The winning figures of one rule set over the cells of coins 1..6 in `cells[1..6]` (OffBoard
// for a coin not yet played), read from the shared figure tables.
class RuleFigures {
public:
    explicit RuleFigures(bool ordered) : ordered_(ordered), tables_(Figures()) {}

    // Whether the side (0 Blue, 1 Red) holds its figure: its third coin stands on a cell where
    // it would complete it.
    bool Holds(int side, const int* cells) const {
        const int third = cells[side + 5];
        return third != OffBoard && WinningCells(side + 5, cells) >> third & 1;
    }

    // The cells where `coin`, moved or placed there, completes its side's figure; occupied
    // cells included.
    uint32_t WinningCells(int coin, const int* cells) const {
        const int first = 2 - coin % 2;
        int at[3]; // the places of the side's first, middle and third coin
        for (int r = 0; r < 3; ++r) {
            const int cell = cells[first + 2 * r];
            at[r] = cell == OffBoard ? OffBoard : PlaceOfCell(cell);
        }
        const int role = RoleOf(coin);
        const uint32_t others = (MaskOf(at[0]) | MaskOf(at[1]) | MaskOf(at[2])) & ~MaskOf(at[role]);
        return CellsOfPlaces(ordered_ ? tables_.ordered[role][FigureCode(at[0], at[1], at[2])]
                                      : tables_.free[others]);
    }

private:
    bool ordered_;
    const FigureTables& tables_;
};

// The numbers of the six-coin arrangements, in two halves: coins 1..3, and coins 4..6 among the
// six cells that the first three leave free. An arrangement's number is high * 120 + low.
struct Arrangements {
    static constexpr int HighCount = 504, LowCount = 120, SetCount = 84;

    uint16_t highNumber[729];         // by c1 * 81 + c2 * 9 + c3
    uint8_t highSet[HighCount];       // the set of those three cells, numbered 0..83
    uint16_t highCells[HighCount];    // c1, c2, c3 as nibbles
    uint8_t lowNumber[SetCount][729]; // by c4 * 81 + c5 * 9 + c6
    uint16_t lowCells[SetCount][LowCount];

    Arrangements() {
        int setOf[AllCells + 1];
        int sets = 0;
        for (uint32_t mask = 0; mask <= AllCells; ++mask)
            setOf[mask] = std::popcount(mask) == 3 ? sets++ : -1;

        int high = 0;
        for (int a = 0; a < CellCount; ++a)
            for (int b = 0; b < CellCount; ++b)
                for (int c = 0; c < CellCount; ++c) {
                    if (a == b || a == c || b == c) continue;
                    highNumber[a * 81 + b * 9 + c] = uint16_t(high);
                    highSet[high] = uint8_t(setOf[1u << a | 1u << b | 1u << c]);
                    highCells[high] = uint16_t(a | b << 4 | c << 8);
                    ++high;
                }
        for (uint32_t mask = 0; mask <= AllCells; ++mask) {
            if (setOf[mask] < 0) continue;
            const int set = setOf[mask];
            int low = 0;
            for (int d = 0; d < CellCount; ++d)
                for (int e = 0; e < CellCount; ++e)
                    for (int f = 0; f < CellCount; ++f) {
                        if (d == e || d == f || e == f) continue;
                        if ((mask >> d | mask >> e | mask >> f) & 1) continue;
                        lowNumber[set][d * 81 + e * 9 + f] = uint8_t(low);
                        lowCells[set][low] = uint16_t(d | e << 4 | f << 8);
                        ++low;
                    }
        }
    }

    int32_t Number(const int* cells) const {
        const int high = highNumber[cells[1] * 81 + cells[2] * 9 + cells[3]];
        return high * LowCount + lowNumber[highSet[high]][cells[4] * 81 + cells[5] * 9 + cells[6]];
    }

    void Cells(int32_t arrangement, int* cells) const {
        const int high = arrangement / LowCount;
        const uint32_t first = highCells[high];
        const uint32_t last = lowCells[highSet[high]][arrangement % LowCount];
        cells[1] = int(first & 15);
        cells[2] = int(first >> 4 & 15);
        cells[3] = int(first >> 8);
        cells[4] = int(last & 15);
        cells[5] = int(last >> 4 & 15);
        cells[6] = int(last >> 8);
    }
};

// How many coins a position below FullStart has on the board.
int PlacedCoins(int32_t index) {
    int k = 0;
    while (index >= PlacementStart[k + 1])
        ++k;
    return k;
}

// The first value of a position: Over, 1 when its mover wins at once, or Pending with the count
// of its moves. `previous` is the coin that has just moved, 0 before the first move.
uint8_t FirstValue(const RuleFigures& figures, const int* cells, uint32_t empty, int emptyCount,
                   int next, int previous) {
    if (previous != 0 && figures.Holds(SideIndex(previous), cells)) return Over;
    if (figures.WinningCells(next, cells) & empty) return 1;
    return uint8_t(Pending + emptyCount);
}

// Calls `visit` with the cells of every arrangement of coins 1..k, in the order of their numbers.
template <typename Visit>
void ForEachArrangement(int k, int coin, uint32_t used, int* cells, Visit& visit) {
    if (coin > k) {
        visit(cells, used);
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
        for (int32_t i = 0; i < SolutionTable::PositionCount; ++i)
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
            auto visit = [&](const int* c, uint32_t used) {
                values_[index++] =
                    FirstValue(figures_, c, AllCells & ~used, CellCount - k, k + 1, k);
            };
            ForEachArrangement(k, 1, 0, cells, visit);
        }

        uint8_t* out = values_ + FullStart;
        for (int32_t a = 0; a < ArrangementCount; ++a) {
            arrangements_.Cells(a, cells);
            uint32_t used = 0;
            for (int coin = 1; coin <= CoinCount; ++coin)
                used |= 1u << cells[coin];
            const uint32_t empty = AllCells & ~used;
            const bool holds[2] = {figures_.Holds(0, cells), figures_.Holds(1, cells)};
            for (int next = 1; next <= CoinCount; ++next) {
                const int previous = PreviousInCycle(next);
                uint8_t value;
                if (holds[SideIndex(previous)])
                    value = Over;
                else if (figures_.WinningCells(next, cells) & empty)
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
            if (k > 0)
                update(PlacementStart[k - 1] + (index - PlacementStart[k]) / (CellCount + 1 - k));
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
        if (next == 1) update(PlacementStart[CoinCount - 1] + arrangement / 4);
    }

    // Passes on the positions valued `level`; false when there are none.
    bool RunLevel(int level) {
        if (level + 1 >= Pending) throw std::logic_error("ply counts outgrow the value byte");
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
        for (int32_t start = 0; start < SolutionTable::PositionCount; start += 8) {
            uint64_t word;
            std::memcpy(&word, values_ + start, 8);
            word ^= pattern;
            // The top bit of each byte that equals `level`.
            uint64_t hits = ~(((word & low7) + low7) | word | low7);
            if (hits == 0) continue;
            found = true;
            for (; hits; hits &= hits - 1) {
                const int32_t index = start + std::countr_zero(hits) / 8;
                if (index < SolutionTable::PositionCount) ForEachPredecessor(index, update);
            }
        }
        return found;
    }

    const RuleFigures figures_;
    const Arrangements arrangements_;
    uint8_t* values_;
};

// The arrangement number of coins 1..k in the mixed radix 9, 8, ..., 10 - k.
int32_t ArrangementNumber(const GameState& state, int k) {
    int32_t number = 0;
    uint32_t used = 0;
    for (int coin = 1; coin <= k; ++coin) {
        const int cell = state.CoinPos[coin];
        assert(cell >= 0 && cell < CellCount && !(used >> cell & 1));
        const int digit = cell - std::popcount(used & ((1u << cell) - 1));
        number = number * (CellCount + 1 - coin) + digit;
        used |= 1u << cell;
    }
    return number;
}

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

// The position with the given number, as a game state under the given rule set.
GameState StateAt(int32_t index, bool ordered) {
    GameState state = StartUpState();
    state.OrderedCoins = ordered;
    int k, next;
    int32_t number;
    if (index < FullStart) {
        k = PlacedCoins(index);
        next = k + 1;
        number = index - PlacementStart[k];
    } else {
        k = CoinCount;
        next = (index - FullStart) % CoinCount + 1;
        number = (index - FullStart) / CoinCount;
    }
    int digits[CoinCount + 1];
    for (int coin = k; coin >= 1; --coin) {
        digits[coin] = number % (CellCount + 1 - coin);
        number /= CellCount + 1 - coin;
    }
    uint32_t used = 0;
    for (int coin = 1; coin <= k; ++coin) {
        int cell = 0;
        for (int skip = digits[coin];; ++cell)
            if (!(used >> cell & 1) && skip-- == 0) break;
        used |= 1u << cell;
        state.CoinPos[coin] = cell;
        BoardAt(state, cell) = CoinOwner(coin);
    }
    state.NextCoin = next;
    state.SideToMove = CoinOwner(next);
    return state;
}

} // namespace

bool operator==(const Verdict& a, const Verdict& b) {
    return a.outcome == b.outcome && a.plies == b.plies;
}

bool Better(const Verdict& a, const Verdict& b) {
    return Merit(a) > Merit(b);
}

std::string VerdictText(const Verdict& v) {
    switch (v.outcome) {
    case Verdict::Outcome::Win:
        return "win " + std::to_string(v.plies);
    case Verdict::Outcome::Loss:
        return "loss " + std::to_string(v.plies);
    default:
        return "draw";
    }
}

SolutionTable::SolutionTable(bool ordered) : ordered_(ordered) {
    // Rounded up to whole words for the scan, the tail marked as over.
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

int32_t SolutionTable::IndexOf(const GameState& state) {
    int k = 0;
    while (k < CoinCount && state.CoinPos[k + 1] != -1)
        ++k;
    const int32_t number = ArrangementNumber(state, k);
    if (k < CoinCount) {
        assert(state.NextCoin == k + 1);
        return PlacementStart[k] + number;
    }
    assert(state.NextCoin >= 1 && state.NextCoin <= CoinCount);
    return FullStart + number * CoinCount + (state.NextCoin - 1);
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
    const SolutionTable& table = Solution(state.OrderedCoins);
    std::array<std::optional<Verdict>, CellCount> cells;
    GameState probe = state;
    const int32_t side = CoinOwner(probe.NextCoin);
    ForEachMove(probe, [&](int cell) {
        cells[size_t(cell)] = CheckWin(probe, side)
                                  ? Verdict{Verdict::Outcome::Win, 1}
                                  : ThroughMove(table.ValueAt(SolutionTable::IndexOf(probe)));
    });
    return cells;
}

Verdict SolvedValue(const GameState& state) {
    std::optional<Verdict> best;
    for (const std::optional<Verdict>& cell : SolvedCells(state))
        if (cell && (!best || Better(*cell, *best))) best = cell;
    return *best; // a position always has at least three empty cells
}

std::string PerfectPlayText(const std::array<std::optional<Verdict>, CellCount>& cells) {
    std::string line = "Perfect play:";
    bool done[CellCount] = {};
    bool firstGroup = true;
    for (;;) {
        // The best verdict not written yet opens the next group.
        std::optional<Verdict> best;
        for (int cell = 0; cell < CellCount; ++cell)
            if (cells[size_t(cell)] && !done[cell] &&
                (!best || Better(*cells[size_t(cell)], *best)))
                best = cells[size_t(cell)];
        if (!best) break;
        line += firstGroup ? " " : "; ";
        firstGroup = false;
        switch (best->outcome) {
        case Verdict::Outcome::Win:
            line += "win in " + std::to_string(best->plies) + " with";
            break;
        case Verdict::Outcome::Loss:
            line += "loss in " + std::to_string(best->plies) + " with";
            break;
        default:
            line += "draw with";
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            if (!cells[size_t(cell)] || done[cell] || !(*cells[size_t(cell)] == *best)) continue;
            line += ' ';
            line += CellName(cell);
            done[cell] = true;
        }
    }
    return line;
}

std::string PerfectPlayLine(const GameState& state) {
    return PerfectPlayText(SolvedCells(state));
}

SolveSummary SummariseSolution(bool ordered) {
    const SolutionTable& table = Solution(ordered);
    std::vector<bool> reached(size_t(SolutionTable::PositionCount), false);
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
        GameState state = StateAt(index, ordered);
        ForEachMove(state, [&](int) {
            const int32_t child = SolutionTable::IndexOf(state);
            if (!reached[size_t(child)]) {
                reached[size_t(child)] = true;
                stack.push_back(child);
            }
        });
    }
    return summary;
}
