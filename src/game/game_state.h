#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace morvanel {

// The sides: a cell of Board holds the owner of its coin, or 0 when it is empty.
inline constexpr int32_t Blue = +1;
inline constexpr int32_t Red = -1;

inline constexpr int CoinCount = 6;
inline constexpr int CellCount = 9;
inline constexpr int HistorySize = 1000;

// The levels on offer: the number of deepening passes of an analysis.
inline constexpr int32_t MinLevel = 1;
inline constexpr int32_t MaxLevel = 20;

// The score of a win before the ply is subtracted; -(WinScore + 1) marks an occupied cell.
inline constexpr int32_t WinScore = 100;

// The default level of a rule set: 17 for ordered coins, 13 for the free rules.
inline constexpr int32_t DefaultLevel(bool orderedCoins) {
    return orderedCoins ? 17 : 13;
}

// One recorded move: the cell the coin left (-1 when it came from off the board) and its target.
struct MoveEntry {
    int8_t From = 0;
    int8_t To = 0;
};

// The position and its record, and the rule set that decides what a move wins. Cells are
// numbered column * 3 + row. A state made by default is the start of a run: empty board, coin 1
// to play, the free rules.
struct GameState {
    // The position: who stands where, which coin and side move next, whether the game is won.
    std::array<std::array<int32_t, 3>, 3> Board{}; // [column][row]: +1, -1 or 0
    std::array<int32_t, CoinCount + 1> CoinPos{-1, -1, -1, -1, -1, -1, -1}; // [1..6]: cell or -1
    int32_t NextCoin = 1;
    int32_t SideToMove = Blue;
    bool GameOver = false;

    // The record: entry k is the move played at MoveNo k; the line ends before LineEnd.
    std::array<MoveEntry, HistorySize + 1> History{}; // [1..1000]
    int32_t MoveNo = 1;
    int32_t LineEnd = 1;

    // The rule set: only a side's three coins in order win ("Ordered Coins").
    bool OrderedCoins = false;
};

// The state the game starts a run with: empty board, coin 1 to play, the free rules.
GameState StartUpState();

inline int32_t& BoardAt(GameState& state, int cell) {
    return state.Board[cell / 3][cell % 3];
}
inline int32_t BoardAt(const GameState& state, int cell) {
    return state.Board[cell / 3][cell % 3];
}

// The owner of coin k: odd coins are Blue's, even coins Red's.
inline constexpr int32_t CoinOwner(int coin) {
    return coin % 2 == 1 ? Blue : Red;
}

// The coin after (or before) coin k in the cycle 1..6.
inline constexpr int NextInCycle(int coin) {
    return coin == CoinCount ? 1 : coin + 1;
}
inline constexpr int PreviousInCycle(int coin) {
    return coin == 1 ? CoinCount : coin - 1;
}

// The game's notation of a cell: column letter a..c, then the row counted from the bottom.
std::string CellName(int cell);

// The cell that a name like "b2" denotes, or -1 when it is not a cell's name.
int CellFromName(const std::string& name);

} // namespace morvanel
