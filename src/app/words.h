#pragma once

// The game's words as the window writes and says them.

#include <QString>

#include <cstdint>

// "Blue" or "Red".
QString SideText(int32_t side);

// A cell's name in the game's notation: "a3" ... "c1".
QString CellText(int cell);
