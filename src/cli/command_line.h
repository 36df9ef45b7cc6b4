#pragma once

#include "game/game_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvanel {

// What one run of morvanel-cli was asked to do.
struct CliRequest {
    enum class Command { None, Analyse, Solve, Review, Puzzle, Bench };
    Command command = Command::None;
    bool help = false;    // -h, --help: the help of the command, or the general one
    bool version = false; // -V, --version
    bool ordered = false;
    bool play = false;
    bool best = false;
    bool log = false;
    bool summary = false;
    bool line = false;
    std::optional<int> level;
    std::optional<int> threads; // the analysis's threads; by default one per processor
    std::optional<uint64_t> seed;
    std::optional<std::string> start;
    std::optional<std::string> moves;
    std::optional<std::string> game;  // the game as text, morvanel/1 ...
    std::optional<std::string> winIn; // the puzzles' length as given, read by ReadPuzzleSet
    std::optional<std::string> count; // how many puzzles, as given
};

// Reads the arguments after the program name, GNU style: a command, then its options, each long
// option's value after a space or an equals sign, a name cut to a start that no other option of
// the command shares; -h/--help and -V/--version anywhere. On bad input (an unknown, ambiguous
// or repeated option, one that means nothing for its command, an unknown command, a missing or
// bad value, a stray argument) returns nothing and puts a one-line description of the fault
// into `error`. Help and version win over any fault but a word that is no command.
std::optional<CliRequest> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error);

// Builds the game to analyse, solve or review as the core's BuildGame does: the game of the
// --game text at the move it shows, or the empty board or the start cells of coins 1 to 6 (coin 1
// to play) followed by the listed moves. Refuses what BuildGame refuses, with its reason, and a
// position that is won already unless the game is to be reviewed.
std::optional<GameState> BuildPosition(const CliRequest& request, std::string& error);

// The length and the number of the puzzles that `puzzle` makes.
struct PuzzleSet {
    int plies = 5;
    int count = 1;
};

// Reads --win-in (5 when absent) and --count (1) against the puzzles of the rule set: the length
// must be one that the rule set has puzzles of, the count a whole number from 1 to their number.
// Refuses anything else with a one-line reason that names what is possible. The first call of a
// rule set solves it.
std::optional<PuzzleSet> ReadPuzzleSet(const CliRequest& request, std::string& error);

// The help text of a command, or the general one for Command::None.
const char* CliHelp(CliRequest::Command command);

} // namespace morvanel
