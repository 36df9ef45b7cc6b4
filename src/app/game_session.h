#pragma once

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

// The game behind the window: it owns the game state, the random source and the marks, carries
// out every command of the window in the order of events that the game follows, and tells its
// listeners what happened. It reads no widget; the window shows what it reports, and a key and
// a click reach the same command under the same rule.
class GameSession final : public QObject {
    Q_OBJECT

public:
    // The controls of the window whose enabled state follows the game.
    enum class Control {
        Move,
        New,
        Hint,
        Random,
        ToStart,
        Back,
        Forward,
        ToEnd,
        Eval,
        OrderedCoins,
        ExpertMode,
        BestMove,
        Level,
        LevelLabel,
        AnalyzeMode,
        SetupMode,
        DisplayLog,
    };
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
    explicit GameSession(std::unique_ptr<RandomSource> random, QObject* parent = nullptr);

    const GameState& state() const { return game; }
    // What a cell shows now.
    CellShown shown(int cell) const;
    // Whether the control may be used now; a disabled control's key does nothing either.
    bool isEnabled(Control control) const;
    // Whether the log holds any line.
    bool logIsEmpty() const { return logEmpty; }
    // Whether the empty cells show their perfect-play verdicts while the game goes on.
    bool showsPerfectPlay() const { return perfectPlay; }
    // Whether an option that is on or off (every option but the level) is on.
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
    // Hints and scores: "Hint", "Eval", "Analyze Mode".
    void hint();
    void eval();
    void setAnalyzeMode(bool on);
    // The expert's tools of the solved game, each only in expert mode: the perfect-play verdict
    // of every empty cell and the best line, as log lines (S); the verdicts on the board,
    // following every change of the position (P); the review of the record (V); a game read
    // from its text (Ctrl+V).
    void writePerfectPlay();
    void setPerfectPlay(bool on);
    void togglePerfectPlay();
    void reviewGame();
    void pasteGame(const QString& text);
    // The options: each does nothing when the option already has that value.
    void setExpertMode(bool on);
    void setBestMove(bool on);
    void setLevel(int level);
    void resetLevel(); // the "Level" label: back to the rule set's default
    void setOrderedCoins(bool on);
    void setSetupMode(bool on);
    void setShowLog(bool on);
    // Any option that is on or off, by its setter above.
    void setOption(GameSession::Option option, bool on);
    // The log emptied, as a double click does.
    void clearLog();

signals:
    // What a cell shows has changed.
    void cellChanged(int cell);
    // The marks of the empty cells have been written or removed, all at once.
    void marksChanged();
    // The next coin, the end of the game or the enabled state of a control may have changed.
    void statusChanged();
    // An option has a new value (state() has it).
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

private:
    class ProgressLog;

    void addLog(const QString& line);
    // A log line that answers the player (see told).
    void tell(const QString& line);
    void wholeMove(int cell, bool byComputer);
    void think(bool play);
    void clearGame();
    void stepThroughRecord(bool back, bool all);
    void toggleMarks(Mark::Kind kind);
    void markCells(Mark::Kind kind);
    void showEvaluation();
    void clearMarks();
    void clearAllMarks();
    int unmarkedEmptyCells() const;
    void updateExpertOptions();
    // The perfect-play marks written afresh for the position, while they are switched on.
    void followWithPerfectPlay();
    // Tells the listeners of every cell whose look has changed since it was last told; true when
    // there was one.
    bool publishCells();

    GameState game = StartUpState();
    std::unique_ptr<RandomSource> random;
    std::array<std::optional<Mark>, CellCount> marks{};
    std::array<CellShown, CellCount> published{};
    bool logEmpty = true;
    bool perfectPlay = false;
};

Q_DECLARE_METATYPE(PlayedMove)
