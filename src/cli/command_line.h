#pragma once

#include "game/game_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one run of morvanel-cli was asked to do.
struct CliRequest {
    enum class Command { Analyse, Bench, Help, Version };
    Command command = Command::Help;
    bool ordered = false;
    bool play = false;
    bool best = false;
    bool log = false;
    std::optional<int> level;
    std::optional<uint64_t> seed;
    std::optional<std::string> start;
    std::optional<std::string> moves;
};

// Reads the arguments after the program name. On bad input returns nothing and puts a
// one-line description of the fault into `error`.
std::optional<CliRequest> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error);

// Builds the position to analyse: the empty board or the start cells of coins 1 to 6, then the
// listed moves. Refuses unknown or occupied cells, duplicate start cells, a start that is
// already won, any move after a win, and a position that is won already.
std::optional<GameState> BuildPosition(const CliRequest& request, std::string& error);

extern const char* const CliUsage;
