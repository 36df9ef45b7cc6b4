// Times the plain transcription of the engine against the game's engine on the benchmark
// positions, side by side in one process on one thread, taking turns, and prints how many times
// faster the game's engine is (by the thread's processor time, best of the repeats). Both must
// examine exactly the same positions and reach the same scores.
//
// Then it times solving both rule sets afresh against one level-20 analysis of the empty board
// under the free rules, which the solve may take at most half of, and prints the tables' size,
// the most heap the solve held at once and the plain solver's time.
//
//   speed-ratio [repeats]     (default 5; each engine's best time counts)

#include "cli/bench.h"
#include "engine/analysis.h"
#include "engine/solver.h"
#include "reference/plain_engine.h"
#include "reference/plain_solver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

namespace {

// The heap this program holds, counted by the replaced operator new below (one thread only).
int64_t heapInUse = 0;
int64_t heapPeak = 0;
constexpr size_t BlockHeader = alignof(std::max_align_t);

} // namespace

void* operator new(size_t size) {
    void* block = std::malloc(size + BlockHeader);
    if (block == nullptr) throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    heapInUse += int64_t(size);
    heapPeak = std::max(heapPeak, heapInUse);
    return static_cast<char*>(block) + BlockHeader;
}

void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    char* block = static_cast<char*>(p) - BlockHeader;
    heapInUse -= int64_t(*reinterpret_cast<size_t*>(block));
    std::free(block);
}

void* operator new[](size_t size) {
    return operator new(size);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, size_t) noexcept {
    operator delete(p);
}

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

// Both rule sets solved afresh against one level-20 analysis of the empty board under the free
// rules, taking turns; true when the solve costs at most half the analysis.
bool CompareSolve(int repeats) {
    double solveTime = 1e30, analysisTime = 1e30, plainTime = 1e30;
    size_t bytes = 0;
    int64_t solvePeak = 0;
    for (int i = 0; i < repeats; ++i) {
        const int64_t heapBefore = heapInUse;
        heapPeak = heapInUse;
        const double started = ThreadSeconds();
        {
            const SolutionTable freeRules(false);
            const SolutionTable orderedCoins(true);
            solveTime = std::min(solveTime, ThreadSeconds() - started);
            bytes = freeRules.Bytes() + orderedCoins.Bytes();
        }
        solvePeak = heapPeak - heapBefore;

        GameState empty = StartUpState();
        empty.Level = 20;
        analysisTime =
            std::min(analysisTime, Timed(empty, [&](GameState& s) { AnalyseRoot(s, false); }));

        const double plainStarted = ThreadSeconds();
        {
            const plain::PlainSolution freeRules(false);
            const plain::PlainSolution orderedCoins(true);
        }
        plainTime = std::min(plainTime, ThreadSeconds() - plainStarted);
    }
    const double ratio = solveTime / analysisTime;
    std::printf("\nsolve both rule sets %9.4f s   level-20 analysis of the empty board %9.4f s   "
                "ratio %.3f (at most 0.5)\n",
                solveTime, analysisTime, ratio);
    std::printf("tables %zu bytes   most heap during the solve %lld bytes   plain solver %.4f s "
                "(%.1f times the solve)\n",
                bytes, (long long)solvePeak, plainTime, plainTime / solveTime);
    if (ratio > 0.5) std::printf("The solve takes more than half the analysis.\n");
    return ratio <= 0.5;
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    plain::NullLog log;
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
            engineTime =
                std::min(engineTime,
                         Timed(engineState, [&](GameState& s) { AnalyseRoot(s, position.play); }));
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
    return CompareSolve(repeats) ? 0 : 1;
}
