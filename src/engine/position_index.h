#pragma once

// The numbering of the solved game's positions, 0 to PositionCount - 1. A position is the cells
// of the coins on the board and the coin to move. Coins enter the board in order, so the coins
// on it are always 1..k, with coin k + 1 to move while k < 6 and any coin once all six stand.
//
// - The arrangement of coins 1..k is numbered in mixed radix, coin 1's digit first: coin i's
//   digit is its cell counted among the cells that coins 1..i-1 leave free, so its radix is
//   10 - i. Dropping coin k from an arrangement divides its number by coin k's radix.
// - The positions with coins 1..k and coin k + 1 to move begin at PlacementStart[k] (k = 0..5),
//   in the order of their arrangements; the six-coin positions begin at FullStart, six to an
//   arrangement, one for each coin to move.
//
// For example, coin 1 on b2 (cell 4) and coin 2 on a3 (cell 0) with coin 3 to move: coin 1's
// digit is 4, coin 2's is 0 (no free cell comes before a3), the arrangement is 4 * 8 + 0 = 32
// and the position PlacementStart[2] + 32 = 10 + 32 = 42. All six coins on a3 b3 c3 a2 b2 c2
// (cells 0 3 6 1 4 7) have the digits 0 2 4 0 1 2, so the arrangement is
// ((((0 * 8 + 2) * 7 + 4) * 6 + 0) * 5 + 1) * 4 + 2 = 2166; with coin 4 to move the position is
// FullStart + 2166 * 6 + (4 - 1) = 18730 + 12996 + 3 = 31729.
//
// ArrangementNumber and ArrangementCells, digit by digit, are the reference; ArrangementCache
// holds the same numbers of the six-coin arrangements in tables for the solver's inner loops.

#include "game/game_state.h"

#include <cstdint>

namespace morvanel {

inline constexpr int32_t PlacementStart[CoinCount + 1] = {0, 1, 10, 82, 586, 3610, 18730};
inline constexpr int32_t FullStart = PlacementStart[CoinCount];
inline constexpr int32_t ArrangementCount = 60480; // 9 * 8 * 7 * 6 * 5 * 4
inline constexpr int32_t PositionCount = FullStart + CoinCount * ArrangementCount;
static_assert(PositionCount == 381610);

// The radix of coin k's digit: the number of cells that coins 1..k-1 leave free.
constexpr int Radix(int coin) {
    return CellCount + 1 - coin;
}

// The number of the arrangement of coins 1..k on the distinct cells cells[1..k].
int32_t ArrangementNumber(const int* cells, int k);

// The cells of coins 1..k in arrangement `number`, written to cells[1..k].
void ArrangementCells(int32_t number, int k, int* cells);

// The number of coins on the board in position `index`, which lies below FullStart.
int PlacedCoins(int32_t index);

// Whether `state` holds a position of the game: coins 1..k on distinct cells with coin k + 1 to
// move, or all six coins with any coin to move, and the board holding just those coins.
bool IsGamePosition(const GameState& state);

// The number of the position of `state`, which must be a position of the game.
int32_t PositionIndex(const GameState& state);

// The position with the given number on a state fresh from StartUpState, its side to move the
// owner of its coin to move.
GameState PositionAt(int32_t index);

// The numbers of the six-coin arrangements cached in two halves: coins 1..3, and coins 4..6
// among the six cells that the first three leave free; a number is high * LowCount + low, as
// ArrangementNumber computes it.
class ArrangementCache {
public:
    ArrangementCache();

    // ArrangementNumber(cells, 6).
    int32_t Number(const int* cells) const {
        const int high = highNumber_[cells[1] * 81 + cells[2] * 9 + cells[3]];
        return high * LowCount +
               lowNumber_[highSet_[high]][cells[4] * 81 + cells[5] * 9 + cells[6]];
    }

    // ArrangementCells(arrangement, 6, cells).
    void Cells(int32_t arrangement, int* cells) const {
        const int high = arrangement / LowCount;
        const uint32_t first = highCells_[high];
        const uint32_t last = lowCells_[highSet_[high]][arrangement % LowCount];
        cells[1] = int(first & 15);
        cells[2] = int(first >> 4 & 15);
        cells[3] = int(first >> 8);
        cells[4] = int(last & 15);
        cells[5] = int(last >> 4 & 15);
        cells[6] = int(last >> 8);
    }

private:
    static constexpr int HighCount = 504, LowCount = 120, SetCount = 84;

    uint16_t highNumber_[729];         // by c1 * 81 + c2 * 9 + c3
    uint8_t highSet_[HighCount];       // the set of those three cells, numbered 0..83
    uint16_t highCells_[HighCount];    // c1, c2, c3 as nibbles
    uint8_t lowNumber_[SetCount][729]; // by c4 * 81 + c5 * 9 + c6
    uint16_t lowCells_[SetCount][LowCount];
};

} // namespace morvanel
