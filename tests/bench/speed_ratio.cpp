// Times the plain transcription of the engine against the game's engine on the benchmark
// positions, side by side in one process, taking turns, and prints how many times faster the
// game's engine is on all the machine's processors (or on the threads asked for), by the wall
// time, best of the repeats; the engine on one thread is timed beside them. All must examine
// exactly the same positions and reach the same scores.
//
// Then it times solving both rule sets afresh against one level-20 analysis of the empty board
// under the free rules on one thread, by that thread's processor time, which the solve may take
// at most half of, and prints the tables' size, the most heap the solve held at once and the
// plain solver's time.
//
//   speed-ratio [repeats [threads]]     (default 5 and one thread per processor)

#include "cli/bench.h"
#include "engine/analysis.h"
#include "engine/solver.h"
#include "reference/plain_engine.h"
#include "reference/plain_solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

using namespace morvanel;

namespace {

// The heap this program holds, counted by the replaced operator new below; the peak is kept
// by the solve's thread alone.
std::atomic<int64_t> heapInUse = 0;
std::atomic<int64_t> heapPeak = 0;
constexpr size_t BlockHeader = alignof(std::max_align_t);

} // namespace

void* operator new(size_t size) {
    void* block = std::malloc(size + BlockHeader);
    if (block == nullptr) throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    const int64_t inUse = heapInUse += int64_t(size);
    if (inUse > heapPeak) heapPeak = inUse;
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

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long `run` takes by `clock`.
template <typename Run> double Timed(Run run, double (*clock)() = WallSeconds) {
    const double started = clock();
    run();
    return clock() - started;
}

// Both rule sets solved afresh against one level-20 analysis of the empty board under the free
// rules on one thread, taking turns, by processor time; true when the solve costs at most half
// the analysis.
bool CompareSolve(int repeats) {
    double solveTime = 1e30, analysisTime = 1e30, plainTime = 1e30;
    size_t bytes = 0;
    int64_t solvePeak = 0;
    for (int i = 0; i < repeats; ++i) {
        const int64_t heapBefore = heapInUse;
        heapPeak = heapBefore;
        const double started = ThreadSeconds();
        {
            const SolutionTable freeRules(false);
            const SolutionTable orderedCoins(true);
            solveTime = std::min(solveTime, ThreadSeconds() - started);
            bytes = freeRules.Bytes() + orderedCoins.Bytes();
        }
        solvePeak = heapPeak - heapBefore;

        const GameState empty = StartUpState();
        AnalysisObserver quiet;
        analysisTime = std::min(
            analysisTime, Timed([&] { AnalyseRoot(empty, 20, false, quiet, 1); }, ThreadSeconds));

        const double plainStarted = ThreadSeconds();
        {
            const plain::PlainSolution freeRules(false);
            const plain::PlainSolution orderedCoins(true);
        }
        plainTime = std::min(plainTime, ThreadSeconds() - plainStarted);
    }
    const double ratio = solveTime / analysisTime;
    std::printf("\nsolve both rule sets %9.4f s   level-20 analysis of the empty board on one "
                "thread %9.4f s   ratio %.3f (at most 0.5)\n",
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
    const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : DefaultAnalysisThreads();
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("wall time, best of %d; the engine on 1 and on %d threads; load average %.2f "
                "%.2f %.2f\n",
                repeats, threads, load[0], load[1], load[2]);
    plain::NullLog log;
    AnalysisObserver quiet;
    double plainTotal = 0, oneTotal = 0, manyTotal = 0;
    bool same = true;
    std::printf("%-64s %9s %8s %8s %8s %6s %6s\n", "position", "nodes", "plain s", "1 thr s",
                (std::to_string(threads) + " thr s").c_str(), "ratio", "1 thr");
    for (const BenchPosition& position : BenchPositions()) {
        // The engines take turns, so that a change in the machine's speed meets them all; each
        // one's best time counts.
        plain::Work plainWork;
        RootAnalysis one, many;
        double plainTime = 1e30, oneTime = 1e30, manyTime = 1e30;
        for (int i = 0; i < repeats; ++i) {
            plainTime = std::min(plainTime, Timed([&] {
                                     GameState s = position.state;
                                     plainWork = plain::Work{};
                                     plainWork.Level = position.level;
                                     plain::AnalyseRoot(s, plainWork, position.play, log);
                                 }));
            oneTime = std::min(oneTime, Timed([&] {
                                   one = AnalyseRoot(position.state, position.level, position.play,
                                                     quiet, 1);
                               }));
            manyTime = std::min(manyTime, Timed([&] {
                                    many = AnalyseRoot(position.state, position.level,
                                                       position.play, quiet, threads);
                                }));
        }
        const auto agrees = [&](const RootAnalysis& engine) {
            return plainWork.NodeCount == engine.NodeCount &&
                   plainWork.RootEval == engine.RootEval &&
                   plainWork.DepthLimit == engine.DepthLimit;
        };
        const bool agree = agrees(one) && agrees(many);
        same = same && agree;
        plainTotal += plainTime;
        oneTotal += oneTime;
        manyTotal += manyTime;
        std::printf("%-64s %9d %8.4f %8.4f %8.4f %6.1f %6.1f%s\n", position.name.c_str(),
                    int(many.NodeCount), plainTime, oneTime, manyTime,
                    plainTime / std::max(manyTime, 1e-9), plainTime / std::max(oneTime, 1e-9),
                    agree ? "" : "  DIFFERENT RESULTS");
    }
    std::printf("%-64s %9s %8.4f %8.4f %8.4f %6.1f %6.1f\n", "all positions", "", plainTotal,
                oneTotal, manyTotal, plainTotal / manyTotal, plainTotal / oneTotal);
    if (!same) {
        std::printf("The engines disagree.\n");
        return 1;
    }
    return CompareSolve(repeats) ? 0 : 1;
}
