// morvanel-cli: analyses, solves or reviews one game with the game's engine and prints what it
// found, or makes puzzles from the solved game.

#include "bench.h"
#include "command_line.h"
#include "engine/analysis.h"
#include "engine/choice.h"
#include "engine/puzzle.h"
#include "engine/solver.h"
#include "engine/study.h"
#include "game/game_text.h"
#include "session/words.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

using namespace morvanel;

namespace {

// Standard output, checked: the first failure to write is kept, so that an output that is lost
// (a full disk, a closed descriptor) ends the run with an error instead of success.
class Output {
public:
    void Text(const std::string& text) {
        Try([&] { return std::fwrite(text.data(), 1, text.size(), stdout) == text.size(); });
    }
    void Line(const std::string& text) { Text(text + '\n'); }

    // Writes out what is buffered; 0 when everything reached its place, else the error.
    int Finish() {
        Try([] { return std::fflush(stdout) == 0; });
        if (error_ == 0 && std::ferror(stdout)) error_ = EIO;
        return error_;
    }

private:
    // Makes one call on standard output unless an earlier one failed; when it fails, keeps the
    // error that this call set, or EIO when it set none.
    template <typename Call> void Try(Call call) {
        if (error_ != 0) return;
        errno = 0;
        if (!call()) error_ = errno != 0 ? errno : EIO;
    }

    int error_ = 0;
};

// What an analysis tells standard output: a line after each pass and, with --log, the trace
// line of every searched cell as the game's log shows it.
class OutputObserver final : public AnalysisObserver {
public:
    OutputObserver(Output& out, bool trace) : out_(out), trace_(trace) {}
    void CellScored(int pass, int cell, int32_t score) override {
        if (trace_) out_.Line(TraceLine(pass, cell, score));
    }
    void PassFinished(int pass, int32_t nodeCount) override {
        out_.Line("pass " + std::to_string(pass) + " nodes " + std::to_string(nodeCount));
    }

private:
    Output& out_;
    bool trace_;
};

void Refuse(const std::string& fault) {
    std::fprintf(stderr, "morvanel-cli: %s (try --help)\n", fault.c_str());
}

int Analyse(const CliRequest& request, Output& out) {
    std::string error;
    auto position = BuildPosition(request, error);
    if (!position) {
        Refuse(error);
        return 2;
    }
    const GameState& state = *position;
    const int32_t level = request.level.value_or(DefaultLevel(state.OrderedCoins));

    OutputObserver observer(out, request.log);
    const auto started = std::chrono::steady_clock::now();
    const RootAnalysis analysis = AnalyseRoot(state, level, request.play, observer,
                                              request.threads.value_or(DefaultAnalysisThreads()));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    for (int cell = 0; cell < CellCount; ++cell)
        out.Line("cell " + CellName(cell) + " score " + std::to_string(analysis.RootEval[cell]));
    if (request.play) {
        const Candidates choice = CollectCandidates(analysis, request.best);
        std::string candidates = "candidates";
        for (int i = 0; i < choice.count; ++i) {
            candidates += ' ';
            candidates += CellName(choice.cells[size_t(i)]);
        }
        out.Line(candidates);
        SeededRandom random(request.seed ? *request.seed : std::random_device{}());
        const int pick = PickCandidate(choice, random);
        out.Line("move " + CellName(pick));
        if (request.log) out.Line(MoveLine(state, pick, analysis));
    }
    out.Line("nodes " + std::to_string(analysis.NodeCount));
    std::fprintf(stderr, "time %.3f s\n", took.count());
    return 0;
}

int Solve(const CliRequest& request, Output& out) {
    if (request.summary) {
        const SolveSummary summary = SummariseSolution(request.ordered);
        out.Line("reachable " + std::to_string(summary.reachable));
        out.Line("ended " + std::to_string(summary.ended));
        out.Line("wins " + std::to_string(summary.wins));
        out.Line("losses " + std::to_string(summary.losses));
        out.Line("draws " + std::to_string(summary.draws));
        out.Line("longest-win " + std::to_string(summary.longestWin));
        out.Line("longest-loss " + std::to_string(summary.longestLoss));
        return 0;
    }
    std::string error;
    const auto position = BuildPosition(request, error);
    if (!position) {
        Refuse(error);
        return 2;
    }
    out.Line("value " + VerdictText(SolvedValue(*position)));
    const auto cells = SolvedCells(*position);
    for (int cell = 0; cell < CellCount; ++cell)
        out.Line("cell " + CellName(cell) + " " +
                 (cells[size_t(cell)] ? VerdictText(*cells[size_t(cell)]) : "occupied"));
    if (request.line) {
        const PerfectLine line = BestLine(*position);
        std::string cellsPlayed = "line";
        for (const int cell : line.cells)
            cellsPlayed += ' ' + CellName(cell);
        out.Line(cellsPlayed);
        out.Line("result " + VerdictText(line.result));
    }
    return 0;
}

// The review of the game's moves up to the position shown, as the window's log shows it.
int Review(const CliRequest& request, Output& out) {
    std::string error;
    const auto game = BuildPosition(request, error);
    if (!game) {
        Refuse(error);
        return 2;
    }
    for (const std::string& line : EnglishWords().Review(ReviewGame(*game)))
        out.Line(line);
    return 0;
}

// Puzzles of the rule set, three lines each: the game that leads there, the length of the win and
// the solved line.
int MakePuzzleList(const CliRequest& request, Output& out) {
    std::string error;
    const auto set = ReadPuzzleSet(request, error);
    if (!set) {
        Refuse(error);
        return 2;
    }
    SeededRandom random(request.seed ? *request.seed : std::random_device{}());
    for (const Puzzle& puzzle : MakePuzzles(request.ordered, set->plies, set->count, random)) {
        std::string why;
        const std::optional<std::string> game = GameText(SetUpPuzzle(puzzle, StartUpState()), why);
        std::string solution = "solution";
        for (const int cell : puzzle.solution)
            solution += ' ' + CellName(cell);
        out.Line("game " + game.value_or(why));
        out.Line("win-in " + std::to_string(puzzle.plies));
        out.Line(solution);
    }
    return 0;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The benchmark positions analysed on `threads` threads.
struct BenchRun {
    int64_t nodes = 0;
    double seconds = 0;
    std::vector<double> times;   // of each position
    std::vector<int32_t> counts; // the nodes of each position
};

BenchRun RunBench(int threads) {
    BenchRun run;
    AnalysisObserver quiet;
    for (const BenchPosition& position : BenchPositions()) {
        const auto started = std::chrono::steady_clock::now();
        const RootAnalysis analysis =
            AnalyseRoot(position.state, position.level, position.play, quiet, threads);
        const double took = Seconds(started);
        run.times.push_back(took);
        run.counts.push_back(analysis.NodeCount);
        run.seconds += took;
        run.nodes += analysis.NodeCount;
    }
    return run;
}

long long PerSecond(int64_t nodes, double seconds) {
    return static_cast<long long>(double(nodes) / std::max(seconds, 1e-9));
}

// Analyses the fixed benchmark positions on one thread, then on `threads`; the node total is
// the engine's signature. Then it solves both rule sets afresh and sets that time beside the
// first position's on one thread, the deepest analysis of the empty board, times the
// perfect-play marks of long games, the making of puzzles and the computer's answers at level
// 20.
int Bench(int threads, Output& out) {
    const BenchRun one = RunBench(1);
    const BenchRun many = threads > 1 ? RunBench(threads) : one;
    const std::vector<BenchPosition> positions = BenchPositions();
    for (size_t i = 0; i < positions.size(); ++i)
        std::fprintf(stderr, "%-70s %10d nodes %8.3f s, %8.3f s on %d threads\n",
                     positions[i].name.c_str(), int(one.counts[i]), one.times[i], many.times[i],
                     threads);
    if (many.nodes != one.nodes) {
        std::fprintf(stderr, "morvanel-cli: %lld nodes on one thread, %lld on %d\n",
                     (long long)one.nodes, (long long)many.nodes, threads);
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    const SolutionTable freeRules(false);
    const SolutionTable orderedCoins(true);
    const double solving = Seconds(started);
    std::fprintf(stderr,
                 "solving both rule sets: %.3f s in %zu bytes of tables, %.2f times the time "
                 "of the first analysis on one thread\n",
                 solving, freeRules.Bytes() + orderedCoins.Bytes(),
                 solving / std::max(one.times.front(), 1e-9));
    const MarksTiming marks = TimePerfectPlayMarks();
    std::fprintf(stderr,
                 "perfect-play marks after a move: %.5f ms (mean of %d positions, 99 %% within "
                 "%.5f ms)\n",
                 marks.mean * 1e3, marks.positions, marks.most * 1e3);
    const PuzzleTiming puzzles = TimePuzzleMaking();
    std::fprintf(stderr,
                 "making a puzzle: %.4f ms (mean of %d puzzles, 99 %% within %.4f ms), after "
                 "listing the puzzles of both rule sets once in %.1f ms\n",
                 puzzles.mean * 1e3, puzzles.puzzles, puzzles.most * 1e3, puzzles.listing * 1e3);

    double slowest = 0;
    std::string slowestName;
    AnalysisObserver quiet;
    for (const BenchPosition& answer : AnswerPositions()) {
        const auto answerStarted = std::chrono::steady_clock::now();
        AnalyseRoot(answer.state, answer.level, answer.play, quiet, threads);
        const double took = Seconds(answerStarted);
        if (took > slowest) {
            slowest = took;
            slowestName = answer.name;
        }
    }

    out.Line("Nodes searched: " + std::to_string(many.nodes));
    out.Line("Nodes/second: " + std::to_string(PerSecond(many.nodes, many.seconds)));
    out.Line("Threads: " + std::to_string(threads));
    out.Line("Nodes/second on one thread: " + std::to_string(PerSecond(one.nodes, one.seconds)));
    char figures[160];
    std::snprintf(figures, sizeof figures, "Speed-up: %.2f", one.seconds / many.seconds);
    out.Line(figures);
    std::snprintf(figures, sizeof figures, "Slowest answer at level 20: %.3f s (%s)", slowest,
                  slowestName.c_str());
    out.Line(figures);
    return 0;
}

// A run whose standard output is closed must not have it reopened by the first file it opens,
// so the descriptor is held by a file that refuses every write.
void HoldStandardOutput() {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
    const int held = open("/dev/null", O_RDONLY);
    if (held != -1 && held != STDOUT_FILENO) {
        dup2(held, STDOUT_FILENO);
        close(held);
    }
}

// A reader that stops early ends the run as it ends other Unix tools, by SIGPIPE and without a
// word, whether the run inherits SIGPIPE ignored, blocked or neither.
void EndOnABrokenPipe() {
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    EndOnABrokenPipe();
    HoldStandardOutput();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto request = ParseCommandLine(args, error);
    if (!request) {
        Refuse(error);
        return 2;
    }
    Output out;
    int status = 0;
    if (request->help) {
        out.Text(CliHelp(request->command));
    } else if (request->version) {
        out.Line(std::string("morvanel-cli ") + MORVANEL_VERSION);
    } else if (request->command == CliRequest::Command::Analyse) {
        status = Analyse(*request, out);
    } else if (request->command == CliRequest::Command::Solve) {
        status = Solve(*request, out);
    } else if (request->command == CliRequest::Command::Review) {
        status = Review(*request, out);
    } else if (request->command == CliRequest::Command::Puzzle) {
        status = MakePuzzleList(*request, out);
    } else {
        status = Bench(request->threads.value_or(DefaultAnalysisThreads()), out);
    }
    if (const int fault = out.Finish(); fault != 0) {
        std::fprintf(stderr, "morvanel-cli: cannot write the output: %s\n", std::strerror(fault));
        return 1;
    }
    return status;
}
