/*
 * Turns the session's signals into spoken sentences, gathered into one announcement per command.
 * While a command runs, the handlers queue sentences in pending or note in options, moved,
 * positioned and marked what has happened. commandFinished then runs flush, which adds the turn,
 * the options' new values and the marks as they stand at that moment, resets those fields and
 * hands the joined text to voice. tell and sayBoard go round the queue and speak at once. The free
 * functions word one option, one move or the marks and keep no state.
 */
#include "narrator.h"

#include "engine/solver.h"
#include "words.h"

using namespace morvanel;

namespace {

// An option's new state: "Expert Mode on.".
QString OptionSentence(const QString& option, bool on) {
    return on ? Narrator::tr("%1 on.").arg(option) : Narrator::tr("%1 off.").arg(option);
}

QString MoveSentence(const PlayedMove& move) {
    const QString side = SideText(move.side);
    // A from of -1 stands for a coin put on the board rather than moved across it, so there is no
    // source cell to name.
    if (move.from == -1)
        return Narrator::tr("%1 coin %2 to %3.").arg(side).arg(move.coin).arg(CellText(move.to));
    return Narrator::tr("%1 coin %2 from %3 to %4.")
        .arg(side)
        .arg(move.coin)
        .arg(CellText(move.from), CellText(move.to));
}

// The marks of the empty cells in one sentence: "Hints for Blue: wins a2 b3; loses a3;
// undecided b2.", "Scores for Red: a3 87, b1 0.", or the perfect-play line.
QString MarksSentence(const GameSession& session) {
    std::array<std::optional<Verdict>, CellCount> verdicts{};
    QStringList wins, losses, undecided, scores;
    // The last mark found speaks for all of them: its kind picks the sentence and its side names
    // the player, so the marks shown at one time are taken to share both.
    std::optional<Mark> any;
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::optional<Mark> mark = session.shown(cell).mark;
        if (!mark) continue;
        any = mark;
        switch (mark->kind) {
        // The sign of the score sorts the cell: 5 goes to wins, -5 to losses and 0 to undecided.
        case Mark::Kind::Hint:
            (mark->score > 0 ? wins : mark->score < 0 ? losses : undecided) << CellText(cell);
            break;
        case Mark::Kind::Score:
            scores << CellText(cell) + QStringLiteral(" %1").arg(mark->score);
            break;
        case Mark::Kind::Perfect:
            verdicts[size_t(cell)] = mark->verdict;
            break;
        }
    }
    // Without a single mark the text is empty, which flush takes to mean that the marks are gone.
    if (!any) return {};
    if (any->kind == Mark::Kind::Perfect) return PerfectPlayWords(verdicts) + QLatin1Char('.');
    if (any->kind == Mark::Kind::Score)
        return Narrator::tr("Scores for %1: %2.")
            .arg(SideText(any->side), scores.join(QStringLiteral(", ")));
    QStringList groups;
    const std::pair<QString, const QStringList*> kinds[] = {
        {Narrator::tr("wins %1"), &wins},
        {Narrator::tr("loses %1"), &losses},
        {Narrator::tr("undecided %1"), &undecided}};
    // A group without cells is left out: scores of 3, 0 and 2 give a "wins" and an "undecided"
    // group but no "loses".
    for (const auto& [words, cells] : kinds)
        if (!cells->isEmpty()) groups << words.arg(cells->join(QLatin1Char(' ')));
    return Narrator::tr("Hints for %1: %2.")
        .arg(SideText(any->side), groups.join(GroupSeparator()));
}

} // namespace

Narrator::Narrator(const GameSession& session, Voice voice, QObject* parent)
    : QObject(parent), session(session), voice(std::move(voice)) {
    connect(&session, &GameSession::moveMade, this, &Narrator::onMove);
    connect(&session, &GameSession::gameWon, this,
            [this](int32_t side) { say(tr("%1 has won!").arg(SideText(side))); });
    connect(&session, &GameSession::cellRefused, this, &Narrator::onRefused);
    connect(&session, &GameSession::positionShown, this, &Narrator::onPosition);
    connect(&session, &GameSession::optionChanged, this, &Narrator::onOption);
    connect(&session, &GameSession::told, this, [this](const QString& line) {
        // A log line ends without a stop; spoken after another, it needs one.
        say(line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char('!'))
                ? line
                : line + QLatin1Char('.'));
    });
    // However often a command changes the marks, a flag is enough, as flush reads them from the
    // session at the end.
    connect(&session, &GameSession::marksChanged, this, [this] { marked = true; });
    connect(&session, &GameSession::commandFinished, this, &Narrator::flush);
}

QString Narrator::BoardSentence(const GameSession& session) {
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column) {
            // Cells are numbered along a column, three to each, while the sentence goes across:
            // the first row reads cells 0, 3 and 6, the second 1, 4 and 7.
            const int cell = column * 3 + row;
            const int coin = session.shown(cell).coin;
            cells << (coin ? tr("%1 %2 coin %3")
                                 .arg(CellText(cell), SideText(CoinOwner(coin)))
                                 .arg(coin)
                           : tr("%1 empty").arg(CellText(cell)));
        }
        rows << cells.join(QStringLiteral(", "));
    }
    return rows.join(GroupSeparator()) + GroupSeparator() + TurnWordsInSentence(session.state());
}

void Narrator::sayBoard() {
    tell(BoardSentence(session));
}

// Leaves pending untouched, so this is heard before any sentence still waiting for flush.
void Narrator::tell(const QString& sentence) {
    voice(sentence);
}

void Narrator::say(const QString& sentence) {
    pending << sentence;
}

void Narrator::onMove(const PlayedMove& move) {
    moved = true;
    say(MoveSentence(move));
}

void Narrator::onRefused(int cell) {
    const GameState& state = session.state();
    if (state.GameOver) {
        say(tr("The game is over; N starts a new one."));
        return;
    }
    // While the game runs, a refused cell is taken to hold a coin; the sentence has no wording for
    // an empty one.
    const int coin = session.shown(cell).coin;
    say(tr("%1 is taken by %2 coin %3.").arg(CellText(cell), SideText(CoinOwner(coin))).arg(coin));
}

void Narrator::onPosition(GameSession::PositionChange how) {
    using Change = GameSession::PositionChange;
    positioned = true;
    const QString opening = how == Change::NewGame       ? tr("New game. ")
                            : how == Change::RandomStart ? tr("Random start. ")
                            : how == Change::GameRead    ? tr("Game read. ")
                                                         : QString();
    say(opening + PositionWords(session.state()));
}

// An option that changes twice in one command is listed once, at the place of its first change;
// flush looks up its final value.
void Narrator::onOption(GameSession::Option option) {
    if (!options.contains(option)) options << option;
}

void Narrator::flush() {
    using Option = GameSession::Option;
    const GameState& state = session.state();
    QStringList parts = pending;
    // After a change of position the turn is not added, since onPosition has queued its own words
    // on the new state.
    if (moved && !positioned && !state.GameOver) parts << TurnWords(state);

    // The options as they are now; the level only as the consequence of another.
    const bool levelAlone = options == QList<Option>{Option::Level};
    // With just Level in the list nothing is added, so setting the level by itself stays silent;
    // ExpertMode followed by Level gives a sentence for each.
    for (const Option option : options) {
        if (option != Option::Level)
            parts << OptionSentence(GameSession::OptionName(option), session.isOn(option));
        else if (!levelAlone)
            parts << tr("Level %1.").arg(session.options().Level);
    }
    // "Marks removed." is said when the command has nothing else to tell; after a move, for
    // example, their disappearance goes unmentioned.
    if (marked) {
        const QString marks = MarksSentence(session);
        if (!marks.isEmpty())
            parts << marks;
        else if (parts.isEmpty())
            parts << tr("Marks removed.");
    }

    // Reset before voice is called, so whatever the callback sets off starts from an empty queue;
    // parts is a copy and keeps its sentences.
    pending.clear();
    options.clear();
    moved = positioned = marked = false;
    if (!parts.isEmpty()) voice(parts.join(QLatin1Char(' ')));
}
