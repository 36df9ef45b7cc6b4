#pragma once

// The winning figures of both rule sets as tables, read off CheckWin once and shared by the
// search and the solver, so that both find a win exactly where the win test does.
//
// The tables speak of places, not cells: a cell's place is its rank in the search's visiting
// order (SearchOrder[place] is the cell), so that walking a mask of places from its lowest bit
// up visits cells in that order. A coin not yet played stands on the place OffBoard, whose mask
// is empty. Under the ordered rules a side's three coins are one code, the places of its first,
// middle and third coin as three decimal digits: coins 1, 3, 5 on a2, b2, c2 (places 1, 4, 7)
// are FigureCode(1, 4, 7) = 147, and coins 2 and 4 on b3 and c1 with coin 6 still to come are
// FigureCode(5, 6, OffBoard) = 569.

#include "game/game_state.h"
#include "search.h"

#include <cstdint>

namespace morvanel {

inline constexpr int OffBoard = 9;
inline constexpr uint32_t AllPlaces = (1u << CellCount) - 1;

// The place of a cell: its column's cells in the opposite order, which is its own inverse.
constexpr int PlaceOfCell(int cell) {
    return cell / 3 * 3 + 2 - cell % 3;
}
constexpr int CellOfPlace(int place) {
    return SearchOrder[place];
}

// The mask of a place; a coin off the board has none.
constexpr uint32_t MaskOf(int place) {
    return (1u << place) & AllPlaces;
}

// The weight of the digit of a side's first, middle and third coin in its code.
inline constexpr int FigureWeight[3] = {100, 10, 1};
inline constexpr int FigureCodeCount = 1000;

constexpr int FigureCode(int first, int middle, int third) {
    return first * FigureWeight[0] + middle * FigureWeight[1] + third * FigureWeight[2];
}

// The part a coin plays in its side's figure: 0 for the first coin (1 or 2), 1 for the middle
// one (3 or 4), 2 for the third (5 or 6).
constexpr int RoleOf(int coin) {
    return (coin - 1) / 2;
}

// The places where a side's coin, moved there from wherever it stands, completes its side's
// figure; occupied places included. Both sides' figures are alike, so one table serves both.
struct FigureTables {
    // Free rules: by the mask of the side's other coins' places.
    uint16_t free[AllPlaces + 1];
    // Ordered rules: by the moving coin (1..6; coins of the same role have the same row) and its
    // side's code, in which its own digit plays no part.
    uint16_t ordered[CoinCount + 1][FigureCodeCount];
};

// The tables, filled from CheckWin on first use.
const FigureTables& Figures();

} // namespace morvanel
