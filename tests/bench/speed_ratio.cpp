// Times the plain transcription of the engine against the game's engine on the benchmark
// positions, side by side in one process on one thread, taking turns, and prints how many times
// faster the game's engine is (by the thread's processor time, best of the repeats). Both must
// examine exactly the same positions and reach the same scores.
//
//   speed-ratio [repeats]     (default 5; each engine's best time counts)

#include "cli/bench.h"
#include "engine/analysis.h"
#include "reference/plain_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The processor time of this thread, which leaves out the time the machine gave to others.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs the analysis on a copy of `state` and returns its time; `state` receives the result.
template <typename Analyse> double Timed(GameState& state, Analyse analyse) {
    GameState copy = state;
    const double started = ThreadSeconds();
    analyse(copy);
    const double took = ThreadSeconds() - started;
    state = copy;
    return took;
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    NullLog log;
    double plainTotal = 0, engineTotal = 0;
    bool same = true;
    std::printf("%-68s %10s %9s %9s %6s\n", "position", "nodes", "plain s", "engine s", "ratio");
    for (const BenchPosition& position : BenchPositions()) {
        // The two engines take turns, so that a change in the machine's speed meets both;
        // each engine's best time counts.
        GameState plainState = position.state;
        GameState engineState = position.state;
        double plainTime = 1e30, engineTime = 1e30;
        for (int i = 0; i < repeats; ++i) {
            plainState = position.state;
            engineState = position.state;
            plainTime = std::min(plainTime, Timed(plainState, [&](GameState& s) {
                                     plain::AnalyseRoot(s, position.play, log);
                                 }));
            engineTime = std::min(engineTime, Timed(engineState, [&](GameState& s) {
                                      AnalyseRoot(s, position.play, log);
                                  }));
        }
        const bool agree = plainState.NodeCount == engineState.NodeCount &&
                           plainState.RootEval == engineState.RootEval &&
                           plainState.DepthLimit == engineState.DepthLimit;
        same = same && agree;
        plainTotal += plainTime;
        engineTotal += engineTime;
        std::printf("%-68s %10d %9.4f %9.4f %6.1f%s\n", position.name.c_str(),
                    int(engineState.NodeCount), plainTime, engineTime,
                    plainTime / std::max(engineTime, 1e-9), agree ? "" : "  DIFFERENT RESULTS");
    }
    std::printf("%-68s %10s %9.4f %9.4f %6.1f\n", "all positions", "", plainTotal, engineTotal,
                plainTotal / engineTotal);
    if (!same) {
        std::printf("The engines disagree.\n");
        return 1;
    }
    return 0;
}
