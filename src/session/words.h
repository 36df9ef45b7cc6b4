#pragma once

// The game's words as the front ends write and say them, in the language of the Translator
// they hand in; the cells keep the game's notation.

#include "engine/solver.h"
#include "engine/study.h"
#include "game/game_text.h"
#include "session/text.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace morvanel {

class Words {
public:
    explicit Words(const Translator& translator) : translator_(translator) {}

    const Translator& Language() const { return translator_; }

    // A text in the language with its words filled in; a counted text in the form of `count`.
    std::string Say(const Text& text, std::initializer_list<std::string> words = {}) const;
    std::string SayCounted(const Text& text, int count,
                           std::initializer_list<std::string> words = {}) const;

    // "Blue" or "Red".
    std::string Side(int32_t side) const;
    // A cell's name in the game's notation: "a3" ... "c1".
    static std::string Cell(int cell);
    // What stands between the groups of a sentence: "; " in English.
    std::string GroupSeparator() const;

    // Whose move it is, as a sentence of its own: "Blue to move, coin 3.".
    std::string Turn(const GameState& state) const;
    // Whose move it is, or who has won, after other words of a sentence.
    std::string TurnInSentence(const GameState& state) const;
    // The position shown: "Move 5, Blue to move, coin 5.", or "Move 6, Blue has won.".
    std::string Position(const GameState& state) const;
    // What a game read from its text holds: "Game read: free rules, 4 moves. Move 5, Blue to
    // move, coin 5.", with "a random start and 2 moves" for a game from a random start.
    std::string GameRead(const GameState& state) const;

    // A perfect-play verdict in words: "win in 13", "draw", "loss in 12".
    std::string Verdict(const morvanel::Verdict& verdict) const;
    // The solved cells in one line, best group first: "Perfect play: win in 13 with a2 b3; draw
    // with a3 a1".
    std::string
    PerfectPlay(const std::array<std::optional<morvanel::Verdict>, CellCount>& cells) const;
    // The line of perfect play: "Best line: a2 b2 c1 (Blue wins at ply 13)", or "... (drawn)";
    // `sideToMove` is the side to move where the line starts.
    std::string BestLine(const PerfectLine& line, int32_t sideToMove) const;
    // The review's lines: "7. Blue a2: win in 9 -> draw (mistake)" for every flawed move, a
    // line naming the moves that were not recorded if any, then "Blue: 1 mistake, 0
    // inaccuracies" and Red's.
    std::vector<std::string> Review(const GameReview& review) const;
    // Why a game's text could not be read or written: "move 3 ('d4') is not a cell".
    std::string Fault(const GameTextFault& fault) const;

private:
    const Translator& translator_;
};

} // namespace morvanel

namespace morvanel {

// The game's words in English, as the command line writes them.
const Words& EnglishWords();

// The game's text read or written as game/game_text.h does it, with the fault in English words:
// for the command line, whose words are English, and for tests.
std::optional<std::string> GameText(const GameState& state, std::string& why);
std::optional<GameDescription> ReadGameText(const std::string& text, std::string& why);
std::optional<GameState> BuildGame(const GameDescription& game, GameState state, std::string& why);
std::optional<GameState> GameFromText(const std::string& text, const GameState& state,
                                      std::string& why);

} // namespace morvanel
