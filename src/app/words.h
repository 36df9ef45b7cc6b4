#pragma once

// The game's words as the window writes and says them, in the player's language; the cells keep
// the game's notation.

#include "engine/solver.h"
#include "engine/study.h"
#include "game/game_text.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// "Blue" or "Red".
QString SideText(int32_t side);

// A cell's name in the game's notation: "a3" ... "c1".
QString CellText(int cell);

// What stands between the groups of a sentence: "; " in English.
QString GroupSeparator();

// A perfect-play verdict in words: "win in 13", "draw", "loss in 12".
QString VerdictSpoken(const Verdict& verdict);

// The solved cells in one line, best group first: "Perfect play: win in 13 with a2 b3; draw
// with a3 a1".
QString PerfectPlayWords(const std::array<std::optional<Verdict>, CellCount>& cells);

// The line of perfect play: "Best line: a2 b2 c1 (Blue wins at ply 13)", or "... (drawn)";
// `sideToMove` is the side to move where the line starts.
QString BestLineWords(const PerfectLine& line, int32_t sideToMove);

// The review's log lines: "7. Blue a2: win in 9 -> draw (mistake)" for every flawed move, a line
// naming the moves that were not recorded if any, then "Blue: 1 mistake, 0 inaccuracies" and
// Red's.
QStringList ReviewWords(const GameReview& review);

// Why a game's text could not be read or written: "move 3 ('d4') is not a cell".
QString FaultWords(const GameTextFault& fault);
