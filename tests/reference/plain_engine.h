#pragma once

// A plain, literal transcription of the game-tree search and the root analysis: one make, one
// win test and one recursive call per move, exactly in the order the rules describe. It is the
// yardstick for the library's engine, which must agree with it node for node.

#include "game/game_state.h"

#include <array>
#include <string>
#include <vector>

namespace morvanel {

namespace plain {

// The log panel as the analysis writes to it: append a line, empty it, ask whether it is empty.
class Log {
public:
    virtual ~Log() = default;
    virtual void AddLog(const std::string& line) = 0;
    virtual void ClearLog() = 0;
    virtual bool IsEmpty() const = 0;
};

// The log as a list of lines.
class VectorLog final : public Log {
public:
    void AddLog(const std::string& line) override { lines.push_back(line); }
    void ClearLog() override { lines.clear(); }
    bool IsEmpty() const override { return lines.empty(); }
    std::vector<std::string> lines;
};

// A log that keeps nothing.
class NullLog final : public Log {
public:
    void AddLog(const std::string&) override {}
    void ClearLog() override {}
    bool IsEmpty() const override { return true; }
};

// The values the rules give the search and the analysis beside the position.
struct Work {
    std::array<int32_t, 9> RootEval{};
    int32_t WinScore = 100;
    int32_t DepthLimit = 0;
    int32_t NodeCount = 0;
    int32_t Level = 13;
    bool ShowLog = false;
};

int32_t Search(GameState& state, Work& work, int32_t depth, int32_t alpha, int32_t beta,
               int32_t side);

// The root analysis; returns NodeCount after each pass.
std::vector<int32_t> AnalyseRoot(GameState& state, Work& work, bool play, Log& log);

} // namespace plain

} // namespace morvanel
