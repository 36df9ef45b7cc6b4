/*
 * Supplies the default starting state and converts cells between numbers, counted from the top of
 * each column, and names: cell 5 is column 1, row 2, "b1".
 */
#include "game_state.h"

namespace morvanel {

GameState StartUpState() {
    return GameState{};
}

std::string CellName(int cell) {
    const int column = cell / 3;
    const int row = cell % 3;
    return {char('a' + column), char('0' + 3 - row)};
}

int CellFromName(const std::string& name) {
    if (name.size() != 2) return -1;
    const int column = name[0] - 'a';
    const int row = 3 - (name[1] - '0');
    if (column < 0 || column > 2 || row < 0 || row > 2) return -1;
    return column * 3 + row;
}

} // namespace morvanel
