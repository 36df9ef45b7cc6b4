/*
 * Gathers what one command of the session does into a single announcement for the voice. Hear
 * takes the events in order: moves, wins, refusals, positions and told lines become sentences in
 * pending_ at once, while changed options and marks are only noted, because their final state is
 * read later. When the command is over, Flush adds the turn, the options and the marks, empties
 * the notes and calls the voice at most once. SayBoard and TellNow go round this gathering and
 * speak at once.
 */
#include "narrator.h"

#include <algorithm>

namespace morvanel {

namespace {

// False for an empty text, so back() is not called where there is no last character.
bool EndsWith(const std::string& text, char c) {
    return !text.empty() && text.back() == c;
}

// An option's new state: "Expert Mode on.".
std::string OptionSentence(const Words& words, const std::string& option, bool on) {
    return on ? words.Say(MORVANEL_TEXT("Narrator", "%1 on."), {option})
              : words.Say(MORVANEL_TEXT("Narrator", "%1 off."), {option});
}

std::string MoveSentence(const Words& words, const PlayedMove& move) {
    const std::string side = words.Side(move.side);
    // Tested first, so that Words::Cell below gets move.from only when the coin came from a cell.
    if (move.from == -1)
        return words.Say(MORVANEL_TEXT("Narrator", "%1 coin %2 to %3."),
                         {side, std::to_string(move.coin), Words::Cell(move.to)});
    return words.Say(
        MORVANEL_TEXT("Narrator", "%1 coin %2 from %3 to %4."),
        {side, std::to_string(move.coin), Words::Cell(move.from), Words::Cell(move.to)});
}

// The marks of the empty cells in one sentence: "Hints for Blue: wins a2 b3; loses a3;
// undecided b2.", "Scores for Red: a3 87, b1 0.", or the perfect-play line.
std::string MarksSentence(const GameSession& session) {
    const Words& words = session.Language();
    // One slot for each cell; those without a perfect-play mark stay empty, and PerfectPlay gets
    // the whole array.
    std::array<std::optional<Verdict>, CellCount> verdicts{};
    std::vector<std::string> wins, losses, undecided, scores;
    // The last mark found. Its kind picks the form of the sentence and its side the name in it, so
    // the marks on the board have to share both; marks of mixed kinds would be told only in part.
    std::optional<Mark> any;
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::optional<Mark> mark = session.Shown(cell).mark;
        if (!mark) continue;
        any = mark;
        switch (mark->kind) {
        // The sign alone picks the list: a score of 87 puts the cell under wins, -5 under losses,
        // 0 under undecided.
        case Mark::Kind::Hint:
            (mark->score > 0   ? wins
             : mark->score < 0 ? losses
                               : undecided)
                .push_back(Words::Cell(cell));
            break;
        case Mark::Kind::Score:
            scores.push_back(Words::Cell(cell) + ' ' + std::to_string(mark->score));
            break;
        case Mark::Kind::Perfect:
            verdicts[size_t(cell)] = mark->verdict;
            break;
        }
    }
    // An empty string means that no cell has a mark; Flush takes it as the sign that the marks
    // were removed.
    if (!any) return {};
    if (any->kind == Mark::Kind::Perfect) return words.PerfectPlay(verdicts) + '.';
    if (any->kind == Mark::Kind::Score)
        return words.Say(MORVANEL_TEXT("Narrator", "Scores for %1: %2."),
                         {words.Side(any->side), Joined(scores, ", ")});
    std::vector<std::string> groups;
    // Fixes the order of the groups whatever the order of the cells. With wins on a2 and b3 and
    // only b2 undecided, the groups are "wins a2 b3" and "undecided b2"; the empty losses are left
    // out.
    const std::pair<Text, const std::vector<std::string>*> kinds[] = {
        {MORVANEL_TEXT("Narrator", "wins %1"), &wins},
        {MORVANEL_TEXT("Narrator", "loses %1"), &losses},
        {MORVANEL_TEXT("Narrator", "undecided %1"), &undecided}};
    for (const auto& [text, cells] : kinds)
        if (!cells->empty()) groups.push_back(words.Say(text, {Joined(*cells, " ")}));
    return words.Say(MORVANEL_TEXT("Narrator", "Hints for %1: %2."),
                     {words.Side(any->side), Joined(groups, words.GroupSeparator())});
}

} // namespace

// words_ refers to the session's own words and the destructor calls the session, so the session
// has to outlive the narrator.
Narrator::Narrator(GameSession& session, Voice voice)
    : session_(session), words_(session.Language()), voice_(std::move(voice)) {
    session_.AddListener(*this);
}

// The session keeps a bare pointer to each listener, so it must be taken out before this object is
// gone.
Narrator::~Narrator() {
    session_.RemoveListener(*this);
}

// Events without a branch here, such as CellChanged, StatusChanged and LogLine, are left unspoken.
void Narrator::Hear(const Event& event) {
    if (const auto* move = std::get_if<event::MoveMade>(&event)) {
        OnMove(move->move);
    } else if (const auto* won = std::get_if<event::GameWon>(&event)) {
        Say(words_.Say(MORVANEL_TEXT("Narrator", "%1 has won!"), {words_.Side(won->side)}));
    } else if (const auto* refused = std::get_if<event::CellRefused>(&event)) {
        OnRefused(refused->cell);
    } else if (const auto* shown = std::get_if<event::PositionShown>(&event)) {
        OnPosition(shown->how);
    } else if (const auto* option = std::get_if<event::OptionChanged>(&event)) {
        OnOption(option->option);
    } else if (const auto* told = std::get_if<event::Told>(&event)) {
        // A log line ends without a stop; spoken after another, it needs one.
        const std::string& line = told->line;
        Say(EndsWith(line, '.') || EndsWith(line, '!') ? line : line + '.');
    } else if (std::holds_alternative<event::MarksChanged>(event)) {
        // Only a flag: Flush reads the marks from the board, so several changes within one command
        // are told once, as they stand at its end.
        marked_ = true;
    } else if (std::holds_alternative<event::CommandFinished>(event)) {
        Flush();
    }
}

std::string Narrator::BoardSentence(const GameSession& session) {
    const Words& words = session.Language();
    std::vector<std::string> rows;
    for (int row = 0; row < 3; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 3; ++column) {
            // Cells are numbered down the columns but spoken along the rows: the first row is
            // cells 0, 3 and 6, the second 1, 4 and 7.
            const int cell = column * 3 + row;
            const int coin = session.Shown(cell).coin;
            cells.push_back(
                coin ? words.Say(
                           MORVANEL_TEXT("Narrator", "%1 %2 coin %3"),
                           {Words::Cell(cell), words.Side(CoinOwner(coin)), std::to_string(coin)})
                     : words.Say(MORVANEL_TEXT("Narrator", "%1 empty"), {Words::Cell(cell)}));
        }
        rows.push_back(Joined(cells, ", "));
    }
    return Joined(rows, words.GroupSeparator()) + words.GroupSeparator() +
           words.TurnInSentence(session.State());
}

void Narrator::SayBoard() {
    TellNow(BoardSentence(session_));
}

void Narrator::TellNow(const std::string& sentence) {
    voice_(sentence);
}

// Only queues the sentence; nothing is heard until Flush.
void Narrator::Say(const std::string& sentence) {
    pending_.push_back(sentence);
}

void Narrator::OnMove(const PlayedMove& move) {
    moved_ = true;
    Say(MoveSentence(words_, move));
}

void Narrator::OnRefused(int cell) {
    // Asked first, because a finished game refuses empty cells too, and those have no coin whose
    // owner could be named below.
    if (session_.State().GameOver) {
        Say(words_.Say(MORVANEL_TEXT("Narrator", "The game is over; N starts a new one.")));
        return;
    }
    const int coin = session_.Shown(cell).coin;
    Say(words_.Say(MORVANEL_TEXT("Narrator", "%1 is taken by %2 coin %3."),
                   {Words::Cell(cell), words_.Side(CoinOwner(coin)), std::to_string(coin)}));
}

void Narrator::OnPosition(PositionChange how) {
    std::string opening;
    switch (how) {
    case PositionChange::NewGame:
        // The blank at the end parts the opening from the position that follows; a translation has
        // to keep it.
        opening = words_.Say(MORVANEL_TEXT("Narrator", "New game. "));
        break;
    case PositionChange::RandomStart:
        opening = words_.Say(MORVANEL_TEXT("Narrator", "Random start. "));
        break;
    case PositionChange::GameRead:
        opening = words_.Say(MORVANEL_TEXT("Narrator", "Game read. "));
        break;
    // A step through the record has no opening: the position alone is said.
    case PositionChange::RecordStep:
        break;
    }
    // Keeps Flush from adding the turn sentence after a position, even when the same command also
    // made a move.
    positioned_ = true;
    Say(opening + words_.Position(session_.State()));
}

// Notes each option once, in the order of the first changes, however often a command changes it.
void Narrator::OnOption(Option option) {
    if (std::find(options_.begin(), options_.end(), option) == options_.end())
        options_.push_back(option);
}

void Narrator::Flush() {
    const GameState& state = session_.State();
    std::vector<std::string> parts = pending_;
    // Added once, after all the moves: a player's move and the computer's answer give two
    // sentences and then one turn. A finished game has no turn to tell.
    if (moved_ && !positioned_ && !state.GameOver) parts.push_back(words_.Turn(state));

    // The options as they are now; the level only as the consequence of another.
    const bool levelAlone = options_ == std::vector<Option>{Option::Level};
    // The values are read here and not at the event, so an option that changed twice is told with
    // its final value. If Level is the only entry, the loop adds nothing; after a switch of expert
    // mode that also moved the level, both are told.
    for (const Option option : options_) {
        if (option != Option::Level)
            parts.push_back(
                OptionSentence(words_, session_.OptionName(option), session_.IsOn(option)));
        else if (!levelAlone)
            parts.push_back(words_.Say(MORVANEL_TEXT("Narrator", "Level %1."),
                                       {std::to_string(session_.CurrentOptions().Level)}));
    }
    if (marked_) {
        // The removal of marks is worth saying only when nothing else is: after a move that
        // cleared them, the move's own sentences are enough.
        const std::string marks = MarksSentence(session_);
        if (!marks.empty())
            parts.push_back(marks);
        else if (parts.empty())
            parts.push_back(words_.Say(MORVANEL_TEXT("Narrator", "Marks removed.")));
    }

    // Emptied before the voice is called, so that nothing is left over for the next command even
    // if the voice throws. A command that left no parts stays silent.
    pending_.clear();
    options_.clear();
    moved_ = positioned_ = marked_ = false;
    if (!parts.empty()) voice_(Joined(parts, " "));
}

} // namespace morvanel
