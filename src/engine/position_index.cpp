/*
 * Converts positions to numbers and back. PositionIndex counts the leading coins, numbers their
 * cells with ArrangementNumber and adds the start of their block; PositionAt undoes these steps.
 * ArrangementCache fills its tables by counting through the same order in nested loops, so its
 * numbers agree with those worked out digit by digit.
 */
#include "position_index.h"

#include <bit>
#include <cassert>

namespace morvanel {

namespace {

constexpr uint32_t AllCells = (1u << CellCount) - 1;

// How many of the coins 1..6 of `state` stand on the board before the first that does not.
int LeadingCoins(const GameState& state) {
    int k = 0;
    while (k < CoinCount && state.CoinPos[k + 1] != -1)
        ++k;
    return k;
}

} // namespace

int32_t ArrangementNumber(const int* cells, int k) {
    int32_t number = 0;
    uint32_t used = 0;
    for (int coin = 1; coin <= k; ++coin) {
        const int cell = cells[coin];
        assert(cell >= 0 && cell < CellCount && !(used >> cell & 1));
        // Used cells below this one are not counted: with coins on cells 0, 3 and 6, the third has
        // two of them below it, so its digit is 6 - 2 = 4.
        const int digit = cell - std::popcount(used & ((1u << cell) - 1));
        number = number * Radix(coin) + digit;
        used |= 1u << cell;
    }
    return number;
}

void ArrangementCells(int32_t number, int k, int* cells) {
    int digits[CoinCount + 1];
    // The last coin's digit is the lowest, so the digits come off from coin k down. The cells are
    // then found from coin 1 up, because each digit counts among the cells that the earlier coins
    // leave.
    for (int coin = k; coin >= 1; --coin) {
        digits[coin] = number % Radix(coin);
        number /= Radix(coin);
    }
    uint32_t used = 0;
    for (int coin = 1; coin <= k; ++coin) {
        uint32_t free = AllCells & ~used;
        // Each step drops the lowest free cell, so that the wanted one ends up lowest.
        for (int skip = digits[coin]; skip > 0; --skip)
            free &= free - 1;
        cells[coin] = std::countr_zero(free);
        used |= 1u << cells[coin];
    }
}

int PlacedCoins(int32_t index) {
    assert(index >= 0 && index < FullStart);
    int k = 0;
    // Stops at k = 5 at the latest, since the index lies below PlacementStart[6].
    while (index >= PlacementStart[k + 1])
        ++k;
    return k;
}

bool IsGamePosition(const GameState& state) {
    const int k = LeadingCoins(state);
    if (k < CoinCount ? state.NextCoin != k + 1 : state.NextCoin < 1 || state.NextCoin > CoinCount)
        return false;
    int32_t expected[CellCount] = {};
    for (int coin = 1; coin <= CoinCount; ++coin) {
        const int cell = state.CoinPos[coin];
        // Past the first missing coin all others must be missing too; a gap in the order is no
        // game position.
        if (coin > k) {
            if (cell != -1) return false;
            continue;
        }
        if (cell < 0 || cell >= CellCount || expected[cell] != 0) return false;
        expected[cell] = CoinOwner(coin);
    }
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(state, cell) != expected[cell]) return false;
    return true;
}

int32_t PositionIndex(const GameState& state) {
    assert(IsGamePosition(state));
    const int k = LeadingCoins(state);
    const int32_t number = ArrangementNumber(state.CoinPos.data(), k);
    if (k < CoinCount) return PlacementStart[k] + number;
    return FullStart + number * CoinCount + (state.NextCoin - 1);
}

GameState PositionAt(int32_t index) {
    assert(index >= 0 && index < PositionCount);
    int k, next;
    int32_t number;
    if (index < FullStart) {
        k = PlacedCoins(index);
        next = k + 1;
        number = index - PlacementStart[k];
    } else {
        k = CoinCount;
        // Index 31729 gives 12999 above FullStart: the remainder by 6 is 3, so coin 4 moves, and
        // the quotient is arrangement 2166.
        next = (index - FullStart) % CoinCount + 1;
        number = (index - FullStart) / CoinCount;
    }
    // The rule set and the move number stay as StartUpState gives them; a caller that needs others
    // sets them afterwards.
    GameState state = StartUpState();
    ArrangementCells(number, k, state.CoinPos.data());
    for (int coin = 1; coin <= k; ++coin)
        BoardAt(state, state.CoinPos[coin]) = CoinOwner(coin);
    state.NextCoin = next;
    state.SideToMove = CoinOwner(next);
    return state;
}

ArrangementCache::ArrangementCache() {
    int setOf[AllCells + 1];
    int sets = 0;
    for (uint32_t mask = 0; mask <= AllCells; ++mask)
        setOf[mask] = std::popcount(mask) == 3 ? sets++ : -1;

    int high = 0;
    // Ascending a, b, c is the order of the mixed-radix numbers, so a plain counter gives each
    // triple its number.
    for (int a = 0; a < CellCount; ++a)
        for (int b = 0; b < CellCount; ++b)
            for (int c = 0; c < CellCount; ++c) {
                if (a == b || a == c || b == c) continue;
                highNumber_[a * 81 + b * 9 + c] = uint16_t(high);
                highSet_[high] = uint8_t(setOf[1u << a | 1u << b | 1u << c]);
                highCells_[high] = uint16_t(a | b << 4 | c << 8);
                ++high;
            }
    // The numbers of the last three coins depend only on which cells the first three take, not on
    // their order, so one table per set is enough. Cells 0 3 6 1 4 7 have high 18 and low 6, and
    // 18 * 120 + 6 = 2166.
    for (uint32_t mask = 0; mask <= AllCells; ++mask) {
        if (setOf[mask] < 0) continue;
        const int set = setOf[mask];
        int low = 0;
        for (int d = 0; d < CellCount; ++d)
            for (int e = 0; e < CellCount; ++e)
                for (int f = 0; f < CellCount; ++f) {
                    if (d == e || d == f || e == f) continue;
                    if ((mask >> d | mask >> e | mask >> f) & 1) continue;
                    lowNumber_[set][d * 81 + e * 9 + f] = uint8_t(low);
                    lowCells_[set][low] = uint16_t(d | e << 4 | f << 8);
                    ++low;
                }
    }
}

} // namespace morvanel
