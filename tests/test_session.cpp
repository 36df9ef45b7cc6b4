// The game session without a window: command sequences as a player gives them, and what the
// session then shows and tells.

#include "engine/puzzle.h"
#include "engine/study.h"
#include "game/game_text.h"
#include "game/win.h"
#include "session/commands.h"
#include "session/game_session.h"
#include "session/narrator.h"
#include "support/test_support.h"
#include "translation.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <map>
#include <memory>
#include <numeric>
#include <tuple>

using namespace morvanel;

namespace {

// Every random choice takes the first possibility: the computer plays its first candidate, and
// a random start puts coins 1 to 6 on a3, a2, a1, b3, b2, b1.
class FirstChoice final : public RandomSource {
public:
    // The bound is ignored, and 0 is a valid answer for a bound of at least 1. A random start
    // therefore hands out the lowest free cell number each time: coins 1 to 6 land on cells 0 to
    // 5, which print as "1* 4 . | 2 5 . | 3 6 ." in the rows below.
    int Below(int) override { return 0; }
};

// An option's name in the session's events, as the rows write it.
QString OptionKey(Option option) {
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when an option is added. PerfectPlay breaks out to the final return, which also gives the
    // function a value on every path; an option missing from the switch would be written as
    // PerfectPlay.
    switch (option) {
    case Option::ExpertMode:
        return "ExpertMode";
    case Option::BestMove:
        return "BestMove";
    case Option::Level:
        return "Level";
    case Option::OrderedCoins:
        return "OrderedCoins";
    case Option::AnalyzeMode:
        return "AnalyzeMode";
    case Option::SetupMode:
        return "SetupMode";
    case Option::ShowLog:
        return "ShowLog";
    case Option::PerfectPlay:
        break;
    }
    return "PerfectPlay";
}

// What the session tells its listeners, kept as text: the log as a front end holds it, and the
// moves, wins, alerts and option changes in order; and how many events of each kind came.
class TextListener final : public Listener {
public:
    // The session is given this object itself, so the listener must be removed before it dies and
    // must not outlive the session. That is also why copying is deleted: a copy would never have
    // been added, yet its destructor would remove itself.
    explicit TextListener(GameSession& session) : session_(session) { session_.AddListener(*this); }
    ~TextListener() override { session_.RemoveListener(*this); }
    TextListener(const TextListener&) = delete;
    TextListener& operator=(const TextListener&) = delete;

    void Hear(const Event& event) override {
        // Counting comes before the sorting by kind, so that events without a branch below, such
        // as CommandFinished, are counted too. The rule tests depend on that count.
        ++heard[event.index()];
        if (const auto* line = std::get_if<event::LogLine>(&event)) {
            log << QString::fromStdString(line->line);
        } else if (std::holds_alternative<event::LogCleared>(event)) {
            // The log is emptied here just as a front end would empty it, so a row that expects {}
            // after "new" shows that the session sent LogCleared and wrote no line after it.
            log.clear();
        } else if (const auto* made = std::get_if<event::MoveMade>(&event)) {
            const PlayedMove& m = made->move;
            // Only the destination is written, so placing a coin and relocating one read alike. A
            // reply by the computer with coin 2 to cell 0 becomes "computer: Red coin 2 to a3"; a
            // player's own move has no prefix.
            events << QString("%1%2 coin %3 to %4")
                          .arg(m.byComputer ? "computer: " : "", QLatin1String(SideName(m.side)))
                          .arg(m.coin)
                          .arg(QString::fromStdString(CellName(m.to)));
        } else if (const auto* won = std::get_if<event::GameWon>(&event)) {
            events << "won by " + QLatin1String(SideName(won->side));
        } else if (std::holds_alternative<event::Alert>(event)) {
            events << "alert";
        } else if (const auto* option = std::get_if<event::OptionChanged>(&event)) {
            // The new value is left out. Rows that care about it name the option in their facts,
            // for example "level=13".
            events << "option " + OptionKey(option->option);
        } else if (const auto* cell = std::get_if<event::CellChanged>(&event)) {
            cells << QString::fromStdString(CellName(cell->cell));
        }
    }
    // How many events of the kind `E` came.
    template <typename E> int Heard() const { return heard[Event(E{}).index()]; }

    QStringList log;
    QStringList events;
    QStringList cells; // the cells whose look changed
    // The slots follow the order of the alternatives in the Event variant, so a new kind of event
    // gets its slot by itself. Heard<E>() finds its slot by wrapping a default-made E in the
    // variant, so E has to be default constructible. Nothing resets the counts; a test that wants
    // to count one command adds a fresh listener just before it.
    std::array<int, std::variant_size_v<Event>> heard{};

private:
    GameSession& session_;
};

// Every command: the cells' and those of the table, which names each of the others.
QList<Command> EveryCommand() {
    // PlayCell is put in by hand because the table does not name it. Sorting by enum value makes
    // the list independent of the table's order; enabledCommands() sorts its expected list in the
    // same way before it compares the two.
    QList<Command> every = {Command::PlayCell};
    for (const CommandInfo& info : CommandTable())
        every << info.command;
    std::sort(every.begin(), every.end());
    return every;
}

// The board as the session shows it, row by row from the top, each row a3 b3 c3 and so on: a
// coin's digit ("1*" while it moves next), a hint ("+b", "-r" in the colour of the side it
// was judged for, "?" undecided), a score, a perfect-play verdict ("W13", "D", "L12"), or "."
// for an empty cell.
QString Board(const GameSession& session) {
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column) {
            // Cells are numbered down the columns, a3 a2 a1 b3 and so on, while the text runs
            // along the rows. Row 0 takes cells 0, 3 and 6, so it prints a3 b3 c3; row 2, column 1
            // is cell 5, which is b1.
            const CellShown shown = session.Shown(column * 3 + row);
            QString text = ".";
            // The coin is asked for first, so a mark on an occupied cell would not show up in this
            // text. The order of the kinds matters as well: whatever is neither a score nor a
            // verdict is taken to be a hint.
            if (shown.coin) {
                text = QString::number(shown.coin) + (shown.next ? "*" : "");
            } else if (shown.mark && shown.mark->kind == Mark::Kind::Score) {
                text = QString::number(shown.mark->score);
            } else if (shown.mark && shown.mark->kind == Mark::Kind::Perfect) {
                text = QString::fromStdString(VerdictMark(shown.mark->verdict));
            } else if (shown.mark) {
                const QString side = shown.mark->side == Blue ? "b" : "r";
                // A hint shows only the sign of its score, seen from the side it was judged for:
                // "+b" is a win for Blue, "-r" a loss for Red, and 0 becomes "?".
                text = shown.mark->score > 0   ? "+" + side
                       : shown.mark->score < 0 ? "-" + side
                                               : "?";
            }
            cells << text;
        }
        rows << cells.join(' ');
    }
    return rows.join(" | ");
}

// Carries out a script of commands: a cell name plays there; "+expert" and "-expert" (and
// likewise best, ordered, analyze, setup, showlog) set an option, "p" switches the verdicts on
// the board over; "level=N"; the buttons by name; "|" forgets what the listener has seen so
// far, so that a row checks what follows it.
void Run(GameSession& session, TextListener& listener, const QString& script) {
    static const std::map<QString, Option> options = {
        {"expert", Option::ExpertMode},    {"best", Option::BestMove},
        {"ordered", Option::OrderedCoins}, {"analyze", Option::AnalyzeMode},
        {"setup", Option::SetupMode},      {"showlog", Option::ShowLog}};
    // The table holds pointers to members that take nothing and return void. CopyGame() returns
    // the text of the game and so does not fit; "copy" has its own branch below. The level, the
    // options and the cells need an argument and are handled apart for the same reason.
    static const std::map<QString, void (GameSession::*)()> commands = {
        {"move", &GameSession::ComputerMove},   {"new", &GameSession::NewGame},
        {"hint", &GameSession::Hint},           {"eval", &GameSession::Eval},
        {"random", &GameSession::RandomStart},  {"back", &GameSession::StepBack},
        {"forward", &GameSession::StepForward}, {"start", &GameSession::StepToStart},
        {"end", &GameSession::StepToEnd},       {"perfect", &GameSession::WritePerfectPlay},
        {"clearlog", &GameSession::ClearLog},   {"levellabel", &GameSession::ResetLevel},
        {"review", &GameSession::ReviewGame},   {"puzzle", &GameSession::StartPuzzle}};
    // Empty parts are skipped, so an empty script does nothing and word[0] always exists in the
    // tests below.
    for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
        if (word == "|") {
            // Only the events are forgotten. The log and the cells stay, so a row's expected log
            // also holds lines written before the bar unless the script has "clearlog" or a
            // command that empties the log.
            listener.events.clear();
        } else if (const int cell = CellFromName(word.toStdString()); cell >= 0) {
            // This is the call for a player's click, so outside Setup Mode the computer may answer
            // within the same word. Rows that script the moves of both sides switch "+setup" on
            // first.
            session.PlayCell(cell);
        } else if (word.startsWith("level=")) {
            session.SetLevel(word.mid(6).toInt());
        } else if ((word[0] == '+' || word[0] == '-') && options.count(word.mid(1))) {
            // The sign alone gives the new value. A signed word whose name is not in the table
            // falls through to the failure at the end, so a misspelt option cannot pass unnoticed.
            session.SetOption(options.at(word.mid(1)), word[0] == '+');
        } else if (word == "p") {
            // The word toggles, so it reads the present state first. Without Expert Mode the
            // session leaves the request alone, and a later "p" then asks for "on" again.
            session.SetOption(Option::PerfectPlay, !session.IsOn(Option::PerfectPlay));
        } else if (word == "copy") {
            session.CopyGame();
        } else if (commands.count(word)) {
            (session.*commands.at(word))();
        } else {
            // QFAIL marks the test as failed but returns only from Run(); the caller goes on with
            // whatever state the script had reached.
            QFAIL(qPrintable("unknown word in script: " + word));
        }
    }
}

// The facts of the state that a row names, as "key=value" words.
QString Facts(const GameSession& session, const QString& keys) {
    // Only the part before each "=" is read from the row; the values come from the session. Given
    // "move=3 side=Blue" in a game where Red is to move, the result is "move=3 side=Red", so
    // comparing it with the row's own text checks all named facts at once and a failure shows
    // both. An empty string names no fact and always matches.
    const GameState& s = session.State();
    const Options& o = session.CurrentOptions();
    // Flags are turned into 0 or 1. "ordered" comes from the game state and not from the options,
    // since the rule set belongs to the position. A key that is not in the map makes at() throw;
    // "side" is the exception, as its value is a word.
    const std::map<QString, int> values = {
        {"move", s.MoveNo},     {"end", s.LineEnd},          {"next", s.NextCoin},
        {"over", s.GameOver},   {"level", o.Level},          {"expert", o.ExpertMode},
        {"best", o.BestMove},   {"ordered", s.OrderedCoins}, {"analyze", o.AnalyzeMode},
        {"setup", o.SetupMode}, {"showlog", o.ShowLog}};
    QStringList facts;
    for (const QString& pair : keys.split(' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section('=', 0, 0);
        if (key == "side")
            facts << "side=" + QLatin1String(SideName(s.SideToMove));
        else
            facts << key + "=" + QString::number(values.at(key));
    }
    return facts.join(' ');
}

// The session's own English.
const EnglishTranslator English;

// The session of a row: the first choice always, a listener from the start.
struct Played {
    // The order of the two members matters: the listener needs a finished session to add itself
    // to, and since members are destroyed in reverse it removes itself while the session still
    // exists.
    GameSession session{English, std::make_unique<FirstChoice>()};
    TextListener listener{session};
};

// An empty list cannot stand for "not checked", because it is itself an expectation: that the log
// is empty.
const QStringList Unchecked = {"*"};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot named X_data fills
// the table whose rows X then receives one at a time. Tests that need a session make their own, so
// no position, option or log passes from one row to the next. The translations installed by
// reviewCountsInTheirForms() belong to the whole process, which is why that test puts them back.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void enabledCommands_data();
    void enabledCommands();
    void commandsKeepTheirRule_data();
    void commandsKeepTheirRule();
    void tableRulesAreTheSessions_data();
    void tableRulesAreTheSessions();
    void cellsChangeOnlyWhenTheirLookDoes();
    void randomStartsFollowTheSeed_data();
    void randomStartsFollowTheSeed();
    void perfectPlayLines();
    void perfectPlayFollowsThePosition();
    void reviewOfTheRecord();
    void reviewCountsInTheirForms_data();
    void reviewCountsInTheirForms();
    void copyAndPaste();
    void puzzles_data();
    void puzzles();
    void puzzleEndsWithoutAVerdict_data();
    void puzzleEndsWithoutAVerdict();
    void narration_data();
    void narration();
    void boardInWords();
};

void TestSession::commands_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QStringList>("log"); // {"*"}: not checked
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("facts");

    // Coins are played in the order 1 to 6, Blue holding the odd ones. The five cells put coins 1,
    // 3 and 5 on a3, b2 and c1, and Red's 2 and 4 on b3 and c3, which gives the board text below.
    // "+setup" keeps the computer from answering, so the script decides the moves of both sides.
    const QString diagonal = "+expert +setup a3 b3 b2 c3 c1"; // Blue's a3-b2-c1 wins
    const QString blueWon = "1 2 4 | . 3 . | . . 5";
    // The win is told as an empty line and then the sentence, and the empty line is there even
    // when the log held nothing before it.
    const QStringList blueWins = {"", "Blue has won!"};
    // This is the same game stopped one move short. At level=1 the search looks one move ahead:
    // enough to find the win on c1, while the other cells stay undecided.
    const QString coin5 = "+expert +setup level=1 a3 b3 b2 c3"; // Blue's coin 5 wins on c1
    const QString randomStart = "1* 4 . | 2 5 . | 3 6 .";
    const auto row = [](const char* name, const QString& script, const QString& board,
                        const QStringList& log, const QStringList& events, const QString& facts) {
        // The values must follow the order and the types of the columns added above, since Qt Test
        // matches them by position when the row is filled.
        QTest::newRow(name) << script << board << log << events << facts;
    };

    // Playing.
    row("a click plays the coin, and the computer answers with its pick", "+expert level=1 | b2",
        "2 . . | . 1 . | . . .", {"1/9", "2. Move=a3   Value=0   Nodes=8"},
        {"Blue coin 1 to b2", "computer: Red coin 2 to a3"}, "move=3 next=3 side=Blue");
    // Move is open to a novice only at the start of a game. The verdicts for the empty board
    // further down give a win on the four edges; a2 is the first of them in cell order, so the
    // first choice takes it. In expert mode the same kind of line also has Value and Nodes.
    row("Move lets the computer open with a winning edge, no score shown for a novice", "| move",
        ". . . | 1 . . | . . .", {"13/9", "1. Move=a2"}, {"computer: Blue coin 1 to a2"},
        "move=2 next=2");
    // Setup Mode is off here, yet each "move" plays a single coin and nothing answers it. The
    // three coins fill the column a3, a2, a1 without ending the game, because coin 2 in the middle
    // is Red's.
    row("in expert mode Move plays for whichever side is to move",
        "+expert level=2 | move move move", "1 . . | 2 . . | 3 . .", Unchecked,
        {"computer: Blue coin 1 to a3", "computer: Red coin 2 to a2",
         "computer: Blue coin 3 to a1"},
        "move=4 next=4");
    row("a click on a coin plays nothing", "+expert +setup b2 | b2", ". . . | . 1 . | . . .", {},
        {}, "move=2");
    row("in Setup Mode nothing answers and nothing is analysed", "+expert +setup | a3 b3",
        "1 2 . | . . . | . . .", {}, {"Blue coin 1 to a3", "Red coin 2 to b3"}, "move=3 next=3");
    // The order of the events is part of what is checked: the move, then the win, then the alert.
    // The turn passes even on a winning move, hence side=Red beside over=1.
    row("Blue completes the falling diagonal: the win is told once",
        "+expert +setup a3 b3 b2 c3 | c1", blueWon, blueWins,
        {"Blue coin 5 to c1", "won by Blue", "alert"}, "over=1 side=Red");
    row("Red completes the bottom row", "+expert +setup a3 a1 b2 b1 b3 | c1",
        "1 5 . | . 3 . | 2 4 6", {"", "Red has won!"}, {"Red coin 6 to c1", "won by Red", "alert"},
        "over=1");
    row("once the game is won, cells, Move, Hint and Eval change nothing",
        diagonal + " | a2 move hint eval", blueWon, blueWins, {}, "move=6 over=1");
    // After a1 five cells are empty, and the log has Nodes=5 and 1/9 although the level is still
    // at its default: the win on c1 is found at the first depth and nothing deeper is searched.
    // "clearlog" drops the earlier lines so that the row can state the whole log.
    row("the computer's winning reply: its move line, then the win",
        "+expert +setup a3 b3 b2 -setup clearlog | a1", "1 2 . | . 3 . | 4 . 5",
        {"1/9", "5. Move=c1   Value=99   Nodes=5", "", "Blue has won!"},
        {"Red coin 4 to a1", "computer: Blue coin 5 to c1", "won by Blue", "alert"},
        "over=1 side=Red");
    // Analyze Mode stays on across New, so this also pins down that an empty board gets no scores
    // at the reset although the mode would otherwise write them.
    row("New empties the board and the log and keeps the options; no scores on the empty board",
        diagonal + " level=3 +analyze | new", ". . . | . . . | . . .", {}, {},
        "move=1 next=1 over=0 level=3 analyze=1");

    // Hints and scores.
    row("Hint marks the winning cell and leaves the undecided ones blank", coin5 + " | hint",
        "1 2 4 | ? 3 ? | ? ? +b", {"1/9"}, {}, "move=5");
    // Blue holds a3 and b2 and threatens c1 with coin 5. Level 2 is needed to see that answer to
    // Red's coin 4: the five cells that leave c1 open come out as "-r", and c1 itself, the block,
    // stays "?".
    row("Red's hints are red: every cell but the block loses",
        "+expert +setup level=2 a3 b3 b2 | hint", "1 2 -r | -r 3 -r | -r -r ?", {"2/9"}, {}, "");
    // Blue holds a3 and c3, so b3 wins at once. Red holds a2 and b2 and would complete that row on
    // c2, so c2 is the only other cell that does not lose; the three cells of the bottom row let
    // Red in and are "-b".
    row("Blue's hints are blue: the win, the block and the losses",
        "+expert +setup level=2 a3 a2 c3 b2 | hint", "1 +b 3 | 2 4 ? | -b -b -b", {"2/9"}, {}, "");
    // "clearlog" stands before the bar to make an analysis visible: any search by the second
    // "hint" would leave a line in a log that has to be empty.
    row("Hint again removes the marks and analyses nothing", coin5 + " hint clearlog | hint",
        "1 2 4 | . 3 . | . . .", {}, {}, "");
    row("Eval while hints are shown only removes them", coin5 + " hint | eval",
        "1 2 4 | . 3 . | . . .", {"1/9"}, {}, "");
    row("Eval writes every empty cell's score", coin5 + " | eval", "1 2 4 | 0 3 0 | 0 0 99",
        {"1/9"}, {}, "");
    row("Hint while scores are shown only removes them", coin5 + " eval | hint",
        "1 2 4 | . 3 . | . . .", {"1/9"}, {}, "");
    row("a click on a marked cell plays there", coin5 + " eval | c1", blueWon,
        {"1/9", "", "Blue has won!"}, {"Blue coin 5 to c1", "won by Blue", "alert"}, "over=1");
    row("a click on a coin removes the marks of a game in play",
        "+expert +setup level=1 a3 eval | a3", "1 . . | . . . | . . .", {"1/9"}, {}, "move=2");
    // Both sides need c1: Blue for a3-b2-c1 and Red for a1-b1-c1. At depth 1 it scores 99 and is
    // not searched again, so depth 2 has only the four other cells, each now lost at -98. Of the
    // three "eval" words the first writes the trace, the second removes the marks, and the third
    // writes the trace again after an empty line.
    row("Display Log: a trace line per searched cell, after an empty line once there is text",
        "+expert +setup level=2 a3 a1 b2 b1 +showlog eval eval | eval",
        "1 -98 -98 | -98 3 -98 | 2 4 99",
        {"Depth 1   Move a2   Eval 0", "Depth 1   Move b3   Eval 0", "Depth 1   Move c1   Eval 99",
         "Depth 1   Move c2   Eval 0", "Depth 1   Move c3   Eval 0", "Depth 2   Move a2   Eval -98",
         "Depth 2   Move b3   Eval -98", "Depth 2   Move c2   Eval -98",
         "Depth 2   Move c3   Eval -98", "", "Depth 1   Move a2   Eval 0",
         "Depth 1   Move b3   Eval 0", "Depth 1   Move c1   Eval 99", "Depth 1   Move c2   Eval 0",
         "Depth 1   Move c3   Eval 0", "Depth 2   Move a2   Eval -98",
         "Depth 2   Move b3   Eval -98", "Depth 2   Move c2   Eval -98",
         "Depth 2   Move c3   Eval -98"},
        {}, "");

    // Analyze Mode.
    row("Analyze Mode shows the scores at once, and after a move for the side now to move",
        "+expert +setup level=1 a3 b3 | +analyze c1", "1 2 0 | 0 0 0 | 0 0 3", {"1/9"},
        {"option AnalyzeMode", "Blue coin 3 to c1"}, "");
    row("Analyze Mode switched on while hints are shown keeps them and analyses nothing",
        "+expert +setup level=1 a3 b3 hint clearlog | +analyze", "1 2 ? | ? ? ? | ? ? ?", {},
        {"option AnalyzeMode"}, "analyze=1");
    // "eval" takes the scores off without leaving Analyze Mode. The step back to a3 b3 is a new
    // position, so scores are written again, this time for seven empty cells.
    row("in Analyze Mode Eval removes the scores until the next step brings them back",
        "+expert +setup level=1 a3 b3 +analyze b2 | eval back", "1 2 0 | 0 0 0 | 0 0 0", {"1/9"},
        {}, "analyze=1 move=3");
    // The first choice puts Blue's coins 1, 3 and 5 on a3, a1 and b2. Coin 1 moves next, and going
    // to c3 completes a1-b2-c3, which is the 99; the two other empty cells score 0.
    row("in Analyze Mode a random start shows its scores",
        "+expert +setup level=1 +analyze | random", "1* 4 99 | 2 5 0 | 3 6 0", {"1/9"}, {},
        "move=1");
    row("Analyze Mode switched off removes every mark",
        "+expert +setup level=1 a3 b3 +analyze | -analyze", "1 2 . | . . . | . . .", {"1/9"},
        {"option AnalyzeMode"}, "analyze=0");
    row("the computer's winning move writes no scores; Analyze Mode off then only clears its flag",
        "+expert +setup a3 b3 b2 -setup +analyze | a1 -analyze", "1 2 . | . 3 . | 4 . 5", Unchecked,
        {"Red coin 4 to a1", "computer: Blue coin 5 to c1", "won by Blue", "alert",
         "option AnalyzeMode"},
        "over=1 analyze=0");

    // The options.
    const QStringList expertOff = {"option ExpertMode",  "option BestMove",  "option Level",
                                   "option AnalyzeMode", "option SetupMode", "option ShowLog"};
    // "level=5" has to come after "+best", since switching Best Move on puts the level back to its
    // default and would undo it. The coin on b2 stays: leaving Expert Mode resets the options and
    // the log but not the game. Options are told in the fixed order of expertOff, Expert Mode
    // first.
    row("Expert Mode off puts the expert options back in turn and empties the log",
        "+expert +best level=5 +analyze +setup +showlog b2 | -expert", ". . . | . 1 . | . . .", {},
        expertOff, "level=13 best=0 analyze=0 setup=0 showlog=0 expert=0 ordered=0");
    row("Expert Mode off under Ordered Coins puts the level back to 17",
        "+ordered +expert +best level=5 +analyze +setup +showlog b2 | -expert",
        ". . . | . 1 . | . . .", {}, expertOff, "level=17 ordered=1");
    // Only options that really change are told. Here the others were at their defaults already, so
    // a single event is expected instead of the six above.
    row("Expert Mode off at the default level leaves the level alone", "+expert | -expert",
        ". . . | . . . | . . .", {}, {"option ExpertMode"}, "level=13");
    row("Best Move on puts the level back to its default", "+expert level=5 | +best",
        ". . . | . . . | . . .", {}, {"option BestMove", "option Level"}, "level=13 best=1");
    row("Best Move off leaves the level", "+expert +best level=5 | -best", ". . . | . . . | . . .",
        {}, {"option BestMove"}, "level=5 best=0");
    // The first click moves the level from 5 to 13; the second finds it at its default and must
    // stay silent, so there is one event for two clicks.
    row("the Level label puts the level back, once", "+expert level=5 | levellabel levellabel",
        ". . . | . . . | . . .", {}, {"option Level"}, "level=13");
    // The level goes from 13 to 17, back to 13 and to 17 again, so each of the three switches
    // brings a pair of events, the rule set before the level.
    row("Ordered Coins sets its rule set's level, also without Expert Mode",
        "| +ordered -ordered +ordered", ". . . | . . . | . . .", {},
        {"option OrderedCoins", "option Level", "option OrderedCoins", "option Level",
         "option OrderedCoins", "option Level"},
        "level=17 ordered=1");
    row("a level above 20 counts as 20", "+expert | level=25", ". . . | . . . | . . .", {},
        {"option Level"}, "level=20");
    row("a level below 1 counts as 1", "+expert | level=0", ". . . | . . . | . . .", {},
        {"option Level"}, "level=1");

    // The record and the random start.
    row("< takes back the winning move and the game goes on", diagonal + " | back",
        "1 2 4 | . 3 . | . . .", blueWins, {}, "over=0 move=5 next=5 end=6");
    // Stepping through the record is not playing: the game is over again and the board shows the
    // win, but no move, win or alert is sent and the log keeps its single announcement.
    row("> replays the win without telling it again", diagonal + " back | forward", blueWon,
        blueWins, {}, "over=1 move=6");
    row("« goes to the start, and < does nothing there", diagonal + " | start back",
        ". . . | . . . | . . .", blueWins, {}, "move=1 end=6 over=0");
    row("» goes to the end of the record", diagonal + " start | end", blueWon, blueWins, {},
        "move=6 over=1");
    // Two steps back from the won end leave a3 b3 b2 with Red's coin 4 to move. Playing c1 there
    // drops the old moves 4 and 5, so end falls from 6 to 5, level with move, and neither
    // "forward" nor "end" has anything to replay.
    row("a move inside the record cuts it, and > then does nothing",
        diagonal + " back back | c1 forward end", "1 2 . | . 3 . | . . 4", blueWins,
        {"Red coin 4 to c1"}, "move=5 end=5");
    row("Random puts six coins on the board, coin 1 to move and highlighted",
        "+expert +setup a3 b3 | random", randomStart, {}, {}, "move=1 end=1 next=1");
    row("« stays at a random start", "+expert +setup random | start", randomStart, {}, {},
        "move=1");
    // Each of the three moves relocates a coin. a3 is open to coin 2 only because coin 1 has just
    // left it for c2. Going to the start must restore the drawn position and not an empty board,
    // while end=4 shows that the record is kept.
    row("moves after a random start step back to it", "+expert +setup random c2 a3 c3 | start",
        randomStart, {}, {}, "move=1 end=4");

    // The perfect-play line and the log.
    row("the perfect-play line is for experts", "| perfect", ". . . | . . . | . . .", {}, {}, "");
    row("the perfect-play line says nothing once the game is over",
        diagonal + " clearlog | perfect", blueWon, {}, {}, "over=1");
    row("emptying the log changes nothing else", diagonal + " | clearlog", blueWon, {}, {},
        "over=1 move=6");
    // Blue's coins 1, 3 and 5 stand on b3, a3 and c3. Under Ordered Coins that is no figure,
    // because coin 3 is not in the middle, so the game went on to move 6. Under the free rules the
    // same row is a win at move 5, which leaves move 6 after the end of the game.
    row("a game played under other rules is not copied, and says why",
        "+expert +setup +ordered b3 a2 a3 b2 c3 c1 -ordered | copy", "3 1* 5 | 2 4 . | . . 6",
        {"Not copied: under the rules now selected, move 6 (c1) comes after the game was won"}, {},
        "ordered=0");
    row("the review is for experts", "+expert +setup a3 b3 -expert | review",
        "1 2 . | . . . | . . .", {}, {}, "");

    // Perfect play on the board.
    const QString freeVerdicts = "D W13 D | W13 D W13 | D W13 D";
    row("P shows every empty cell's verdict for the side to move", "+expert | p", freeVerdicts, {},
        {"option PerfectPlay"}, "");
    row("P again takes the verdicts away", "+expert p | p", ". . . | . . . | . . .", {},
        {"option PerfectPlay"}, "");
    row("P is for experts", "| p", ". . . | . . . | . . .", {}, {}, "");
    // The rule set changes both the verdicts and the default level, so the marks have to be worked
    // out again within the same command. Under Ordered Coins each first move wins, the centre
    // fastest in 17.
    row("the verdicts follow a change of the rule set", "+expert p | +ordered",
        "W23 W29 W23 | W29 W17 W29 | W23 W29 W23", {}, {"option OrderedCoins", "option Level"},
        "level=17");
    row("nothing is shown once the game is over", diagonal + " | p", blueWon, blueWins,
        {"option PerfectPlay"}, "over=1");
    row("Hint switches P off first", "+expert level=1 p | hint", "? ? ? | ? ? ? | ? ? ?", {"1/9"},
        {"option PerfectPlay"}, "");
    row("Eval switches P off first", "+expert level=1 p | eval", "0 0 0 | 0 0 0 | 0 0 0", {"1/9"},
        {"option PerfectPlay"}, "");
    row("Analyze Mode switched on switches P off first", "+expert level=1 p | +analyze",
        "0 0 0 | 0 0 0 | 0 0 0", {"1/9"}, {"option PerfectPlay", "option AnalyzeMode"}, "");
    // The two displays exclude each other in both directions. The option that was asked for is
    // told first here, then the one it displaces; the 1/9 in the log comes from Analyze Mode
    // before the bar.
    row("P switches Analyze Mode off", "+expert level=1 +analyze | p", freeVerdicts, {"1/9"},
        {"option PerfectPlay", "option AnalyzeMode"}, "analyze=0");
    row("Expert Mode off switches P off", "+expert p | -expert", ". . . | . . . | . . .", {},
        {"option ExpertMode", "option PerfectPlay"}, "");
}

void TestSession::commands() {
    QFETCH(QString, script);
    QFETCH(QString, board);
    QFETCH(QStringList, log);
    QFETCH(QStringList, events);
    QFETCH(QString, facts);

    Played game;
    Run(game.session, game.listener, script);
    QCOMPARE(Board(game.session), board);
    if (log != Unchecked) QCOMPARE(game.listener.log, log);
    QCOMPARE(game.listener.events, events);
    QCOMPARE(Facts(game.session, facts), facts);
    // This runs also for rows whose log is not checked, so the session's own idea of an empty log
    // is held against what its listener received in every row that gets this far.
    QCOMPARE(game.session.LogIsEmpty(), game.listener.log.isEmpty());
}

void TestSession::enabledCommands_data() {
    using C = Command;
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<C>>("enabled");

    // These are the commands a player without Expert Mode has at any time. Move is not among them,
    // since it depends on the position: the rows add it at the start and after New, and leave it
    // out once a coin has been played.
    const QList<C> always = {C::PlayCell, C::New,      C::OrderedCoins, C::ExpertMode,
                             C::ClearLog, C::SayBoard, C::Help,         C::Quit};
    const QList<C> every = EveryCommand();
    QTest::newRow("at the start a novice may also let the computer open")
        << "" << always + QList<C>{C::Move};
    QTest::newRow("after the first move a novice may not") << "b2" << always;
    QTest::newRow("New lets the computer open again") << "b2 new" << always + QList<C>{C::Move};
    QTest::newRow("Expert Mode enables every command") << "+expert b2" << every;
    QTest::newRow("also once the game is over") << "+expert +setup a3 b3 b2 c3 c1" << every;
    QTest::newRow("Expert Mode off disables them again") << "+expert b2 -expert" << always;
}

void TestSession::enabledCommands() {
    using C = Command;
    QFETCH(QString, script);
    QFETCH(QList<C>, enabled);
    Played game;
    Run(game.session, game.listener, script);
    QList<C> actual;
    for (const C command : EveryCommand())
        if (game.session.IsEnabled(command)) actual << command;
    // The lists are written by hand in a readable order, while the actual one is collected in enum
    // order, so the expected list is sorted before the two are compared.
    std::sort(enabled.begin(), enabled.end());
    QCOMPARE(actual, enabled);
}

void TestSession::commandsKeepTheirRule_data() {
    using C = Command;
    QTest::addColumn<C>("command");
    const std::pair<const char*, C> rows[] = {
        {"Move after the opening", C::Move},
        {"Hint", C::Hint},
        {"Eval", C::Eval},
        {"Random", C::Random},
        {"the first move of the record", C::ToStart},
        {"a step back", C::Back},
        {"a step forward", C::Forward},
        {"the last move of the record", C::ToEnd},
        {"Best Move", C::BestMove},
        {"the level box", C::Level},
        {"the Level label", C::ResetLevel},
        {"Analyze Mode", C::AnalyzeMode},
        {"Setup Mode", C::SetupMode},
        {"Display Log", C::DisplayLog},
        {"the verdicts on the board", C::PerfectPlay},
        {"the perfect-play lines", C::WritePerfectPlay},
        {"the review", C::ReviewGame},
        {"the game copied", C::CopyGame},
        {"a game pasted", C::PasteGame},
        {"a puzzle", C::Puzzle},
    };
    for (const auto& [name, command] : rows)
        QTest::newRow(name) << command;
    // Every command that has a rule to keep has its row.
    int ruled = 0;
    // A command that gains a rule, or a new command that has one, raises this count above the
    // number of rows and fails the test until it gets a row here and a case in the switch of
    // commandsKeepTheirRule().
    for (const C command : EveryCommand())
        ruled += GameSession::RuleOf(command) != Rule::Always;
    QCOMPARE(ruled, int(std::size(rows)));
}

// A command whose rule does not hold now does nothing at all, whoever gives it: no signal, not
// even the end of a command; in Expert Mode the same call is a command that ends.
void TestSession::commandsKeepTheirRule() {
    using C = Command;
    using O = Option;
    QFETCH(C, command);
    // Each command gets an argument that would leave a trace if it were wrongly carried out: level
    // 5 differs from the 1 and the 13 that the games below have, and the pasted game is an ordered
    // one while the game on the board is not.
    const auto give = [command](GameSession& session) {
        switch (command) {
        case C::Move:
            return session.ComputerMove();
        case C::Hint:
            return session.Hint();
        case C::Eval:
            return session.Eval();
        case C::Random:
            return session.RandomStart();
        case C::ToStart:
            return session.StepToStart();
        case C::Back:
            return session.StepBack();
        case C::Forward:
            return session.StepForward();
        case C::ToEnd:
            return session.StepToEnd();
        case C::BestMove:
            return session.SetOption(O::BestMove, true);
        case C::Level:
            return session.SetLevel(5);
        case C::ResetLevel:
            return session.ResetLevel();
        case C::AnalyzeMode:
            return session.SetOption(O::AnalyzeMode, true);
        case C::SetupMode:
            return session.SetOption(O::SetupMode, true);
        case C::DisplayLog:
            return session.SetOption(O::ShowLog, true);
        case C::PerfectPlay:
            return session.SetOption(O::PerfectPlay, true);
        case C::WritePerfectPlay:
            return session.WritePerfectPlay();
        case C::ReviewGame:
            return session.ReviewGame();
        case C::CopyGame:
            // The lambda's returns must agree on one type, and the other calls return void; the
            // cast drops the copied text.
            return void(session.CopyGame());
        case C::PasteGame:
            return session.PasteGame("morvanel/1 ordered moves c1");
        case C::Puzzle:
            return session.StartPuzzle();
        default:
            QFAIL("a command without a rule to keep");
        }
    };
    for (const bool expert : {false, true}) {
        // The step back leaves move 3 in a record that ends at 4, so there is a move to take back
        // and one to replay, and the opening, where Move is open to a novice, is past. "-setup"
        // leaves Setup Mode off so that switching it on is a real change.
        Played game;
        // Moves to step through on either side of the position shown, and a log.
        Run(game.session, game.listener, "+expert +setup level=1 a3 b3 c1 back -setup");
        if (!expert) Run(game.session, game.listener, "-expert");
        const GameState before = game.session.State();
        const int32_t levelBefore = game.session.CurrentOptions().Level;
        const QString board = Board(game.session);
        // This second listener is added after the preparation, so its counts begin at zero and
        // hold nothing but the effect of the one command.
        TextListener heard(game.session);
        give(game.session);
        QCOMPARE(heard.Heard<event::CommandFinished>(), expert ? 1 : 0);
        if (expert) continue;
        // The sum runs over all kinds of events, so a refused command may not even send a change
        // that nobody sees. The checks after it compare the state itself, in case something
        // changed without an event.
        QCOMPARE(std::accumulate(heard.heard.begin(), heard.heard.end(), 0), 0);
        QCOMPARE(Board(game.session), board);
        QCOMPARE(game.session.State().MoveNo, before.MoveNo);
        QCOMPARE(game.session.CurrentOptions().Level, levelBefore);
        QCOMPARE(game.session.State().OrderedCoins, before.OrderedCoins);
    }
}

void TestSession::tableRulesAreTheSessions_data() {
    QTest::addColumn<int>("row");
    for (size_t row = 0; row < CommandTable().size(); ++row)
        QTest::newRow(CommandTable()[row].name) << int(row);
}

// The rule that the table of commands gives a command, which the page reads to know what Expert
// Mode unlocks, is the rule that the session keeps: without Expert Mode a command is carried
// out (it ends, as every command that runs does) after the opening only when it is always
// there, and at the opening only when it does not need Expert Mode.
void TestSession::tableRulesAreTheSessions() {
    QFETCH(int, row);
    const CommandInfo& info = CommandTable()[size_t(row)];
    // How many commands end when the session is given this one.
    const auto ended = [&info](GameSession& session) {
        // A fresh listener for each call keeps the scripts that prepared the session out of the
        // count. The commands named in the switch need a number or a text, or are called directly;
        // the rest go through Give(), the general way in for a command.
        TextListener heard(session);
        switch (info.command) {
        case Command::Level:
            session.SetLevel(5);
            break;
        case Command::CopyGame:
            session.CopyGame();
            break;
        case Command::PasteGame:
            session.PasteGame("morvanel/1 ordered moves c1");
            break;
        default:
            session.Give(info.command);
        }
        return heard.Heard<event::CommandFinished>();
    };
    // Moves on either side of the position shown, a log, and the level away from its default.
    const QString pastTheOpening = "+expert +setup level=1 a3 b3 c1 back -setup";
    Played expert;
    Run(expert.session, expert.listener, pastTheOpening);
    // Expert Mode permits every command, so one that does not end even here was not carried out by
    // the session at all. Checking this first keeps such a command from being mistaken for a
    // refused one further down.
    if (ended(expert.session) == 0) {
        // A front end's own command, which the session leaves to it: always there.
        QVERIFY(!info.guarded);
        QCOMPARE(info.rule, Rule::Always);
        return;
    }
    Played plain;
    Run(plain.session, plain.listener, pastTheOpening + " -expert");
    // Three separate sessions are used because a command that runs changes its session. Past the
    // opening and without Expert Mode, only a command that is always there may end.
    QCOMPARE(ended(plain.session), info.rule == Rule::Always ? 1 : 0);
    Played opening;
    // This session is untouched, so it is at its opening with Expert Mode off. A command that is
    // always there ends once, and so does one allowed at the opening; only the pure expert
    // commands give 0.
    QCOMPARE(ended(opening.session), info.rule == Rule::Expert ? 0 : 1);
}

// A listener hears of a cell only when its look changes: the cells a move touches and the coin
// that moves next, or every cell that loses its mark.
void TestSession::cellsChangeOnlyWhenTheirLookDoes() {
    Played game;
    const auto after = [&](const QString& script) {
        // The list is emptied before each script, so every comparison below shows what that script
        // alone changed, while the game itself carries on from one call to the next.
        game.listener.cells.clear();
        Run(game.session, game.listener, script);
        return game.listener.cells;
    };
    // One cell per move: until coin 6 is down the coin to move is still off the board, so no cell
    // gains or loses the highlight. From the next call on a move also touches the cell of the
    // following coin, and the cells of one command come in cell order: b1 gives a3, b3, b1, which
    // are cells 0, 3 and 5.
    QCOMPARE(after("+expert +setup level=1 a3 b3 a2 b2 c1"),
             QStringList({"a3", "b3", "a2", "b2", "c1"}));
    // The sixth coin is down: coin 1 on a3 moves next.
    QCOMPARE(after("c2"), QStringList({"a3", "c2"}));
    // Coin 1 leaves a3 for b1; coin 2 on b3 moves next.
    QCOMPARE(after("b1"), QStringList({"a3", "b3", "b1"}));
    // The marks come and go on the three empty cells alone.
    QCOMPARE(after("eval"), QStringList({"a3", "a1", "c3"}));
    QCOMPARE(after("eval"), QStringList({"a3", "a1", "c3"}));
    QCOMPARE(after("b1"), QStringList()); // a coin: nothing to play, no mark to clear
}

void TestSession::randomStartsFollowTheSeed_data() {
    QTest::addColumn<bool>("ordered");
    QTest::newRow("free rules") << false;
    QTest::newRow("ordered coins") << true;
}

// A random start has all six coins on the board, coin 1 to move and highlighted, and no side
// holding its figure; the same seed gives the same starts, and the starts differ.
void TestSession::randomStartsFollowTheSeed() {
    QFETCH(bool, ordered);
    QStringList boards[2];
    for (QStringList& list : boards) {
        GameSession session(English, uint64_t(2024));
        TextListener listener(session);
        session.SetOption(Option::OrderedCoins, ordered);
        // The two moves give the first random start a game in progress to discard; MoveNo must
        // then be 1 again.
        Run(session, listener, "+expert +setup a3 b3");
        for (int i = 0; i < 25; ++i) {
            session.RandomStart();
            const GameState& s = session.State();
            QCOMPARE(InvariantFault(s), std::string());
            QCOMPARE(s.MoveNo, 1);
            for (int coin = 1; coin <= CoinCount; ++coin)
                QVERIFY(s.CoinPos[coin] != -1);
            QVERIFY(!CheckWin(s, Blue) && !CheckWin(s, Red));
            QVERIFY(session.Shown(s.CoinPos[1]).next);
            QVERIFY(listener.log.isEmpty());
            list << Board(session);
        }
    }
    QCOMPARE(boards[0], boards[1]);
    // Comparing the two lists alone would also pass for a source that repeats one position. More
    // than 15 different boards out of 25 rules that out and still leaves room for chance repeats.
    QVERIFY(QSet<QString>(boards[0].begin(), boards[0].end()).size() > 15);
}

// S writes the solved verdict of every empty cell, best group first, and the line that perfect
// play follows from there.
void TestSession::perfectPlayLines() {
    Played game;
    Run(game.session, game.listener, "+expert perfect");
    QCOMPARE(game.listener.log.size(), 2);
    // Within a group the cells keep their numbering: the wins are cells 1, 3, 5 and 7, the draws
    // 0, 2, 4, 6 and 8. This is the same split as the D and W13 board in commands_data().
    QCOMPARE(game.listener.log[0],
             QString("Perfect play: win in 13 with a2 b3 b1 c2; draw with a3 a1 b2 c3 c1"));
    const QStringList line = game.listener.log[1].split(' ');
    QCOMPARE(line.mid(0, 2).join(' '), QString("Best line:"));
    QCOMPARE(line.mid(line.size() - 5).join(' '), QString("(Blue wins at ply 13)"));
    // The first two words are "Best line:", then one word for each of the 13 plies, then the five
    // words of "(Blue wins at ply 13)": 20 in all. The moves themselves are not fixed, apart from
    // the first having to be one of the four wins.
    QCOMPARE(line.size(), 2 + 13 + 5);                                // a move for each ply
    QVERIFY(QStringList({"a2", "b3", "b1", "c2"}).contains(line[2])); // a winning first move
}

// The verdicts stay on the board through every change of the position, always those of the
// position shown, and none while the game is over.
void TestSession::perfectPlayFollowsThePosition() {
    Played game;
    GameSession& session = game.session;
    const auto showsVerdicts = [&session] {
        const GameState& s = session.State();
        // The solver is asked only while the game is on; otherwise an empty value of the same type
        // takes its place, and it is never read, because a mark on a finished game already fails
        // below.
        const auto verdicts = s.GameOver ? decltype(SolvedCells(s)){} : SolvedCells(s);
        for (int cell = 0; cell < CellCount; ++cell) {
            const CellShown shown = session.Shown(cell);
            if (shown.coin) continue;
            // One comparison covers both rules: in a finished game an empty cell must have no
            // mark, and in a running one it must have one. With GameOver true and no mark both
            // sides are true, and the check goes on to the next cell.
            if (s.GameOver != !shown.mark) return false;
            if (shown.mark && (shown.mark->kind != Mark::Kind::Perfect ||
                               !(shown.mark->verdict == *verdicts[size_t(cell)]) ||
                               shown.mark->side != s.SideToMove))
                return false;
        }
        return true;
    };
    // The steps build on each other in one session, so their order is part of the test. The last
    // one ends in "p" because switching Analyze Mode on takes the verdicts off, and switching it
    // off does not bring them back.
    for (const char* step :
         {"+expert level=1 p", "b2", "a3", "move", "back", "start", "end", "random", "c3 c2",
          "+setup a1", "a3", "-setup c1", "+ordered", "-ordered", "new", "b2 a3 c1 a1 c3",
          "back forward", "+analyze -analyze p"}) {
        Run(session, game.listener, step);
        QVERIFY2(showsVerdicts(), step);
    }
    QVERIFY(session.CurrentOptions().PerfectPlay);
}

// The review of the record: a move that gave away its mover's best result is a mistake.
void TestSession::reviewOfTheRecord() {
    Played game;
    Run(game.session, game.listener, "+expert +setup a3 b3 b2 c3 c1 clearlog review");
    const QStringList& log = game.listener.log;
    // The number agrees with the verdicts of the empty board, where a3 is a draw and the edges win
    // in 13. "clearlog" stands before "review" so that the first line of the log is the review of
    // move 1 and not the announcement of the win.
    QCOMPARE(log.first(), QString("1. Blue a3: win in 13 -> draw (mistake)"));
    const QRegularExpression summary("^(Blue|Red): \\d+ mistakes?, \\d+ inaccurac(y|ies)$");
    // A line that does not match the pattern gives an empty capture and fails here. The counts are
    // left open; what is fixed is the form, and that Blue's line comes before Red's at the very
    // end.
    QCOMPARE(summary.match(log[log.size() - 2]).captured(1), QString("Blue"));
    QCOMPARE(summary.match(log.last()).captured(1), QString("Red"));
}

void TestSession::reviewCountsInTheirForms_data() {
    QTest::addColumn<bool>("throughQt");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<int>("inaccuracies");
    QTest::addColumn<QString>("line");
    const QLocale english = QLocale::c(), german(QLocale::German, QLocale::Germany);
    // Zero takes the plural in both languages. The mixed pairs, 1 with 2 and 2 with 1, show that
    // each noun follows its own count and not that of its neighbour. In German "Fehler" has one
    // form for both, so only "Ungenauigkeit" tells them apart.
    const std::tuple<int, int, const char*, const char*> counts[] = {
        {0, 0, "Blue: 0 mistakes, 0 inaccuracies", "Blau: 0 Fehler, 0 Ungenauigkeiten"},
        {1, 1, "Blue: 1 mistake, 1 inaccuracy", "Blau: 1 Fehler, 1 Ungenauigkeit"},
        {2, 2, "Blue: 2 mistakes, 2 inaccuracies", "Blau: 2 Fehler, 2 Ungenauigkeiten"},
        {1, 2, "Blue: 1 mistake, 2 inaccuracies", "Blau: 1 Fehler, 2 Ungenauigkeiten"},
        {2, 1, "Blue: 2 mistakes, 1 inaccuracy", "Blau: 2 Fehler, 1 Ungenauigkeit"}};
    for (const auto& [mistakes, inaccuracies, inEnglish, inGerman] : counts) {
        QTest::addRow("English of the session, %d and %d", mistakes, inaccuracies)
            << false << english << mistakes << inaccuracies << inEnglish;
        QTest::addRow("English through Qt, %d and %d", mistakes, inaccuracies)
            << true << english << mistakes << inaccuracies << inEnglish;
        QTest::addRow("German through Qt, %d and %d", mistakes, inaccuracies)
            << true << german << mistakes << inaccuracies << inGerman;
    }
}

// The review's counts take the singular or the plural of their language.
void TestSession::reviewCountsInTheirForms() {
    QFETCH(bool, throughQt);
    QFETCH(QLocale, locale);
    QFETCH(int, mistakes);
    QFETCH(int, inaccuracies);
    QFETCH(QString, line);
    // The guard is set up before the translations are installed, because a failed comparison
    // returns from the function at once; without it a German row that fails would leave German in
    // place for the tests after it.
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale::c()); });
    InstallTranslations(locale);
    const QtTranslator qt;
    // The two translators are different classes, so one operand is cast to their common base to
    // give the conditional a single type; the result refers to the chosen object and is not a
    // copy.
    const Words words(throughQt ? static_cast<const Translator&>(qt) : English);
    GameReview review;
    // The review holds no moves, only counts, so the first line it gives is already Blue's
    // summary. The first number of each pair is Blue's.
    review.mistakes = {mistakes, 0};
    review.inaccuracies = {inaccuracies, 0};
    const std::vector<std::string> lines = words.Review(review);
    QCOMPARE(QString::fromStdString(lines.at(0)), line);
}

// The game goes to the clipboard's text and back: the same record and position, the rule set
// and its level following the text, and a text that is no game changes nothing.
void TestSession::copyAndPaste() {
    Played game;
    GameSession& session = game.session;
    Run(session, game.listener, "+expert +setup a3 b3 b2 c3 back");
    // The step back leaves four recorded moves with the position before the last of them, and "at
    // 4" is what keeps that place. If nothing were copied, the comparison would fail showing
    // "nothing".
    const std::string text = session.CopyGame().value_or("nothing");
    QCOMPARE(text, "morvanel/1 free moves a3 b3 b2 c3 at 4");
    const GameState copied = session.State();

    // The session is moved away from the copied game in everything the text should bring back: the
    // moves, the rule set and the level. The odd spacing and the capitals in the pasted text check
    // that reading is lenient about both.
    Run(session, game.listener, "new +ordered c1 level=5");
    session.PasteGame("  MORVANEL/1   Free moves A3 b3 b2 c3  at 4 ");
    // The log starts afresh, as for a new game, with what was read.
    QCOMPARE(game.listener.log,
             QStringList{"Game read: free rules, 4 moves. Move 4, Red to move, coin 4."});
    // LineEnd is 5, so this covers moves 1 to 4. It includes the fourth move, which lies beyond
    // the position shown and could be lost without CoinPos telling.
    for (int move = 1; move < copied.LineEnd; ++move) {
        QCOMPARE(session.State().History[move].From, copied.History[move].From);
        QCOMPARE(session.State().History[move].To, copied.History[move].To);
    }
    QCOMPARE(session.State().CoinPos, copied.CoinPos);
    QCOMPARE(session.State().MoveNo, 4);
    QCOMPARE(session.State().LineEnd, 5);
    QVERIFY(!session.State().OrderedCoins);
    QCOMPARE(session.CurrentOptions().Level, 13); // "Ordered Coins" switched off, as a click would
    QCOMPARE(Board(session), QString("1 2 . | . 3 . | . . ."));

    game.listener.log.clear();
    const GameState before = session.State();
    // The third move names a3, where coin 1 already stands. The text is refused as a whole: its
    // first two moves are not played either, which the position and move number saved above
    // confirm.
    session.PasteGame("morvanel/1 free moves a3 b3 a3");
    QCOMPARE(game.listener.log, QStringList{"Not a game: move 3 (a3) is on an occupied cell"});
    QCOMPARE(session.State().CoinPos, before.CoinPos);
    QCOMPARE(session.State().MoveNo, before.MoveNo);

    const std::pair<const char*, const char*> readings[] = {
        {"morvanel/1 ordered start a3 b3 c3 a2 b2 c2 moves b1",
         "Game read: Ordered Coins, a random start and 1 move. Move 2, Red to move, coin 2."},
        {"morvanel/1 free moves a3 b3 a2 b2 a1",
         "Game read: free rules, 5 moves. Move 6, Blue has won."},
        {"morvanel/1 free", "Game read: free rules, 0 moves. Move 1, Blue to move, coin 1."}};
    // Each reading starts the log afresh, so one line is expected every time. In the second text
    // Blue's coins 1, 3 and 5 fill the column a3, a2, a1 at move 5, so the sentence names the
    // winner instead of the side to move.
    for (const auto& [text, read] : readings) {
        session.PasteGame(text);
        QCOMPARE(game.listener.log, QStringList{read});
    }

    Run(session, game.listener, "-expert");
    QVERIFY(!session.CopyGame());
    // The last game read was a free one, so an ordered text that was wrongly accepted would show
    // in OrderedCoins.
    session.PasteGame("morvanel/1 ordered");
    QVERIFY(!session.State().OrderedCoins); // an expert's tool
}

void TestSession::puzzles_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("setup");
    QTest::newRow("free rules") << false << false;
    QTest::newRow("ordered coins, in Setup Mode") << true << true;
}

// T sets up a puzzle that wins in 3, whose solved line the computer's longest defence follows
// until the winning move solves it; the next puzzle wins in 5, and a move that lets the fastest
// win go fails it after the computer's answer, which brings the length back to 3.
void TestSession::puzzles() {
    QFETCH(bool, ordered);
    QFETCH(bool, setup);
    GameSession session(English, uint64_t(77));
    TextListener listener(session);
    // The puzzle starts out of Analyze Mode with scores on display, so the check below proves that
    // setting it up takes the marks away. Analyze Mode has itself replaced the verdicts that "p"
    // had switched on.
    Run(session, listener, "+expert level=1 p +analyze");
    session.SetOption(Option::OrderedCoins, ordered);
    if (setup) Run(session, listener, "+setup");
    QCOMPARE(session.NextPuzzlePlies(), 3);

    Run(session, listener, "puzzle");
    // A copy, because the session moves on: the solver is asked about this position, and the moves
    // that follow are judged against it.
    const GameState start = session.State();
    QCOMPARE(session.PuzzlePlies(), std::optional<int>(3));
    QCOMPARE(start.OrderedCoins, ordered);
    QCOMPARE(InvariantFault(start), std::string());
    QCOMPARE(SolvedValue(start), (Verdict{Verdict::Outcome::Win, 3}));
    QVERIFY(!session.CurrentOptions().PerfectPlay &&
            !session.CurrentOptions().AnalyzeMode); // no mark gives it away
    QCOMPARE(listener.log, QStringList{QString("Puzzle: %1 to move wins in 3.")
                                           .arg(QLatin1String(SideName(start.SideToMove)))});
    // The record starts at the puzzle's game: it reads back to the same position.
    std::string why;
    const auto copied = GameFromText(session.CopyGame().value_or(""), start, why);
    QVERIFY2(copied, why.c_str());
    QCOMPARE(copied->CoinPos, start.CoinPos);

    // For a win in 3 the line has three cells: the solver's move, the defence, the winning move.
    // cells[0] and cells[2] are played here, and cells[1] has to be the computer's own answer. In
    // the row with Setup Mode on that answer still comes, although the mode otherwise silences the
    // computer.
    const PerfectLine line = BestLine(start);
    session.PlayCell(line.cells[0]);
    QCOMPARE(session.State().CoinPos[start.NextCoin], line.cells[0]);
    QCOMPARE(session.State().CoinPos[NextInCycle(start.NextCoin)], line.cells[1]);
    QCOMPARE(session.State().MoveNo, start.MoveNo + 2);
    session.PlayCell(line.cells[2]);
    QVERIFY(session.State().GameOver);
    QCOMPARE(listener.log.last(), QString("Puzzle solved in 3."));
    QCOMPARE(session.PuzzlePlies(), std::nullopt);
    // Solving raises the length of the next puzzle from 3 to 5; the failure further down brings it
    // back to 3.
    QCOMPARE(session.NextPuzzlePlies(), 5);

    Run(session, listener, "puzzle");
    QCOMPARE(session.PuzzlePlies(), std::optional<int>(5));
    const GameState five = session.State();
    const auto verdicts = SolvedCells(five);
    const Verdict best = SolvedValue(five);
    int wrong = 0;
    // Finds the first empty cell whose verdict is not the best one; cells that hold a coin have no
    // verdict and are skipped. The move may still win, only later, or may lose the win altogether,
    // and the expected sentence differs between the two.
    while (!verdicts[size_t(wrong)] || *verdicts[size_t(wrong)] == best)
        ++wrong;
    const Verdict played = *verdicts[size_t(wrong)];
    session.PlayCell(wrong);
    // The answer comes even though the puzzle has already failed, so two moves are recorded, and
    // it takes two steps back to reach the puzzle's position again.
    QCOMPARE(session.State().MoveNo, five.MoveNo + 2); // the computer answered
    const QString cell = QString::fromStdString(CellName(wrong));
    const QString missed =
        played.outcome == Verdict::Outcome::Win
            ? QString("%1 wins only in %2").arg(cell).arg(played.plies)
            : QString("%1 lets the win go (%2)")
                  .arg(cell, QString::fromStdString(session.Language().Verdict(played)));
    QCOMPARE(listener.log.last(),
             QString("Puzzle failed: %1; %2 won in 5.")
                 .arg(missed, QString::fromStdString(CellName(PerfectMove(five)))));
    QCOMPARE(session.PuzzlePlies(), std::nullopt);
    QCOMPARE(session.NextPuzzlePlies(), 3);
    // The game goes on as any game, and < steps back to try again.
    Run(session, listener, "back back");
    QCOMPARE(session.State().CoinPos, five.CoinPos);
}

void TestSession::puzzleEndsWithoutAVerdict_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "new";
    QTest::newRow("Random") << "random";
    QTest::newRow("a change of the rules") << "+ordered";
    QTest::newRow("a step back") << "back";
    QTest::newRow("Move") << "move";
    QTest::newRow("Expert Mode off") << "-expert";
}

void TestSession::puzzleEndsWithoutAVerdict() {
    QFETCH(QString, command);
    Played game;
    Run(game.session, game.listener, "+expert level=1 puzzle");
    // Without this check the row would pass even if no puzzle had been set up, since the checks
    // below hold in a session without one as well.
    QVERIFY(game.session.PuzzlePlies());
    Run(game.session, game.listener, command);
    QCOMPARE(game.session.PuzzlePlies(), std::nullopt);
    // The length stays where it was: a puzzle that is broken off counts neither as solved, which
    // would give 5, nor as failed, for which the loop below looks through the log.
    QCOMPARE(game.session.NextPuzzlePlies(), 3);
    for (const QString& line : game.listener.log)
        QVERIFY2(!line.startsWith("Puzzle solved") && !line.startsWith("Puzzle failed"),
                 qPrintable(line));
}

void TestSession::narration_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("said");

    const QString coin5 = "+expert +setup level=1 a3 b3 b2 c3"; // Blue's coin 5 wins on c1
    QTest::newRow("a move and the computer's answer in one announcement, then whose move it is")
        << "+expert level=1 | b2"
        << QStringList{"Blue coin 1 to b2. Red coin 2 to a3. Blue to move, coin 3."};
    // Both the computer's reply and the next command run without a return to the event loop. Text
    // held back until the loop runs would merge the three commands, so each has to be announced as
    // it ends.
    QTest::newRow("commands given one right after the other are told one by one, in turn")
        << "+expert level=1 | b2 new a3"
        << QStringList{"Blue coin 1 to b2. Red coin 2 to a3. Blue to move, coin 3.",
                       "New game. Move 1, Blue to move, coin 1.",
                       "Blue coin 1 to a3. Red coin 2 to a2. Blue to move, coin 3."};
    QTest::newRow("a relocated coin says where it comes from")
        << "+expert +setup a3 b3 a2 b2 c1 c2 | b1"
        << QStringList{"Blue coin 1 from a3 to b1. Red to move, coin 2."};
    QTest::newRow("a won game is told once")
        << coin5 + " | c1" << QStringList{"Blue coin 5 to c1. Blue has won!"};
    QTest::newRow("a digit on a coin says whose coin holds the cell")
        << coin5 + " | b2" << QStringList{"b2 is taken by Blue coin 3."};
    QTest::newRow("a digit once the game is over says how to go on")
        << coin5 + " c1 | a2" << QStringList{"The game is over; N starts a new one."};
    QTest::newRow("New, a record step and Random say the position they show")
        << coin5 + " | back new random"
        << QStringList{"Move 4, Red to move, coin 4.", "New game. Move 1, Blue to move, coin 1.",
                       "Random start. Move 1, Blue to move, coin 1."};
    QTest::newRow("stepping to a won end says who has won")
        << coin5 + " c1 back | forward" << QStringList{"Move 6, Blue has won."};
    QTest::newRow("hints in words")
        << coin5 + " | hint" << QStringList{"Hints for Blue: wins c1; undecided a2 a1 b1 c2."};
    QTest::newRow("scores in words") << "+expert +setup level=2 a3 b3 b2 | eval"
                                     << QStringList{"Scores for Red: a2 -98, a1 -98, b1 -98, "
                                                    "c3 -98, c2 -98, c1 0."};
    QTest::newRow("marks taken away") << coin5 + " hint | hint" << QStringList{"Marks removed."};
    QTest::newRow("the scores of Analyze Mode follow the move")
        << "+expert +setup level=1 a3 b3 +analyze | c1"
        << QStringList{"Blue coin 3 to c1. Red to move, coin 4. Scores for Red: a2 0, a1 0, b2 0, "
                       "b1 0, c3 0, c2 0."};
    // Ordered Coins moves the level from 5 to 17, so the level is said. Expert Mode off finds 17
    // to be the default already and says only itself, and "level=7" is then refused and adds no
    // announcement.
    QTest::newRow("the options say their new state, the level only with another")
        << "+expert level=5 | +ordered -expert level=7"
        << QStringList{"Ordered Coins on. Level 17.", "Expert Mode off."};
    QTest::newRow("perfect play on the board") << "+expert | p"
                                               << QStringList{"Perfect play on the board on. "
                                                              "Perfect play: win in 13 with a2 b3 "
                                                              "b1 c2; draw with a3 a1 b2 c3 c1."};
    QTest::newRow("a game that cannot be copied says why")
        << "+expert +setup +ordered b3 a2 a3 b2 c3 c1 -ordered | copy"
        << QStringList{"Not copied: under the rules now selected, move 6 (c1) comes after the game "
                       "was won."};
}

// What a screen reader is told after each command, with the focus where it was; the script runs
// without the event loop, as keys that waited while the computer thought do.
void TestSession::narration() {
    QFETCH(QString, script);
    QFETCH(QStringList, said);
    Played game;
    QStringList announcements;
    // The narrator follows the session from before the first part, so it knows the position the
    // tested commands start from. It is declared after the game and the list it writes to, and so
    // is destroyed before either of them.
    Narrator narrator(game.session, [&](const std::string& text) {
        announcements << QString::fromStdString(text);
    });
    // The script is split here and not by Run(), whose "|" would forget the listener's events but
    // not the announcements. The first part only prepares, and what it caused to be said is
    // dropped.
    const QStringList parts = script.split(" | ");
    Run(game.session, game.listener, parts[0]);
    announcements.clear();
    Run(game.session, game.listener, parts[1]);
    QCOMPARE(announcements, said);
}

// W says the whole board, row by row, and whose move it is.
void TestSession::boardInWords() {
    Played game;
    Run(game.session, game.listener, "+expert +setup b2 a3 b3");
    QCOMPARE(Narrator::BoardSentence(game.session),
             std::string("a3 Red coin 2, b3 Blue coin 3, c3 empty; a2 empty, b2 Blue coin 1, c2 "
                         "empty; a1 empty, b1 empty, c1 empty; Red to move, coin 4."));
    // Coin 4 goes to c1 and coin 5 to b1, under Blue's coins 3 and 1 on b3 and b2. Once the game
    // is won, the closing words name the winner in place of the side to move and its coin.
    Run(game.session, game.listener, "c1 b1"); // Blue's b column
    QCOMPARE(Narrator::BoardSentence(game.session),
             std::string("a3 Red coin 2, b3 Blue coin 3, c3 empty; a2 empty, b2 Blue coin 1, c2 "
                         "empty; a1 empty, b1 Blue coin 5, c1 Red coin 4; Blue has won."));
}

// Unlike a main without an application object, this one creates the Qt application before the
// tests run; Qt keeps its installed translators there, which the translated rows need.
QTEST_MAIN(TestSession)
#include "test_session.moc"
