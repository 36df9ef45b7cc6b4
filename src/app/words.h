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

// Whose move it is, as a sentence of its own: "Blue to move, coin 3.".
QString TurnWords(const morvanel::GameState& state);

// Whose move it is, or who has won, after other words of a sentence: "Blue to move, coin 3.".
QString TurnWordsInSentence(const morvanel::GameState& state);

// The position shown: "Move 5, Blue to move, coin 5.", or "Move 6, Blue has won.".
QString PositionWords(const morvanel::GameState& state);

// What a game read from its text holds: "Game read: free rules, 4 moves. Move 5, Blue to move,
// coin 5.", with "a random start and 2 moves" for a game from a random start.
QString GameReadWords(const morvanel::GameState& state);

// A perfect-play verdict in words: "win in 13", "draw", "loss in 12".
QString VerdictSpoken(const morvanel::Verdict& verdict);

// The solved cells in one line, best group first: "Perfect play: win in 13 with a2 b3; draw
// with a3 a1".
QString
PerfectPlayWords(const std::array<std::optional<morvanel::Verdict>, morvanel::CellCount>& cells);

// The line of perfect play: "Best line: a2 b2 c1 (Blue wins at ply 13)", or "... (drawn)";
// `sideToMove` is the side to move where the line starts.
QString BestLineWords(const morvanel::PerfectLine& line, int32_t sideToMove);

// The review's log lines: "7. Blue a2: win in 9 -> draw (mistake)" for every flawed move, a line
// naming the moves that were not recorded if any, then "Blue: 1 mistake, 0 inaccuracies" and
// Red's.
QStringList ReviewWords(const morvanel::GameReview& review);

// Why a game's text could not be read or written: "move 3 ('d4') is not a cell".
QString FaultWords(const morvanel::GameTextFault& fault);
