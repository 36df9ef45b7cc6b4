#pragma once

#include "engine/analysis.h"
#include "engine/solver.h"
#include "game/game_state.h"
#include "game/random_source.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// A mark on an empty cell: the judgement of playing the next coin there, for the side that was
// to move when it was written. A hint shows only the sign of the analysis's score, a score the
// score itself, a perfect-play mark the solved verdict.
struct Mark {
    enum class Kind { Hint, Score, Perfect };
    Kind kind = Kind::Hint;
    int32_t score = 0;
    int32_t side = morvanel::Blue;
    morvanel::Verdict verdict{};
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
    int32_t side = morvanel::Blue;
    int coin = 0;
    int from = -1; // -1 when the coin came from off the board
    int to = 0;
    bool byComputer = false;
};

// The options of a game, one value that the session owns: each mirrored by one control of the
// window but the last, which the cells show. The rule set ("Ordered Coins") is the game's own,
// GameState::OrderedCoins, since every move needs it.
struct Options {
    bool ExpertMode = false;
    bool BestMove = false;
    int32_t Level = morvanel::DefaultLevel(false);
    bool AnalyzeMode = false;
    bool SetupMode = false;
    bool ShowLog = false;
    bool PerfectPlay = false; // the perfect-play verdicts on the board
};

// The game behind the window: it owns the game state, the random source and the marks, carries
// out every command of the window in the order of events that the game follows, and tells its
// listeners what happened. It reads no widget; the window shows what it reports. Every command
// applies its own rule: while its control would be disabled it does nothing, whoever calls it.
class GameSession final : public QObject {
    Q_OBJECT

public:
    // The commands of the game, each with the rule that enables it (see RuleOf).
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
    };
    // When a command may be used: always; at the opening or in expert mode; in expert mode.
    enum class Rule { Always, OpeningOrExpert, Expert };
    // How a position came to be shown other than by a move.
    enum class PositionChange { NewGame, RecordStep, RandomStart, GameRead };
    // The options, each mirrored by one control of the window but the last, which the cells
    // show: the perfect-play verdicts on the board.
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

    // Without a seed the random source is seeded from the clock, as for a real game.
    explicit GameSession(std::optional<uint64_t> seed = std::nullopt, QObject* parent = nullptr);
    // The game's random choices come from `random`.
    explicit GameSession(std::unique_ptr<morvanel::RandomSource> random, QObject* parent = nullptr);

    const morvanel::GameState& state() const { return game; }
    const Options& options() const { return opts; }
    // What a cell shows now.
    CellShown shown(int cell) const;
    // The rule of a command, and whether it holds now.
    static Rule RuleOf(Command command);
    bool isEnabled(Command command) const;
    // The command that sets an option.
    static Command CommandOf(Option option);
    // Whether the log holds any line.
    bool logIsEmpty() const { return logEmpty; }
    // The length of the puzzle being played, if one is; and that of the run's next puzzle.
    std::optional<int> puzzlePlies() const;
    int nextPuzzlePlies() const { return puzzleLength; }
    // Whether an option is on; the level, which is no such option, never is.
    bool isOn(Option option) const;
    // An option's name as its control shows it ("Expert Mode"; "Perfect play on the board").
    static QString OptionName(Option option);
    // The game as one line of text, for the clipboard; an expert's tool. Nothing (and a log line
    // saying why) when the record cannot be written so that it reads back the same.
    std::optional<QString> copyGame();

public slots:
    // Playing: a click on a cell (the human's move and the computer's answer), "Move", "New".
    void playCell(int cell);
    void computerMove();
    void newGame();
    // The move record: "«", "<", ">", "»"; and "Random".
    void stepToStart();
    void stepBack();
    void stepForward();
    void stepToEnd();
    void randomStart();
    // Hints and scores: "Hint", "Eval".
    void hint();
    void eval();
    // The expert's tools of the solved game: the perfect-play verdict of every empty cell and
    // the best line, as log lines (S); the review of the record (V); a game read from its text
    // (Ctrl+V). The verdicts on the board (P) are the option PerfectPlay.
    void writePerfectPlay();
    void reviewGame();
    void pasteGame(const QString& text);
    // A puzzle under the rule set now selected, in place of the game (T): the side to move wins
    // in a few plies, and only one cell wins that fast. The player plays that side, and the
    // computer answers every move with the longest defence until the puzzle is solved or
    // failed. The first puzzle of a run wins in 3 plies, the next one after a solved puzzle in
    // more, after a failed one in fewer.
    void startPuzzle();
    // Any option that is on or off; nothing when it already has that value.
    void setOption(GameSession::Option option, bool on);
    // The level box, and the "Level" label that puts the level back to the rule set's default.
    void setLevel(int level);
    void resetLevel();
    // The log emptied, as a double click does.
    void clearLog();

signals:
    // What a cell shows has changed.
    void cellChanged(int cell);
    // The marks of the empty cells have been written or removed, all at once.
    void marksChanged();
    // The next coin, the end of the game or the enabled state of a command may have changed.
    void statusChanged();
    // An option has a new value (options() or, for the rule set, state() has it).
    void optionChanged(GameSession::Option option);
    // A line for the log, or the log emptied.
    void logLine(const QString& line);
    void logCleared();
    // A move was played.
    void moveMade(const PlayedMove& move);
    // The move just played won the game for `side`.
    void gameWon(int32_t side);
    // A click on the cell played nothing: it holds a coin, or the game is over.
    void cellRefused(int cell);
    // A new game, a step through the record, a random start or a game read from its text now
    // shows its position.
    void positionShown(GameSession::PositionChange how);
    // A line of the log that answers the player's request and is meant to be read at once: an
    // expert tool's result, or why a text could not be copied or read.
    void told(const QString& line);
    // The system's alert sound, as a game is won.
    void alert();
    // A command is over, with all that it did, also the commands it gave in turn; every other
    // signal comes while a command runs.
    void commandFinished();

private:
    class ProgressLog;
    // The puzzle being played: its side and its length.
    struct PuzzleRun {
        int32_t side;
        int plies;
    };

    // Runs `work` as the command, if its rule allows it now, and tells when it is over.
    template <typename Work> void run(Command command, Work work);

    void addLog(const QString& line);
    // A log line that answers the player (see told).
    void tell(const QString& line);
    void emptyLog();
    void wholeMove(int cell, bool byComputer);
    // The analysis of the position, and with `play` the computer's move after it.
    morvanel::RootAnalysis think(bool play);
    // The human's move in a puzzle, judged, with the computer's defence and the verdict.
    void puzzleMove(int cell);
    // The puzzle is over, solved or failed (its verdict sets the next length), or abandoned.
    void endPuzzle(std::optional<bool> solved = std::nullopt);
    void clearGame();
    void stepThroughRecord(Command command, bool back, bool all);
    void toggleMarks(Mark::Kind kind);
    void markCells(Mark::Kind kind);
    void showEvaluation();
    void clearMarks();
    void clearAllMarks();
    int unmarkedEmptyCells() const;
    // The options changed as their commands change them, without asking the commands' rule.
    void changeOption(Option option, bool on);
    void changeLevel(int level);
    void changeAnalyzeMode(bool on);
    void changePerfectPlay(bool on);
    void changeOrderedCoins(bool on);
    // What follows a change of the rule set: the level at its default, the marks afresh.
    void followTheRules();
    // With expert mode off, the expert options back at their defaults.
    void resetExpertOptions();
    // The perfect-play marks written afresh for the position, while they are switched on.
    void followWithPerfectPlay();
    // Tells the listeners of every cell whose look has changed since it was last told; true when
    // there was one.
    bool publishCells();

    morvanel::GameState game;
    Options opts;
    std::unique_ptr<morvanel::RandomSource> random;
    std::array<std::optional<Mark>, morvanel::CellCount> marks{};
    std::array<CellShown, morvanel::CellCount> published{};
    bool logEmpty = true;
    std::optional<PuzzleRun> puzzle;
    int puzzleLength = 3; // the length of the run's next puzzle
    int running = 0;      // the commands under way, the outermost first
};

Q_DECLARE_METATYPE(PlayedMove)
