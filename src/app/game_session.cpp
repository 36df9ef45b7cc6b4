// The game behind the window: every command as the player gives it, the computer's answer, the
// marks of the analysis, the options and the log's lines.

#include "game_session.h"

#include "engine/analysis.h"
#include "engine/choice.h"
#include "engine/puzzle.h"
#include "engine/solver.h"
#include "engine/study.h"
#include "game/game_text.h"
#include "game/moves.h"
#include "game/random_start.h"
#include "game/record.h"
#include "words.h"

#include <algorithm>
#include <cassert>
#include <chrono>

using namespace morvanel;

namespace {

// A seed that differs from run to run: the low 32 bits of the high-resolution clock.
uint64_t ClockSeed() {
    return uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

// The log's view of an analysis: with "Display Log" off a progress line that replaces the
// whole log at every cell ("13/9" once the analysis is over), with it on one trace line for
// every searched cell.
class GameSession::ProgressLog final : public AnalysisObserver {
public:
    explicit ProgressLog(GameSession& session) : session_(session) {}

    void CellReached(int pass, int k) override {
        if (session_.opts.ShowLog) return;
        session_.emptyLog();
        session_.addLog(QStringLiteral("%1/%2").arg(pass).arg(k));
    }
    void CellScored(int pass, int cell, int32_t score) override {
        if (session_.opts.ShowLog)
            session_.addLog(QString::fromStdString(TraceLine(pass, cell, score)));
    }

private:
    GameSession& session_;
};

GameSession::GameSession(std::optional<uint64_t> seed, QObject* parent)
    : GameSession(std::make_unique<SeededRandom>(seed ? *seed : ClockSeed()), parent) {}

GameSession::GameSession(std::unique_ptr<RandomSource> random, QObject* parent)
    : QObject(parent), random(std::move(random)) {}

template <typename Work> void GameSession::run(Command command, Work work) {
    if (!isEnabled(command)) return;
    ++running;
    work();
    if (--running == 0) emit commandFinished();
}

CellShown GameSession::shown(int cell) const {
    CellShown now;
    for (int coin = 1; coin <= CoinCount; ++coin)
        if (game.CoinPos[coin] == cell) now.coin = coin;
    if (now.coin != 0)
        now.next = now.coin == game.NextCoin && !game.GameOver;
    else
        now.mark = marks[size_t(cell)];
    return now;
}

GameSession::Rule GameSession::RuleOf(Command command) {
    switch (command) {
    case Command::PlayCell:
    case Command::New:
    case Command::OrderedCoins:
    case Command::ExpertMode:
    case Command::ClearLog:
        return Rule::Always;
    case Command::Move:
        // There for the computer to open the game, or always in expert mode.
        return Rule::OpeningOrExpert;
    default:
        return Rule::Expert;
    }
}

bool GameSession::isEnabled(Command command) const {
    switch (RuleOf(command)) {
    case Rule::Always:
        return true;
    case Rule::OpeningOrExpert:
        return opts.ExpertMode || game.MoveNo == 1;
    case Rule::Expert:
        break;
    }
    return opts.ExpertMode;
}

GameSession::Command GameSession::CommandOf(Option option) {
    switch (option) {
    case Option::ExpertMode:
        return Command::ExpertMode;
    case Option::BestMove:
        return Command::BestMove;
    case Option::Level:
        return Command::Level;
    case Option::OrderedCoins:
        return Command::OrderedCoins;
    case Option::AnalyzeMode:
        return Command::AnalyzeMode;
    case Option::SetupMode:
        return Command::SetupMode;
    case Option::ShowLog:
        return Command::DisplayLog;
    case Option::PerfectPlay:
        break;
    }
    return Command::PerfectPlay;
}

bool GameSession::publishCells() {
    bool changed = false;
    for (int cell = 0; cell < CellCount; ++cell) {
        const CellShown now = shown(cell);
        if (now == published[size_t(cell)]) continue;
        published[size_t(cell)] = now;
        changed = true;
        emit cellChanged(cell);
    }
    return changed;
}

void GameSession::addLog(const QString& line) {
    logEmpty = false;
    emit logLine(line);
}

void GameSession::tell(const QString& line) {
    addLog(line);
    emit told(line);
}

void GameSession::emptyLog() {
    logEmpty = true;
    emit logCleared();
}

void GameSession::clearLog() {
    run(Command::ClearLog, [this] { emptyLog(); });
}

// One whole move of NextCoin onto the empty cell, the human's or the computer's: played and
// recorded, shown, and announced when it wins.
void GameSession::wholeMove(int cell, bool byComputer) {
    const PlayedMove move{game.MoveNo, game.SideToMove, game.NextCoin, game.CoinPos[game.NextCoin],
                          cell,        byComputer};
    marks[size_t(cell)].reset();
    const bool won = PlayMove(game, cell);
    publishCells();
    emit moveMade(move);
    if (won) {
        addLog(QString());
        addLog(tr("%1 has won!").arg(SideText(move.side)));
        emit gameWon(move.side);
        emit alert();
    }
}

void GameSession::playCell(int cell) {
    run(Command::PlayCell, [this, cell] {
        clearMarks();
        if (game.GameOver || BoardAt(game, cell) != 0) {
            emit cellRefused(cell);
        } else if (puzzle) {
            puzzleMove(cell);
        } else {
            wholeMove(cell, false);
            if (!game.GameOver) {
                if (!opts.SetupMode)
                    think(true);
                else if (opts.AnalyzeMode)
                    showEvaluation();
            }
        }
        followWithPerfectPlay();
        emit statusChanged();
    });
}

// The computer player: the analysis of every cell, and with `play` the choice among the
// qualifying cells, the move line and the move itself.
RootAnalysis GameSession::think(bool play) {
    if (opts.ShowLog && !logEmpty) addLog(QString());
    ProgressLog progress(*this);
    const RootAnalysis analysis = AnalyseRoot(game, opts.Level, play, progress);
    if (!play) return analysis;
    const int pick = PickCandidate(CollectCandidates(analysis, opts.BestMove), *random);
    addLog(QString::fromStdString(opts.ExpertMode ? MoveLine(game, pick, analysis)
                                                  : MoveLine(game, pick)));
    wholeMove(pick, true);
    if (opts.AnalyzeMode) showEvaluation();
    return analysis;
}

// A move of the puzzle's side is judged before it is played. The computer answers every move
// but the winning one with the longest defence, whatever its level, "Best Move" and "Setup
// Mode" say; a move that lets the fastest win go ends the puzzle once the answer is on the
// board, so that the verdict is the log's last line.
void GameSession::puzzleMove(int cell) {
    const PuzzleMove judged = JudgePuzzleMove(game, cell);
    wholeMove(cell, false);
    if (judged.result == PuzzleMove::Result::Solved) {
        tell(tr("Puzzle solved in %n.", nullptr, puzzle->plies));
        endPuzzle(true);
        return;
    }
    if (!game.GameOver) {
        const int defence = PerfectMove(game);
        addLog(QString::fromStdString(MoveLine(game, defence)));
        wholeMove(defence, true);
        if (opts.AnalyzeMode) showEvaluation();
    }
    if (judged.result == PuzzleMove::Result::OnTrack) return;
    const QString played = CellText(cell);
    const QString missed =
        judged.played.outcome == Verdict::Outcome::Win
            ? tr("%1 wins only in %n", nullptr, judged.played.plies).arg(played)
            : tr("%1 lets the win go (%2)").arg(played, VerdictSpoken(judged.played));
    tell(tr("Puzzle failed: %1; %2 won in %n.", nullptr, judged.needed.plies)
             .arg(missed, CellText(judged.fastest)));
    endPuzzle(false);
}

void GameSession::startPuzzle() {
    run(Command::Puzzle, [this] {
        // A length that this rule set has: the run's may come from the other one.
        int plies = std::min(puzzleLength, LongestPuzzle(game.OrderedCoins));
        while (PuzzleCount(game.OrderedCoins, plies) == 0)
            plies -= 2;
        const Puzzle made = MakePuzzle(game.OrderedCoins, plies, *random);
        endPuzzle();
        changePerfectPlay(false);
        changeAnalyzeMode(false);
        game = SetUpPuzzle(made, game);
        clearAllMarks();
        emptyLog();
        puzzle = PuzzleRun{game.SideToMove, plies};
        tell(tr("Puzzle: %1 to move wins in %n.", nullptr, plies).arg(SideText(game.SideToMove)));
        emit statusChanged();
    });
}

std::optional<int> GameSession::puzzlePlies() const {
    if (!puzzle) return std::nullopt;
    return puzzle->plies;
}

void GameSession::endPuzzle(std::optional<bool> solved) {
    if (!puzzle) return;
    if (solved) puzzleLength = NextPuzzleLength(game.OrderedCoins, puzzle->plies, *solved);
    puzzle.reset();
}

void GameSession::computerMove() {
    run(Command::Move, [this] {
        endPuzzle();
        clearMarks();
        if (!game.GameOver) think(true);
        followWithPerfectPlay();
        emit statusChanged();
    });
}

// The empty board, no marks, an empty log.
void GameSession::clearGame() {
    NewGame(game);
    clearAllMarks();
    emptyLog();
}

void GameSession::newGame() {
    run(Command::New, [this] {
        endPuzzle();
        clearGame();
        followWithPerfectPlay();
        emit statusChanged();
        emit positionShown(PositionChange::NewGame);
    });
}

// One step or all the way, back or forward, the board drawn afresh; when the record cannot be
// stepped that way, only the status is refreshed.
void GameSession::stepThroughRecord(Command command, bool back, bool all) {
    run(command, [=, this] {
        if (back ? CanStepBack(game) : CanStepForward(game)) {
            endPuzzle();
            if (back)
                RecordBack(game, all);
            else
                RecordForward(game, all);
            clearAllMarks();
            if (opts.AnalyzeMode) showEvaluation();
            followWithPerfectPlay();
            emit positionShown(PositionChange::RecordStep);
        }
        emit statusChanged();
    });
}

void GameSession::stepToStart() {
    stepThroughRecord(Command::ToStart, true, true);
}

void GameSession::stepBack() {
    stepThroughRecord(Command::Back, true, false);
}

void GameSession::stepForward() {
    stepThroughRecord(Command::Forward, false, false);
}

void GameSession::stepToEnd() {
    stepThroughRecord(Command::ToEnd, false, true);
}

// A new game with all six coins on random cells; no side may already hold a winning figure.
void GameSession::randomStart() {
    run(Command::Random, [this] {
        endPuzzle();
        clearGame();
        PlaceRandomStart(game, *random);
        clearAllMarks();
        if (opts.AnalyzeMode) showEvaluation();
        followWithPerfectPlay();
        emit statusChanged();
        emit positionShown(PositionChange::RandomStart);
    });
}

// Every mark removed and every cell shown as the position has it.
void GameSession::clearAllMarks() {
    const bool hadMarks = std::any_of(marks.begin(), marks.end(), [](auto& m) { return m; });
    marks.fill(std::nullopt);
    publishCells();
    if (hadMarks) emit marksChanged();
}

void GameSession::followWithPerfectPlay() {
    if (!opts.PerfectPlay || game.GameOver) return;
    const auto verdicts = SolvedCells(game);
    for (int cell = 0; cell < CellCount; ++cell)
        if (const auto& verdict = verdicts[size_t(cell)])
            marks[size_t(cell)] = Mark{Mark::Kind::Perfect, 0, game.SideToMove, *verdict};
    if (publishCells()) emit marksChanged();
}

// Every empty cell's mark removed, unless the game is over.
void GameSession::clearMarks() {
    if (game.GameOver) return;
    clearAllMarks();
}

int GameSession::unmarkedEmptyCells() const {
    int count = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(game, cell) == 0 && !marks[size_t(cell)]) ++count;
    return count;
}

// Shows the marks of `kind`, or removes every mark when each empty cell already carries one.
void GameSession::toggleMarks(Mark::Kind kind) {
    if (game.GameOver) return;
    if (unmarkedEmptyCells() == 0) {
        clearMarks();
        return;
    }
    markCells(kind);
}

// The analysis of the position, its marks written into the empty cells.
void GameSession::markCells(Mark::Kind kind) {
    const RootAnalysis analysis = think(false);
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(game, cell) == 0)
            marks[size_t(cell)] = Mark{kind, analysis.RootEval[size_t(cell)], game.SideToMove};
    publishCells();
    emit marksChanged();
}

void GameSession::hint() {
    run(Command::Hint, [this] {
        changePerfectPlay(false);
        toggleMarks(Mark::Kind::Hint);
    });
}

// "Eval", and the refresh of the scores after every change of position in analyze mode.
void GameSession::showEvaluation() {
    toggleMarks(Mark::Kind::Score);
}

void GameSession::eval() {
    run(Command::Eval, [this] {
        changePerfectPlay(false);
        showEvaluation();
    });
}

// Switched on, the mode shows the scores at once unless every empty cell is marked already;
// switched off, it removes every mark.
void GameSession::changeAnalyzeMode(bool on) {
    if (opts.AnalyzeMode == on) return;
    if (on) changePerfectPlay(false);
    opts.AnalyzeMode = on;
    emit optionChanged(Option::AnalyzeMode);
    if (!on) {
        clearMarks();
        return;
    }
    if (game.GameOver || unmarkedEmptyCells() == 0) return;
    markCells(Mark::Kind::Score);
}

void GameSession::writePerfectPlay() {
    run(Command::WritePerfectPlay, [this] {
        if (game.GameOver) return;
        tell(PerfectPlayWords(SolvedCells(game)));
        tell(BestLineWords(BestLine(game), game.SideToMove));
    });
}

// Switched on, the empty cells show their verdicts at once (and Analyze Mode goes off, whose
// scores they would replace); switched off, the verdicts go.
void GameSession::changePerfectPlay(bool on) {
    if (opts.PerfectPlay == on) return;
    opts.PerfectPlay = on;
    emit optionChanged(Option::PerfectPlay);
    if (on) {
        changeAnalyzeMode(false);
        followWithPerfectPlay();
    } else {
        clearMarks();
    }
}

void GameSession::reviewGame() {
    run(Command::ReviewGame, [this] {
        for (const QString& line : ReviewWords(ReviewGame(game)))
            tell(line);
    });
}

std::optional<QString> GameSession::copyGame() {
    std::optional<QString> copied;
    run(Command::CopyGame, [this, &copied] {
        GameTextFault fault;
        if (const auto text = GameText(game, fault))
            copied = QString::fromStdString(*text);
        else
            tell(tr("Not copied: %1").arg(FaultWords(fault)));
    });
    return copied;
}

// The game of the text replaces the record and its position, and the log starts afresh with a
// line that says what was read; "Ordered Coins" follows its rule set as a click would. A text
// that is no game changes nothing but the log.
void GameSession::pasteGame(const QString& text) {
    run(Command::PasteGame, [this, &text] {
        GameTextFault fault;
        auto pasted = GameFromText(text.toStdString(), game, fault);
        if (!pasted) {
            tell(tr("Not a game: %1").arg(FaultWords(fault)));
            return;
        }
        endPuzzle();
        const bool rulesChange = pasted->OrderedCoins != game.OrderedCoins;
        game = *pasted;
        clearAllMarks();
        emptyLog();
        if (rulesChange) followTheRules();
        if (opts.AnalyzeMode) showEvaluation();
        followWithPerfectPlay();
        addLog(GameReadWords(game));
        emit statusChanged();
        emit positionShown(PositionChange::GameRead);
    });
}

// With expert mode off, puts the expert options back to their defaults, each in turn as its
// control would; the enabled state of the expert controls follows expert mode.
void GameSession::resetExpertOptions() {
    if (opts.ExpertMode) return;
    endPuzzle();
    emptyLog();
    changeOption(Option::BestMove, false);
    changeLevel(DefaultLevel(game.OrderedCoins));
    changeAnalyzeMode(false);
    changeOption(Option::SetupMode, false);
    changeOption(Option::ShowLog, false);
    changePerfectPlay(false);
}

void GameSession::setOption(Option option, bool on) {
    assert(option != Option::Level);
    run(CommandOf(option), [=, this] { changeOption(option, on); });
}

// Sets an option as its control does; each does nothing when the option already has that value.
void GameSession::changeOption(Option option, bool on) {
    // The flags that change nothing else.
    const auto flip = [&](bool& flag) {
        if (flag == on) return false;
        flag = on;
        emit optionChanged(option);
        return true;
    };
    switch (option) {
    case Option::ExpertMode:
        if (!flip(opts.ExpertMode)) return;
        resetExpertOptions();
        emit statusChanged();
        return;
    case Option::BestMove:
        if (flip(opts.BestMove) && on) changeLevel(DefaultLevel(game.OrderedCoins));
        return;
    case Option::OrderedCoins:
        changeOrderedCoins(on);
        return;
    case Option::AnalyzeMode:
        changeAnalyzeMode(on);
        return;
    case Option::SetupMode:
        flip(opts.SetupMode);
        return;
    case Option::ShowLog:
        flip(opts.ShowLog);
        return;
    case Option::PerfectPlay:
        changePerfectPlay(on);
        return;
    case Option::Level:
        break;
    }
    assert(!"the level is set by setLevel");
}

void GameSession::setLevel(int level) {
    run(Command::Level, [this, level] { changeLevel(level); });
}

void GameSession::changeLevel(int level) {
    level = std::clamp(level, MinLevel, MaxLevel);
    if (opts.Level == level) return;
    opts.Level = level;
    emit optionChanged(Option::Level);
}

void GameSession::resetLevel() {
    run(Command::ResetLevel, [this] { changeLevel(DefaultLevel(game.OrderedCoins)); });
}

void GameSession::changeOrderedCoins(bool on) {
    if (game.OrderedCoins == on) return;
    endPuzzle();
    game.OrderedCoins = on;
    followTheRules();
}

void GameSession::followTheRules() {
    emit optionChanged(Option::OrderedCoins);
    changeLevel(DefaultLevel(game.OrderedCoins));
    followWithPerfectPlay();
}

bool GameSession::isOn(Option option) const {
    switch (option) {
    case Option::ExpertMode:
        return opts.ExpertMode;
    case Option::BestMove:
        return opts.BestMove;
    case Option::OrderedCoins:
        return game.OrderedCoins;
    case Option::AnalyzeMode:
        return opts.AnalyzeMode;
    case Option::SetupMode:
        return opts.SetupMode;
    case Option::ShowLog:
        return opts.ShowLog;
    case Option::PerfectPlay:
        return opts.PerfectPlay;
    case Option::Level:
        break;
    }
    return false;
}

QString GameSession::OptionName(Option option) {
    static const char* const names[] = {
        QT_TR_NOOP("Expert Mode"),  QT_TR_NOOP("Best Move"),
        QT_TR_NOOP("Level"),        QT_TR_NOOP("Ordered Coins"),
        QT_TR_NOOP("Analyze Mode"), QT_TR_NOOP("Setup Mode"),
        QT_TR_NOOP("Display Log"),  QT_TR_NOOP("Perfect play on the board")};
    return tr(names[int(option)]);
}
