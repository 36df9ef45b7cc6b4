// morvanel-cli: analyses one position with the game's engine and prints what it found.

#include "bench.h"
#include "command_line.h"
#include "engine/analysis.h"
#include "engine/choice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

// The analysis log over standard output: trace lines are printed as they come, the one-line
// progress display is dropped.
class StdoutLog final : public AnalysisLog {
public:
    explicit StdoutLog(bool echo) : echo_(echo) {}
    void AddLog(const std::string& line) override {
        if (!echo_) return;
        std::printf("%s\n", line.c_str());
        empty_ = false;
    }
    void ClearLog() override {}
    bool IsEmpty() const override { return empty_; }

private:
    bool echo_;
    bool empty_ = true;
};

int Analyse(const CliRequest& request) {
    std::string error;
    auto position = BuildPosition(request, error);
    if (!position) {
        std::fprintf(stderr, "morvanel-cli: %s\n", error.c_str());
        return 2;
    }
    GameState& state = *position;
    state.Level = request.level.value_or(DefaultLevel(request.ordered));
    state.BestMove = request.best;
    state.ShowLog = request.log;

    StdoutLog log(request.log);
    const auto started = std::chrono::steady_clock::now();
    AnalyseRoot(state, request.play, log, [](int pass, int32_t nodes) {
        std::printf("pass %d nodes %d\n", pass, int(nodes));
    });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    for (int cell = 0; cell < CellCount; ++cell)
        std::printf("cell %s score %d\n", CellName(cell).c_str(), int(state.RootEval[cell]));
    if (request.play) {
        const int count = CollectCandidates(state);
        std::printf("candidates");
        for (int i = 0; i < count; ++i)
            std::printf(" %s", CellName(state.Candidates[i]).c_str());
        std::printf("\n");
        SeededRandom random(request.seed.value_or(std::random_device{}()));
        const int pick = PickCandidate(state, count, random);
        std::printf("move %s\n", CellName(pick).c_str());
        log.AddLog(MoveLine(state, pick, true));
    }
    std::printf("nodes %d\n", int(state.NodeCount));
    std::fflush(stdout);
    std::fprintf(stderr, "time %.3f s\n", took.count());
    return 0;
}

// Analyses the fixed benchmark positions; the node total is the engine's signature.
int Bench() {
    NullLog log;
    int64_t nodes = 0;
    std::chrono::duration<double> total{};
    for (BenchPosition& position : BenchPositions()) {
        const auto started = std::chrono::steady_clock::now();
        AnalyseRoot(position.state, position.play, log);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        total += took;
        nodes += position.state.NodeCount;
        std::fprintf(stderr, "%-70s %10d nodes %8.3f s\n", position.name.c_str(),
                     int(position.state.NodeCount), took.count());
    }
    std::printf("Nodes searched: %lld\n", static_cast<long long>(nodes));
    std::printf("Nodes/second: %lld\n",
                static_cast<long long>(double(nodes) / std::max(total.count(), 1e-9)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto request = ParseCommandLine(args, error);
    if (!request) {
        std::fprintf(stderr, "morvanel-cli: %s (try --help)\n", error.c_str());
        return 2;
    }
    switch (request->command) {
    case CliRequest::Command::Help:
        std::fputs(CliUsage, stdout);
        return 0;
    case CliRequest::Command::Version:
        std::printf("morvanel-cli %s\n", MORVANEL_VERSION);
        return 0;
    case CliRequest::Command::Bench:
        return Bench();
    case CliRequest::Command::Analyse:
        return Analyse(*request);
    }
    return 2;
}
