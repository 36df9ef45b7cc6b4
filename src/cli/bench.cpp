#include "bench.h"

#include "command_line.h"

#include <cassert>

namespace {

BenchPosition Make(const std::string& name, bool ordered, bool play, int level, const char* start,
                   const char* moves) {
    CliRequest request;
    request.command = CliRequest::Command::Analyse;
    request.ordered = ordered;
    if (start) request.start = start;
    if (moves) request.moves = moves;
    std::string error;
    auto state = BuildPosition(request, error);
    assert(state && "every bench position is a position in play");
    assert(level >= MinLevel && level <= MaxLevel);
    state->Level = level;
    return {name, *state, play};
}

} // namespace

std::vector<BenchPosition> BenchPositions() {
    return {
        Make("empty board, free rules, analysis, level 20", false, false, 20, nullptr, nullptr),
        Make("empty board, ordered coins, analysis, level 20", true, false, 20, nullptr, nullptr),
        Make("empty board, free rules, play, level 13", false, true, 13, nullptr, nullptr),
        Make("empty board, ordered coins, play, level 17", true, true, 17, nullptr, nullptr),
        Make("b2 a3, free rules, analysis, level 20", false, false, 20, nullptr, "b2 a3"),
        Make("b2 a3, ordered coins, analysis, level 20", true, false, 20, nullptr, "b2 a3"),
        Make("b2 a3, ordered coins, play, level 20", true, true, 20, nullptr, "b2 a3"),
        Make("b2 a3 c1 a1, ordered coins, analysis, level 20", true, false, 20, nullptr,
             "b2 a3 c1 a1"),
        Make("a2 b2 c2 b3 a1 c3, ordered coins, play, level 20", true, true, 20, nullptr,
             "a2 b2 c2 b3 a1 c3"),
        Make("random start a3 b3 c3 a2 b2 c2, free rules, analysis, level 20", false, false, 20,
             "a3 b3 c3 a2 b2 c2", nullptr),
        Make("random start a3 b3 c3 a2 b2 c2, ordered coins, analysis, level 20", true, false, 20,
             "a3 b3 c3 a2 b2 c2", nullptr),
        Make("random start b2 a1 c3 a3 c2 b1, ordered coins, play, level 20", true, true, 20,
             "b2 a1 c3 a3 c2 b1", nullptr),
        Make("random start b2 a1 c3 a3 c2 b1, ordered coins, analysis, level 20", true, false, 20,
             "b2 a1 c3 a3 c2 b1", nullptr),
    };
}
