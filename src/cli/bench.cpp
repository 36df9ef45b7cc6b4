/*
 * Supplies fixed positions for timing the search, and times two jobs itself: the verdicts of
 * perfect play and the making of puzzles. Make builds positions from move text through
 * BuildPosition; BenchPositions and AnswerPositions hand them out unmeasured. The two timing
 * functions first call Solution for the rules concerned, which keeps the first solve out of the
 * figures, and use fixed seeds, so that runs can be compared. Both report, in seconds, the mean
 * and a value near the top of the sorted times.
 */
#include "bench.h"

#include "command_line.h"
#include "engine/puzzle.h"
#include "engine/solver.h"
#include "game/moves.h"
#include "game/random_source.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <numeric>

namespace morvanel {

namespace {

// A null start or moves leaves that part of the request at its default. The position must be legal
// and still in play, and the level in range; asserts check this, so builds with NDEBUG do not.
// Whether the computer plays or analyses is not part of the request and goes straight into the
// result.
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
    return {name, *state, play, level};
}

} // namespace

// The two flags are ordered coins, then play. The name is free text that nothing compares with the
// arguments, so both have to be edited together.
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

// For both rule sets, gives the empty board and the position after each of the nine first moves: 2
// * (1 + 9) = 20 positions, at the highest level.
std::vector<BenchPosition> AnswerPositions() {
    std::vector<BenchPosition> answers;
    for (const bool ordered : {false, true}) {
        const std::string rules = ordered ? ", ordered coins" : ", free rules";
        answers.push_back(Make("empty board" + rules, ordered, true, MaxLevel, nullptr, nullptr));
        for (int cell = 0; cell < CellCount; ++cell) {
            const std::string move = CellName(cell);
            answers.push_back(
                Make("after " + move + rules, ordered, true, MaxLevel, nullptr, move.c_str()));
        }
    }
    return answers;
}

// Plays random games and times SolvedCells on each position met, in 10 games of at most
// HistorySize moves per rule set.
MarksTiming TimePerfectPlayMarks() {
    constexpr int Games = 10;
    constexpr int Moves = HistorySize;
    const Verdict winsAtOnce{Verdict::Outcome::Win, 1};
    std::vector<double> times;
    SeededRandom random(18);
    for (const bool ordered : {false, true}) {
        Solution(ordered); // the first solve, which the timing leaves out
        for (int game = 0; game < Games; ++game) {
            GameState state = StartUpState();
            state.OrderedCoins = ordered;
            for (int move = 0; move < Moves; ++move) {
                const auto started = std::chrono::steady_clock::now();
                const auto cells = SolvedCells(state);
                const std::chrono::duration<double> took =
                    std::chrono::steady_clock::now() - started;
                times.push_back(took.count());
                std::vector<int> quiet;
                // Leaves out cells without a verdict and those that win at once, so that the
                // random move does not win and the game runs on. If nothing else remains the game
                // stops, its last position already timed.
                for (int cell = 0; cell < CellCount; ++cell)
                    if (cells[size_t(cell)] && !(*cells[size_t(cell)] == winsAtOnce))
                        quiet.push_back(cell);
                if (quiet.empty()) break;
                PlayMove(state, quiet[size_t(random.Below(int(quiet.size())))]);
            }
        }
    }
    MarksTiming timing;
    timing.positions = int(times.size());
    timing.mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    // The index of the 99th percentile: 200 times give 198, the second largest, and 50 give 49,
    // the largest. nth_element puts the right value there without a full sort, but reorders the
    // vector.
    const auto most = times.begin() + long(times.size() * 99 / 100);
    std::nth_element(times.begin(), most, times.end());
    timing.most = *most;
    return timing;
}

PuzzleTiming TimePuzzleMaking() {
    constexpr uint64_t Seeds = 20;
    PuzzleTiming timing;
    // Both rule sets are solved before the clock starts, as `listing` covers the two PuzzleLengths
    // calls together.
    Solution(false);
    Solution(true);
    const auto listed = std::chrono::steady_clock::now();
    const std::vector<int> lengths[2] = {PuzzleLengths(false), PuzzleLengths(true)};
    timing.listing =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - listed).count();
    std::vector<double> times;
    const GameState start = StartUpState();
    for (const bool ordered : {false, true}) {
        for (const int plies : lengths[ordered ? 1 : 0]) {
            for (uint64_t seed = 1; seed <= Seeds; ++seed) {
                // A fresh generator for each puzzle makes its random choices depend on the seed,
                // not on the puzzles made before it.
                SeededRandom random(seed);
                const auto started = std::chrono::steady_clock::now();
                // The time takes in both making the puzzle and setting it up. The state serves the
                // assert alone, so with NDEBUG it would be unused.
                [[maybe_unused]] const GameState state =
                    SetUpPuzzle(MakePuzzle(ordered, plies, random), start);
                const std::chrono::duration<double> took =
                    std::chrono::steady_clock::now() - started;
                assert(!state.GameOver);
                times.push_back(took.count());
            }
        }
    }
    timing.puzzles = int(times.size());
    timing.mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    // The same 99 percent point as in TimePerfectPlayMarks, here over the puzzles of both rule
    // sets together.
    const auto most = times.begin() + long(times.size() * 99 / 100);
    std::nth_element(times.begin(), most, times.end());
    timing.most = *most;
    return timing;
}

} // namespace morvanel
