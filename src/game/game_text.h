#pragma once

// The game as one line of plain text, for the clipboard and the command line:
//
//   morvanel/1 free moves a2 b2 c1 c2
//   morvanel/1 ordered start a3 b3 c3 a2 b2 c2 moves b1 c1 at 2
//
// the version, the rule set, the cells of coins 1 to 6 when the record began from a random start,
// the cells of the recorded moves in turn, and the move number shown when it is not the record's
// end. Reading accepts any case and any spacing; writing is canonical.

#include "game_state.h"

#include <optional>
#include <string>
#include <vector>

namespace morvanel {

// "Blue" or "Red".
inline const char* SideName(int32_t side) {
    return side == Blue ? "Blue" : "Red";
}

// A game as its text names it, word by word, before any of it is tried on the board: the rule
// set, the six start cells of a random start, the cells of the moves, and the move number shown
// (the record's end when absent). The command line's --start and --moves fill it as well.
struct GameDescription {
    bool ordered = false;
    std::optional<std::vector<std::string>> start;
    std::vector<std::string> moves;
    std::optional<int32_t> at;
};

// Why a game's text could not be read or written, with the word, numbers and side that the
// reason names, so that each front end words it in its own language (the session's Words).
struct GameTextFault {
    enum class Kind {
        RecordTooLong,     // the record keeps only the first `limit` moves
        EmptyText,         // the text is empty
        WrongVersion,      // the version must be morvanel/1
        NoVersion,         // it does not begin with morvanel/1
        NoRuleSet,         // the rule set must be free or ordered
        UnknownWord,       // unknown word `word`
        OutOfPlace,        // `word` is out of place
        AtWithoutNumber,   // at needs a move number
        NotAMoveNumber,    // `word` is not a move number
        StartNotSix,       // the start needs six cells
        StartNotACell,     // `word` in the start is not a cell
        StartRepeatsCells, // the start needs six different cells
        StartAlreadyWon,   // the start is already won by `side`
        MoveNotACell,      // move `number` (`word`) is not a cell
        MoveAfterWin,      // move `number` (`word`) comes after the game was won
        MoveOnOccupied,    // move `number` (`word`) is on an occupied cell
        AtOutside,         // at `number` lies outside moves 1 to `limit`
        AtTooLong,         // at needs a game of at most `limit` moves
    };
    Kind kind = Kind::EmptyText;
    std::string word; // the word of the text, as it is written there (not quoted)
    int32_t number = 0;
    int32_t limit = 0;
    int32_t side = 0;
    // The game's record does not replay under the rules now selected: the fault is the one it
    // meets under them.
    bool underSelectedRules = false;
};

// The record's first position (the empty board, or the random start with all six coins), coin 1
// to play at MoveNo 1, as stepping back to the start would leave it; the record, LineEnd and the
// options stay. Unlike stepping back it works past the 1000th move too: the record's first six
// entries name where each coin came from.
GameState RecordStart(const GameState& state);

// The canonical text of the game in the record, with " at N" when the position shown is not the
// record's end. Returns nothing and the reason when the text would not give back this record
// and position: a record past 1000 moves (the later ones are not kept), or one that does not
// replay under the rules now selected (they were switched in mid-game). A last move that
// completes a figure only under the rules now selected reads back as a won game, as stepping
// back and forth to the record's end shows it too.
std::optional<std::string> GameText(const GameState& state, GameTextFault& fault);

// Splits a game's text into its parts; any case, any spaces. Returns nothing and the reason when
// the words are not shaped like a game (the board is not consulted yet).
std::optional<GameDescription> ReadGameText(const std::string& text, GameTextFault& fault);

// The described game played out on `state` as the window's record would hold it: its position
// and record replaced (the options kept, OrderedCoins set to the game's rule set), the moves
// played from the empty board or the random start, then stepped back to `at`. Returns nothing
// and the reason for the first cell, move or number that does not fit.
std::optional<GameState> BuildGame(const GameDescription& game, GameState state,
                                   GameTextFault& fault);

// ReadGameText and BuildGame in one.
std::optional<GameState> GameFromText(const std::string& text, const GameState& state,
                                      GameTextFault& fault);

} // namespace morvanel
