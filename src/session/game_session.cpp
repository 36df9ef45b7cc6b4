// The game behind a front end: every command as the player gives it, the computer's answer, the
// marks of the analysis, the options and the log's lines.

#include "game_session.h"

#include "engine/choice.h"
#include "engine/puzzle.h"
#include "engine/study.h"
#include "game/game_text.h"
#include "game/moves.h"
#include "game/random_start.h"
#include "game/record.h"
#include "session/commands.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace morvanel {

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
        if (session_.options_.ShowLog) return;
        session_.EmptyLog();
        session_.AddLog(std::to_string(pass) + '/' + std::to_string(k));
    }
    void CellScored(int pass, int cell, int32_t score) override {
        if (session_.options_.ShowLog) session_.AddLog(TraceLine(pass, cell, score));
    }

private:
    GameSession& session_;
};

GameSession::GameSession(const Translator& translator, std::optional<uint64_t> seed)
    : GameSession(translator, std::make_unique<SeededRandom>(seed ? *seed : ClockSeed())) {}

GameSession::GameSession(const Translator& translator, std::unique_ptr<RandomSource> random)
    : words_(translator), random_(std::move(random)) {}

void GameSession::AddListener(Listener& listener) {
    listeners_.push_back(&listener);
}

void GameSession::RemoveListener(Listener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
}

void GameSession::Tell(const Event& event) {
    // A listener may add or remove listeners as it hears; those it adds hear the next event.
    const std::vector<Listener*> now = listeners_;
    for (Listener* listener : now)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->Hear(event);
}

template <typename Work> void GameSession::Run(Command command, Work work) {
    if (!IsEnabled(command)) return;
    ++running_;
    work();
    if (--running_ == 0) Tell(event::CommandFinished{});
}

CellShown GameSession::Shown(int cell) const {
    CellShown now;
    for (int coin = 1; coin <= CoinCount; ++coin)
        if (game_.CoinPos[coin] == cell) now.coin = coin;
    if (now.coin != 0)
        now.next = now.coin == game_.NextCoin && !game_.GameOver;
    else
        now.mark = marks_[size_t(cell)];
    return now;
}

Rule GameSession::RuleOf(Command command) {
    // A cell is always there; every other command has its rule in the table of commands.
    for (const CommandInfo& info : CommandTable())
        if (info.command == command) return info.rule;
    return Rule::Always;
}

bool GameSession::IsEnabled(Command command) const {
    switch (RuleOf(command)) {
    case Rule::Always:
        return true;
    case Rule::OpeningOrExpert:
        return options_.ExpertMode || game_.MoveNo == 1;
    case Rule::Expert:
        break;
    }
    return options_.ExpertMode;
}

Command GameSession::CommandOf(Option option) {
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

void GameSession::Give(Command command) {
    const auto toggle = [this](Option option) { SetOption(option, !IsOn(option)); };
    switch (command) {
    case Command::Move:
        return ComputerMove();
    case Command::New:
        return NewGame();
    case Command::Hint:
        return Hint();
    case Command::Eval:
        return Eval();
    case Command::Random:
        return RandomStart();
    case Command::ToStart:
        return StepToStart();
    case Command::Back:
        return StepBack();
    case Command::Forward:
        return StepForward();
    case Command::ToEnd:
        return StepToEnd();
    case Command::OrderedCoins:
        return toggle(Option::OrderedCoins);
    case Command::ExpertMode:
        return toggle(Option::ExpertMode);
    case Command::BestMove:
        return toggle(Option::BestMove);
    case Command::ResetLevel:
        return ResetLevel();
    case Command::AnalyzeMode:
        return toggle(Option::AnalyzeMode);
    case Command::SetupMode:
        return toggle(Option::SetupMode);
    case Command::DisplayLog:
        return toggle(Option::ShowLog);
    case Command::PerfectPlay:
        return toggle(Option::PerfectPlay);
    case Command::WritePerfectPlay:
        return WritePerfectPlay();
    case Command::ReviewGame:
        return ReviewGame();
    case Command::Puzzle:
        return StartPuzzle();
    case Command::CopyGame:
        CopyGame();
        return;
    case Command::ClearLog:
        return ClearLog();
    case Command::PlayCell:
    case Command::Level:
    case Command::PasteGame:
    case Command::SayBoard:
    case Command::Help:
    case Command::Quit:
        return;
    }
}

bool GameSession::PublishCells() {
    bool changed = false;
    for (int cell = 0; cell < CellCount; ++cell) {
        const CellShown now = Shown(cell);
        if (now == published_[size_t(cell)]) continue;
        published_[size_t(cell)] = now;
        changed = true;
        Tell(event::CellChanged{cell});
    }
    return changed;
}

void GameSession::AddLog(const std::string& line) {
    logEmpty_ = false;
    Tell(event::LogLine{line});
}

void GameSession::TellPlayer(const std::string& line) {
    AddLog(line);
    Tell(event::Told{line});
}

void GameSession::EmptyLog() {
    logEmpty_ = true;
    Tell(event::LogCleared{});
}

void GameSession::ClearLog() {
    Run(Command::ClearLog, [this] { EmptyLog(); });
}

// One whole move of NextCoin onto the empty cell, the human's or the computer's: played and
// recorded, shown, and announced when it wins.
void GameSession::WholeMove(int cell, bool byComputer) {
    const PlayedMove move{game_.MoveNo,   game_.SideToMove,
                          game_.NextCoin, game_.CoinPos[game_.NextCoin],
                          cell,           byComputer};
    marks_[size_t(cell)].reset();
    const bool won = PlayMove(game_, cell);
    PublishCells();
    Tell(event::MoveMade{move});
    if (won) {
        AddLog(std::string());
        AddLog(words_.Say(MORVANEL_TEXT("GameSession", "%1 has won!"), {words_.Side(move.side)}));
        Tell(event::GameWon{move.side});
        Tell(event::Alert{});
    }
}

void GameSession::PlayCell(int cell) {
    Run(Command::PlayCell, [this, cell] {
        ClearMarks();
        if (game_.GameOver || BoardAt(game_, cell) != 0) {
            Tell(event::CellRefused{cell});
        } else if (puzzle_) {
            PuzzleMove(cell);
        } else {
            WholeMove(cell, false);
            if (!game_.GameOver) {
                if (!options_.SetupMode)
                    Think(true);
                else if (options_.AnalyzeMode)
                    ShowEvaluation();
            }
        }
        FollowWithPerfectPlay();
        Tell(event::StatusChanged{});
    });
}

// The computer player: the analysis of every cell, and with `play` the choice among the
// qualifying cells, the move line and the move itself.
RootAnalysis GameSession::Think(bool play) {
    if (options_.ShowLog && !logEmpty_) AddLog(std::string());
    ProgressLog progress(*this);
    const RootAnalysis analysis = AnalyseRoot(game_, options_.Level, play, progress);
    if (!play) return analysis;
    const int pick = PickCandidate(CollectCandidates(analysis, options_.BestMove), *random_);
    AddLog(options_.ExpertMode ? MoveLine(game_, pick, analysis) : MoveLine(game_, pick));
    WholeMove(pick, true);
    if (options_.AnalyzeMode) ShowEvaluation();
    return analysis;
}

// A move of the puzzle's side is judged before it is played. The computer answers every move
// but the winning one with the longest defence, whatever its level, "Best Move" and "Setup
// Mode" say; a move that lets the fastest win go ends the puzzle once the answer is on the
// board, so that the verdict is the log's last line.
void GameSession::PuzzleMove(int cell) {
    const morvanel::PuzzleMove judged = JudgePuzzleMove(game_, cell);
    WholeMove(cell, false);
    if (judged.result == morvanel::PuzzleMove::Result::Solved) {
        TellPlayer(words_.SayCounted(MORVANEL_COUNTED_TEXT("GameSession", "Puzzle solved in %n."),
                                     puzzle_->plies));
        EndPuzzle(true);
        return;
    }
    if (!game_.GameOver) {
        const int defence = PerfectMove(game_);
        AddLog(MoveLine(game_, defence));
        WholeMove(defence, true);
        if (options_.AnalyzeMode) ShowEvaluation();
    }
    if (judged.result == morvanel::PuzzleMove::Result::OnTrack) return;
    const std::string played = Words::Cell(cell);
    const std::string missed =
        judged.played.outcome == Verdict::Outcome::Win
            ? words_.SayCounted(MORVANEL_COUNTED_TEXT("GameSession", "%1 wins only in %n"),
                                judged.played.plies, {played})
            : words_.Say(MORVANEL_TEXT("GameSession", "%1 lets the win go (%2)"),
                         {played, words_.Verdict(judged.played)});
    TellPlayer(
        words_.SayCounted(MORVANEL_COUNTED_TEXT("GameSession", "Puzzle failed: %1; %2 won in %n."),
                          judged.needed.plies, {missed, Words::Cell(judged.fastest)}));
    EndPuzzle(false);
}

void GameSession::StartPuzzle() {
    Run(Command::Puzzle, [this] {
        // A length that this rule set has: the run's may come from the other one.
        int plies = std::min(puzzleLength_, LongestPuzzle(game_.OrderedCoins));
        while (PuzzleCount(game_.OrderedCoins, plies) == 0)
            plies -= 2;
        const Puzzle made = MakePuzzle(game_.OrderedCoins, plies, *random_);
        EndPuzzle();
        ChangePerfectPlay(false);
        ChangeAnalyzeMode(false);
        game_ = SetUpPuzzle(made, game_);
        ClearAllMarks();
        EmptyLog();
        puzzle_ = PuzzleRun{game_.SideToMove, plies};
        TellPlayer(words_.SayCounted(
            MORVANEL_COUNTED_TEXT("GameSession", "Puzzle: %1 to move wins in %n."), plies,
            {words_.Side(game_.SideToMove)}));
        Tell(event::StatusChanged{});
    });
}

std::optional<int> GameSession::PuzzlePlies() const {
    if (!puzzle_) return std::nullopt;
    return puzzle_->plies;
}

void GameSession::EndPuzzle(std::optional<bool> solved) {
    if (!puzzle_) return;
    if (solved) puzzleLength_ = NextPuzzleLength(game_.OrderedCoins, puzzle_->plies, *solved);
    puzzle_.reset();
}

void GameSession::ComputerMove() {
    Run(Command::Move, [this] {
        EndPuzzle();
        ClearMarks();
        if (!game_.GameOver) Think(true);
        FollowWithPerfectPlay();
        Tell(event::StatusChanged{});
    });
}

// The empty board, no marks, an empty log.
void GameSession::ClearGame() {
    morvanel::NewGame(game_);
    ClearAllMarks();
    EmptyLog();
}

void GameSession::NewGame() {
    Run(Command::New, [this] {
        EndPuzzle();
        ClearGame();
        FollowWithPerfectPlay();
        Tell(event::StatusChanged{});
        Tell(event::PositionShown{PositionChange::NewGame});
    });
}

// One step or all the way, back or forward, the board drawn afresh; when the record cannot be
// stepped that way, only the status is refreshed.
void GameSession::StepThroughRecord(Command command, bool back, bool all) {
    Run(command, [=, this] {
        if (back ? CanStepBack(game_) : CanStepForward(game_)) {
            EndPuzzle();
            if (back)
                RecordBack(game_, all);
            else
                RecordForward(game_, all);
            ClearAllMarks();
            if (options_.AnalyzeMode) ShowEvaluation();
            FollowWithPerfectPlay();
            Tell(event::PositionShown{PositionChange::RecordStep});
        }
        Tell(event::StatusChanged{});
    });
}

void GameSession::StepToStart() {
    StepThroughRecord(Command::ToStart, true, true);
}

void GameSession::StepBack() {
    StepThroughRecord(Command::Back, true, false);
}

void GameSession::StepForward() {
    StepThroughRecord(Command::Forward, false, false);
}

void GameSession::StepToEnd() {
    StepThroughRecord(Command::ToEnd, false, true);
}

// A new game with all six coins on random cells; no side may already hold a winning figure.
void GameSession::RandomStart() {
    Run(Command::Random, [this] {
        EndPuzzle();
        ClearGame();
        PlaceRandomStart(game_, *random_);
        ClearAllMarks();
        if (options_.AnalyzeMode) ShowEvaluation();
        FollowWithPerfectPlay();
        Tell(event::StatusChanged{});
        Tell(event::PositionShown{PositionChange::RandomStart});
    });
}

// Every mark removed and every cell shown as the position has it.
void GameSession::ClearAllMarks() {
    const bool hadMarks = std::any_of(marks_.begin(), marks_.end(), [](auto& m) { return m; });
    marks_.fill(std::nullopt);
    PublishCells();
    if (hadMarks) Tell(event::MarksChanged{});
}

void GameSession::FollowWithPerfectPlay() {
    if (!options_.PerfectPlay || game_.GameOver) return;
    const auto verdicts = SolvedCells(game_);
    for (int cell = 0; cell < CellCount; ++cell)
        if (const auto& verdict = verdicts[size_t(cell)])
            marks_[size_t(cell)] = Mark{Mark::Kind::Perfect, 0, game_.SideToMove, *verdict};
    if (PublishCells()) Tell(event::MarksChanged{});
}

// Every empty cell's mark removed, unless the game is over.
void GameSession::ClearMarks() {
    if (game_.GameOver) return;
    ClearAllMarks();
}

int GameSession::UnmarkedEmptyCells() const {
    int count = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(game_, cell) == 0 && !marks_[size_t(cell)]) ++count;
    return count;
}

// Shows the marks of `kind`, or removes every mark when each empty cell already carries one.
void GameSession::ToggleMarks(Mark::Kind kind) {
    if (game_.GameOver) return;
    if (UnmarkedEmptyCells() == 0) {
        ClearMarks();
        return;
    }
    MarkCells(kind);
}

// The analysis of the position, its marks written into the empty cells.
void GameSession::MarkCells(Mark::Kind kind) {
    const RootAnalysis analysis = Think(false);
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(game_, cell) == 0)
            marks_[size_t(cell)] = Mark{kind, analysis.RootEval[size_t(cell)], game_.SideToMove};
    PublishCells();
    Tell(event::MarksChanged{});
}

void GameSession::Hint() {
    Run(Command::Hint, [this] {
        ChangePerfectPlay(false);
        ToggleMarks(Mark::Kind::Hint);
    });
}

// "Eval", and the refresh of the scores after every change of position in analyze mode.
void GameSession::ShowEvaluation() {
    ToggleMarks(Mark::Kind::Score);
}

void GameSession::Eval() {
    Run(Command::Eval, [this] {
        ChangePerfectPlay(false);
        ShowEvaluation();
    });
}

// Switched on, the mode shows the scores at once unless every empty cell is marked already;
// switched off, it removes every mark.
void GameSession::ChangeAnalyzeMode(bool on) {
    if (options_.AnalyzeMode == on) return;
    if (on) ChangePerfectPlay(false);
    options_.AnalyzeMode = on;
    Tell(event::OptionChanged{Option::AnalyzeMode});
    if (!on) {
        ClearMarks();
        return;
    }
    if (game_.GameOver || UnmarkedEmptyCells() == 0) return;
    MarkCells(Mark::Kind::Score);
}

void GameSession::WritePerfectPlay() {
    Run(Command::WritePerfectPlay, [this] {
        if (game_.GameOver) return;
        TellPlayer(words_.PerfectPlay(SolvedCells(game_)));
        TellPlayer(words_.BestLine(BestLine(game_), game_.SideToMove));
    });
}

// Switched on, the empty cells show their verdicts at once (and Analyze Mode goes off, whose
// scores they would replace); switched off, the verdicts go.
void GameSession::ChangePerfectPlay(bool on) {
    if (options_.PerfectPlay == on) return;
    options_.PerfectPlay = on;
    Tell(event::OptionChanged{Option::PerfectPlay});
    if (on) {
        ChangeAnalyzeMode(false);
        FollowWithPerfectPlay();
    } else {
        ClearMarks();
    }
}

void GameSession::ReviewGame() {
    Run(Command::ReviewGame, [this] {
        for (const std::string& line : words_.Review(morvanel::ReviewGame(game_)))
            TellPlayer(line);
    });
}

std::optional<std::string> GameSession::CopyGame() {
    std::optional<std::string> copied;
    Run(Command::CopyGame, [this, &copied] {
        GameTextFault fault;
        copied = GameText(game_, fault);
        if (!copied)
            TellPlayer(
                words_.Say(MORVANEL_TEXT("GameSession", "Not copied: %1"), {words_.Fault(fault)}));
    });
    return copied;
}

// The game of the text replaces the record and its position, and the log starts afresh with a
// line that says what was read; "Ordered Coins" follows its rule set as a click would. A text
// that is no game changes nothing but the log.
void GameSession::PasteGame(const std::string& text) {
    Run(Command::PasteGame, [this, &text] {
        GameTextFault fault;
        const std::optional<GameState> pasted = GameFromText(text, game_, fault);
        if (!pasted) {
            TellPlayer(
                words_.Say(MORVANEL_TEXT("GameSession", "Not a game: %1"), {words_.Fault(fault)}));
            return;
        }
        EndPuzzle();
        const bool rulesChange = pasted->OrderedCoins != game_.OrderedCoins;
        game_ = *pasted;
        ClearAllMarks();
        EmptyLog();
        if (rulesChange) FollowTheRules();
        if (options_.AnalyzeMode) ShowEvaluation();
        FollowWithPerfectPlay();
        AddLog(words_.GameRead(game_));
        Tell(event::StatusChanged{});
        Tell(event::PositionShown{PositionChange::GameRead});
    });
}

// With expert mode off, puts the expert options back to their defaults, each in turn as its
// control would; the enabled state of the expert controls follows expert mode.
void GameSession::ResetExpertOptions() {
    if (options_.ExpertMode) return;
    EndPuzzle();
    EmptyLog();
    ChangeOption(Option::BestMove, false);
    ChangeLevel(DefaultLevel(game_.OrderedCoins));
    ChangeAnalyzeMode(false);
    ChangeOption(Option::SetupMode, false);
    ChangeOption(Option::ShowLog, false);
    ChangePerfectPlay(false);
}

void GameSession::SetOption(Option option, bool on) {
    assert(option != Option::Level);
    Run(CommandOf(option), [=, this] { ChangeOption(option, on); });
}

// Sets an option as its control does; each does nothing when the option already has that value.
void GameSession::ChangeOption(Option option, bool on) {
    // The flags that change nothing else.
    const auto flip = [&](bool& flag) {
        if (flag == on) return false;
        flag = on;
        Tell(event::OptionChanged{option});
        return true;
    };
    switch (option) {
    case Option::ExpertMode:
        if (!flip(options_.ExpertMode)) return;
        ResetExpertOptions();
        Tell(event::StatusChanged{});
        return;
    case Option::BestMove:
        if (flip(options_.BestMove) && on) ChangeLevel(DefaultLevel(game_.OrderedCoins));
        return;
    case Option::OrderedCoins:
        ChangeOrderedCoins(on);
        return;
    case Option::AnalyzeMode:
        ChangeAnalyzeMode(on);
        return;
    case Option::SetupMode:
        flip(options_.SetupMode);
        return;
    case Option::ShowLog:
        flip(options_.ShowLog);
        return;
    case Option::PerfectPlay:
        ChangePerfectPlay(on);
        return;
    case Option::Level:
        break;
    }
    assert(!"the level is set by SetLevel");
}

void GameSession::SetLevel(int level) {
    Run(Command::Level, [this, level] { ChangeLevel(level); });
}

void GameSession::ChangeLevel(int level) {
    level = std::clamp(level, MinLevel, MaxLevel);
    if (options_.Level == level) return;
    options_.Level = level;
    Tell(event::OptionChanged{Option::Level});
}

void GameSession::ResetLevel() {
    Run(Command::ResetLevel, [this] { ChangeLevel(DefaultLevel(game_.OrderedCoins)); });
}

void GameSession::ChangeOrderedCoins(bool on) {
    if (game_.OrderedCoins == on) return;
    EndPuzzle();
    game_.OrderedCoins = on;
    FollowTheRules();
}

void GameSession::FollowTheRules() {
    Tell(event::OptionChanged{Option::OrderedCoins});
    ChangeLevel(DefaultLevel(game_.OrderedCoins));
    FollowWithPerfectPlay();
}

bool GameSession::IsOn(Option option) const {
    switch (option) {
    case Option::ExpertMode:
        return options_.ExpertMode;
    case Option::BestMove:
        return options_.BestMove;
    case Option::OrderedCoins:
        return game_.OrderedCoins;
    case Option::AnalyzeMode:
        return options_.AnalyzeMode;
    case Option::SetupMode:
        return options_.SetupMode;
    case Option::ShowLog:
        return options_.ShowLog;
    case Option::PerfectPlay:
        return options_.PerfectPlay;
    case Option::Level:
        break;
    }
    return false;
}

std::string GameSession::OptionName(Option option) const {
    switch (option) {
    case Option::ExpertMode:
        return words_.Say(MORVANEL_TEXT("GameSession", "Expert Mode"));
    case Option::BestMove:
        return words_.Say(MORVANEL_TEXT("GameSession", "Best Move"));
    case Option::Level:
        return words_.Say(MORVANEL_TEXT("GameSession", "Level"));
    case Option::OrderedCoins:
        return words_.Say(MORVANEL_TEXT("GameSession", "Ordered Coins"));
    case Option::AnalyzeMode:
        return words_.Say(MORVANEL_TEXT("GameSession", "Analyze Mode"));
    case Option::SetupMode:
        return words_.Say(MORVANEL_TEXT("GameSession", "Setup Mode"));
    case Option::ShowLog:
        return words_.Say(MORVANEL_TEXT("GameSession", "Display Log"));
    case Option::PerfectPlay:
        break;
    }
    return words_.Say(MORVANEL_TEXT("GameSession", "Perfect play on the board"));
}

} // namespace morvanel
