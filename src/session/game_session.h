#pragma once

// The game session: every command of a front end with its rule, the marks, the record steps,
// the puzzles, the options, the log's lines and the computer's answers, told to listeners as
// events. It knows no toolkit; a front end drives it with commands and draws what it is told.

#include "engine/analysis.h"
#include "engine/solver.h"
#include "game/game_state.h"
#include "game/random_source.h"
#include "session/words.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace morvanel {

// A mark on an empty cell: the judgement of playing the next coin there, for the side that was
// to move when it was written. A hint shows only the sign of the analysis's score, a score the
// score itself, a perfect-play mark the solved verdict.
struct Mark {
    enum class Kind { Hint, Score, Perfect };
    Kind kind = Kind::Hint;
    int32_t score = 0;
    int32_t side = Blue;
    Verdict verdict{};
    bool operator==(const Mark&) const = default;
};

// What a cell shows: a coin (highlighted while it is the next to move), a mark, or nothing.
struct CellShown {
    int coin = 0;
    bool next = false;
    std::optional<Mark> mark;
    bool operator==(const CellShown&) const = default;
};

// A move as it was played, the human's or the computer's.
struct PlayedMove {
    int moveNo = 0; // the number it was played as
    int32_t side = Blue;
    int coin = 0;
    int from = -1; // -1 when the coin came from off the board
    int to = 0;
    bool byComputer = false;
};

// The options of a game, one value that the session owns: each mirrored by one control of a
// front end but the last, which the cells show. The rule set ("Ordered Coins") is the game's
// own, GameState::OrderedCoins, since every move needs it.
struct Options {
    bool ExpertMode = false;
    bool BestMove = false;
    int32_t Level = DefaultLevel(false);
    bool AnalyzeMode = false;
    bool SetupMode = false;
    bool ShowLog = false;
    bool PerfectPlay = false; // the perfect-play verdicts on the board
};

// The commands of the game, each with the rule that enables it (see RuleOf); the last ones
// are the front end's own, always there.
enum class Command {
    PlayCell,
    Move,
    New,
    Hint,
    Eval,
    Random,
    ToStart,
    Back,
    Forward,
    ToEnd,
    OrderedCoins,
    ExpertMode,
    BestMove,
    Level,
    ResetLevel,
    AnalyzeMode,
    SetupMode,
    DisplayLog,
    PerfectPlay,      // the verdicts on the board (P)
    WritePerfectPlay, // the verdicts and the best line, into the log (S)
    ReviewGame,       // V
    Puzzle,           // T
    CopyGame,
    PasteGame,
    ClearLog,
    SayBoard, // the board in words (W)
    Help,
    Quit,
};

// When a command may be used: always; at the opening or in expert mode; in expert mode.
enum class Rule { Always, OpeningOrExpert, Expert };

// How a position came to be shown other than by a move.
enum class PositionChange { NewGame, RecordStep, RandomStart, GameRead };

// The options, each set by a command of its own.
enum class Option {
    ExpertMode,
    BestMove,
    Level,
    OrderedCoins,
    AnalyzeMode,
    SetupMode,
    ShowLog,
    PerfectPlay,
};

// What the session tells: each event is data, in the order in which it happened.
namespace event {
struct CellChanged { // what a cell shows has changed
    int cell;
};
struct MarksChanged {};  // the marks of the empty cells, all at once
struct StatusChanged {}; // the next coin, the end of the game or a command's rule may have changed
struct OptionChanged {   // an option has a new value (options() or state() has it)
    Option option;
};
struct LogLine {
    std::string line;
};
struct LogCleared {};
struct MoveMade {
    PlayedMove move;
};
struct GameWon { // the move just played won the game for `side`
    int32_t side;
};
struct CellRefused { // a click on the cell played nothing: it holds a coin, or the game is over
    int cell;
};
struct PositionShown { // a new game, a record step, a random start or a game read
    PositionChange how;
};
struct Told { // a log line that answers the player and is meant to be read at once
    std::string line;
};
struct Alert {}; // the system's alert sound, as a game is won
// A command is over, with all that it did, also the commands it gave in turn; every other event
// comes while a command runs.
struct CommandFinished {};
} // namespace event

using Event = std::variant<event::CellChanged, event::MarksChanged, event::StatusChanged,
                           event::OptionChanged, event::LogLine, event::LogCleared, event::MoveMade,
                           event::GameWon, event::CellRefused, event::PositionShown, event::Told,
                           event::Alert, event::CommandFinished>;

// What a front end (or a test) hears of the session.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Hear(const Event& event) = 0;
};

// The game behind a front end: it owns the game state, the options, the random source and the
// marks, carries out every command in the order of events that the game follows, and tells its
// listeners what happened. Every command applies its own rule: while its control would be
// disabled it does nothing, whoever calls it.
class GameSession final {
public:
    // Without a seed the random source is seeded from the clock, as for a real game. The words
    // are in the language of `translator`, which outlives the session.
    explicit GameSession(const Translator& translator, std::optional<uint64_t> seed = std::nullopt);
    // The game's random choices come from `random`.
    GameSession(const Translator& translator, std::unique_ptr<RandomSource> random);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Listeners hear every event from now on, in the order in which they were added.
    void AddListener(Listener& listener);
    void RemoveListener(Listener& listener);

    const GameState& State() const { return game_; }
    const Options& CurrentOptions() const { return options_; }
    const Words& Language() const { return words_; }
    // What a cell shows now.
    CellShown Shown(int cell) const;
    // The rule of a command, as the table of commands gives it, and whether it holds now.
    static Rule RuleOf(Command command);
    bool IsEnabled(Command command) const;
    // The command that sets an option.
    static Command CommandOf(Option option);
    // Whether the log holds any line.
    bool LogIsEmpty() const { return logEmpty_; }
    // The length of the puzzle being played, if one is; and that of the run's next puzzle.
    std::optional<int> PuzzlePlies() const;
    int NextPuzzlePlies() const { return puzzleLength_; }
    // Whether an option is on; the level, which is no such option, never is.
    bool IsOn(Option option) const;
    // An option's name as its control shows it ("Expert Mode"; "Perfect play on the board").
    std::string OptionName(Option option) const;
    // The game as one line of text, for the clipboard; an expert's tool. Nothing (and a log line
    // saying why) when the record cannot be written so that it reads back the same.
    std::optional<std::string> CopyGame();

    // Any command that takes nothing: the buttons, the expert's tools, an option switched over.
    // The front end's own commands (the board in words, help, quit) and those that take
    // something (a cell, a level, a text) do nothing here.
    void Give(Command command);

    // Playing: a click on a cell (the human's move and the computer's answer), "Move", "New".
    void PlayCell(int cell);
    void ComputerMove();
    void NewGame();
    // The move record: "«", "<", ">", "»"; and "Random".
    void StepToStart();
    void StepBack();
    void StepForward();
    void StepToEnd();
    void RandomStart();
    // Hints and scores: "Hint", "Eval".
    void Hint();
    void Eval();
    // The expert's tools of the solved game: the perfect-play verdict of every empty cell and
    // the best line, as log lines (S); the review of the record (V); a game read from its text
    // (Ctrl+V). The verdicts on the board (P) are the option PerfectPlay.
    void WritePerfectPlay();
    void ReviewGame();
    void PasteGame(const std::string& text);
    // A puzzle under the rule set now selected, in place of the game (T): the side to move wins
    // in a few plies, and only one cell wins that fast. The player plays that side, and the
    // computer answers every move with the longest defence until the puzzle is solved or
    // failed. The first puzzle of a run wins in 3 plies, the next one after a solved puzzle in
    // more, after a failed one in fewer.
    void StartPuzzle();
    // Any option that is on or off; nothing when it already has that value.
    void SetOption(Option option, bool on);
    // The level box, and the "Level" label that puts the level back to the rule set's default.
    void SetLevel(int level);
    void ResetLevel();
    // The log emptied, as a double click does.
    void ClearLog();

private:
    class ProgressLog;
    // The puzzle being played: its side and its length.
    struct PuzzleRun {
        int32_t side;
        int plies;
    };

    void Tell(const Event& event);
    // Runs `work` as the command, if its rule allows it now, and tells when it is over.
    template <typename Work> void Run(Command command, Work work);

    void AddLog(const std::string& line);
    // A log line that answers the player (see event::Told).
    void TellPlayer(const std::string& line);
    void EmptyLog();
    void WholeMove(int cell, bool byComputer);
    // The analysis of the position, and with `play` the computer's move after it.
    RootAnalysis Think(bool play);
    // The human's move in a puzzle, judged, with the computer's defence and the verdict.
    void PuzzleMove(int cell);
    // The puzzle is over, solved or failed (its verdict sets the next length), or abandoned.
    void EndPuzzle(std::optional<bool> solved = std::nullopt);
    void ClearGame();
    void StepThroughRecord(Command command, bool back, bool all);
    void ToggleMarks(Mark::Kind kind);
    void MarkCells(Mark::Kind kind);
    void ShowEvaluation();
    void ClearMarks();
    void ClearAllMarks();
    int UnmarkedEmptyCells() const;
    // The options changed as their commands change them, without asking the commands' rule.
    void ChangeOption(Option option, bool on);
    void ChangeLevel(int level);
    void ChangeAnalyzeMode(bool on);
    void ChangePerfectPlay(bool on);
    void ChangeOrderedCoins(bool on);
    // What follows a change of the rule set: the level at its default, the marks afresh.
    void FollowTheRules();
    // With expert mode off, the expert options back at their defaults.
    void ResetExpertOptions();
    // The perfect-play marks written afresh for the position, while they are switched on.
    void FollowWithPerfectPlay();
    // Tells the listeners of every cell whose look has changed since it was last told; true
    // when there was one.
    bool PublishCells();

    Words words_;
    GameState game_;
    Options options_;
    std::unique_ptr<RandomSource> random_;
    std::vector<Listener*> listeners_;
    std::array<std::optional<Mark>, CellCount> marks_{};
    std::array<CellShown, CellCount> published_{};
    bool logEmpty_ = true;
    std::optional<PuzzleRun> puzzle_;
    int puzzleLength_ = 3; // the length of the run's next puzzle
    int running_ = 0;      // the commands under way, the outermost first
};

} // namespace morvanel
