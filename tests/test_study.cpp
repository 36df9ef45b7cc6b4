// Studying the solved game: the cells' marks, the best lines and the reviews against the plain
// solver, and the game as text written, read back and refused.

#include "engine/study.h"
#include "game/game_text.h"
#include "game/random_start.h"
#include "game/record.h"
#include "game/win.h"
#include "support/plain_cells.h"
#include "support/test_support.h"

#include <QStringList>
#include <QTest>

#include <memory>

using namespace morvanel;

// Checks the verdicts, best lines and reviews of the solver, and the reading and writing of games
// as text. Expected values come from two sides: fixed rows with worked games, and the plain
// solver, which judges the same positions of seeded random games. The helpers build a GameState by
// playing moves, reading a text or stepping back, and the fault functions return an empty string
// when all is well or the first difference found. Several tests switch the rule set after the
// moves are played, because the position and the record stay while their verdicts change.
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(GameState)

namespace {

// The marks follow the cell numbering, down each column from the left: 0 is a3, 1 is a2, 2 is a1,
// 3 is b3, and so on to 8 for c1. A cell without a verdict is occupied and shows as "-".
QString MarksOf(const Cells& cells) {
    QStringList marks;
    for (const std::optional<Verdict>& cell : cells)
        marks << (cell ? QString::fromStdString(VerdictMark(*cell)) : QStringLiteral("-"));
    return marks.join(' ');
}

// What is wrong with a best line by the plain solver: every move the lowest of the best cells,
// the first one worth the line's result, and as many moves as it promises, the last of a decided
// line completing the winner's figure.
std::string LineFault(const GameState& start, const PerfectLine& line) {
    const bool decided = line.result.outcome != Verdict::Outcome::Draw;
    // A decided line runs to the winning move, so its length is the verdict's own number: a win in
    // 13 needs 13 cells. A draw has no last move, so its line is cut at a fixed length.
    const size_t plies = size_t(decided ? line.result.plies : DrawnLinePlies);
    if (line.cells.size() != plies) return "the line has the wrong number of moves";
    // A verdict is seen from the side to move, and the sides are opposite numbers, so a loss names
    // the other side as the winner.
    const int32_t winner =
        line.result.outcome == Verdict::Outcome::Win ? start.SideToMove : -start.SideToMove;
    GameState s = start;
    for (size_t ply = 0; ply < plies; ++ply) {
        const Cells cells = PlainCells(s);
        const Verdict best = *BestOf(cells);
        // Only the first position is compared with the promised result. The later ones need no
        // such check, since each move is held to the best verdict of its own position and the
        // length is already known.
        if (ply == 0 && !(best == line.result)) return "the result is not the position's value";
        const int cell = line.cells[ply];
        // Cells that share the best verdict are a tie, and the line must take the lowest. On the
        // empty board under the free rules a2, b3, b1 and c2 all win in 13, so only a2, cell 1,
        // passes.
        for (int lower = 0; lower < cell; ++lower)
            if (cells[size_t(lower)] && *cells[size_t(lower)] == best)
                return "move " + std::to_string(ply + 1) + " is not the lowest best cell";
        if (!cells[size_t(cell)] || !(*cells[size_t(cell)] == best))
            return "move " + std::to_string(ply + 1) + " is not a best cell";
        const int32_t mover = s.SideToMove;
        // PlayMove reports whether the move completed the mover's figure. That has to be true on
        // the last move of a decided line and false on every other, so a line that wins early
        // fails just like one that never wins.
        if (PlayMove(s, cell) != (decided && ply + 1 == plies))
            return "move " + std::to_string(ply + 1) + " wins or fails to win";
        if (s.GameOver && mover != winner) return "the wrong side wins";
    }
    return {};
}

// The flawed moves of the record up to the position shown, by the plain solver's verdicts,
// found by stepping back to the record's start and forward again.
std::vector<FlawedMove> PlainFlaws(const GameState& state) {
    GameState s = state;
    // The state is a copy, so the caller's game keeps its place. The loop ends where CanStepBack
    // says no, which for a game longer than its record is at once; such a game yields no flaws
    // here.
    while (CanStepBack(s))
        RecordBack(s, true);
    std::vector<FlawedMove> flaws;
    for (; s.MoveNo < state.MoveNo; StepForward(s)) {
        const Cells cells = PlainCells(s);
        // History[MoveNo] is the move about to be replayed. The verdicts are taken before
        // StepForward plays it, while its target cell is still free and therefore has a verdict to
        // read.
        const int cell = s.History[s.MoveNo].To;
        const Verdict best = *BestOf(cells);
        const Verdict played = *cells[size_t(cell)];
        // A different outcome makes a mistake, and the same outcome at another ply an inaccuracy:
        // win in 13 to draw is a mistake, win in 7 to win in 9 an inaccuracy.
        if (!(played == best))
            flaws.push_back({s.MoveNo, cell, best, played, played.outcome != best.outcome});
    }
    return flaws;
}

// Compares the flaws one by one and then counts them afresh from the expected list, so that the
// totals of the review are checked too and not just its entries. The sizes are compared first
// because the loop indexes both lists.
std::string FlawsFault(const GameReview& review, const std::vector<FlawedMove>& expected) {
    if (review.flaws.size() != expected.size())
        return std::to_string(review.flaws.size()) + " flaws, the plain solver finds " +
               std::to_string(expected.size());
    std::array<int, 2> mistakes{}, inaccuracies{};
    for (size_t i = 0; i < expected.size(); ++i) {
        const FlawedMove& a = review.flaws[i];
        const FlawedMove& b = expected[i];
        // Index 0 counts Blue and index 1 Red. Blue makes the odd moves, also after a random
        // start, where the numbering begins at 1 with the six coins already placed.
        if (a.moveNo != b.moveNo || a.cell != b.cell || !(a.best == b.best) ||
            !(a.played == b.played) || a.mistake != b.mistake)
            return "the flaw of move " + std::to_string(b.moveNo) + " differs";
        (b.mistake ? mistakes : inaccuracies)[size_t(b.moveNo % 2 == 1 ? 0 : 1)] += 1;
    }
    if (review.mistakes != mistakes || review.inaccuracies != inaccuracies)
        return "the counts differ from the flaws";
    return {};
}

// What differs between two games' record, position and rule set.
std::string GameFault(const GameState& a, const GameState& b) {
    if (a.OrderedCoins != b.OrderedCoins) return "rule set";
    if (a.Board != b.Board || a.CoinPos != b.CoinPos) return "position";
    if (a.NextCoin != b.NextCoin || a.SideToMove != b.SideToMove) return "coin to move";
    if (a.GameOver != b.GameOver) return "game over";
    if (a.MoveNo != b.MoveNo || a.LineEnd != b.LineEnd) return "move number or line end";
    // Entries run from 1, and LineEnd is one past the last: a LineEnd of 5 means entries 1 to 4.
    // The bound HistorySize + 1 keeps the loop inside the record when a game has run past it. Both
    // games have the same LineEnd by now, so a's serves for b.
    for (int32_t m = 1; m < std::min(a.LineEnd, HistorySize + 1); ++m)
        if (a.History[m].From != b.History[m].From || a.History[m].To != b.History[m].To)
            return "record entry " + std::to_string(m);
    return {};
}

// The game of a text that must be one.
GameState FromText(const std::string& text) {
    std::string why;
    const std::optional<GameState> state = GameFromText(text, StartUpState(), why);
    // Throwing keeps a mistyped row from going on as some other game, and the message carries the
    // reader's own reason.
    if (!state) throw std::runtime_error("bad game in fixture: " + why);
    return *state;
}

// The state with the other rule set selected, as a click on "Ordered Coins" in mid-game leaves
// it.
GameState Switched(GameState state) {
    // Only the flag changes. GameOver stays as it was, even if a line already on the board counts
    // as a figure under the rules now selected.
    state.OrderedCoins = !state.OrderedCoins;
    return state;
}

// Works on a copy and leaves LineEnd alone, so the result is shown inside its record with the
// later moves still in it. The caller must not ask for more steps than there are moves;
// RandomGame, for one, draws at most MoveNo - 1.
GameState SteppedBack(GameState state, int steps) {
    for (int i = 0; i < steps; ++i)
        RecordBack(state, false);
    return state;
}

// Plays up to `count` random moves that do not complete the mover's figure and returns the cells
// played; stops early only where every move would win.
std::vector<std::string> PlayQuietMoves(GameState& s, RandomSource& random, int count) {
    std::vector<std::string> played;
    for (int m = 0; m < count; ++m) {
        std::vector<int> quiet;
        for (int cell = 0; cell < CellCount; ++cell) {
            if (BoardAt(s, cell) != 0) continue;
            // PlayMove changes the state it is given, so each candidate is tried on a copy.
            GameState trial = s;
            if (!PlayMove(trial, cell)) quiet.push_back(cell);
        }
        if (quiet.empty()) break;
        // The candidates are gathered in cell order and one number is drawn per move. The same
        // seed therefore gives the same game, and a longer game begins with the moves of a shorter
        // one, which reviewPastTheRecord relies on.
        const int cell = quiet[size_t(random.Below(int(quiet.size())))];
        PlayMove(s, cell);
        played.push_back(CellName(cell));
    }
    return played;
}

// A seeded game: from the empty board or a random start, up to `count` random moves (all of
// them, and none winning, when `quiet`), then stepped back a random number of moves half the
// time.
GameState RandomGame(RandomSource& random, bool ordered, bool fromStart, int count, bool quiet) {
    GameState s = StartUpState();
    s.OrderedCoins = ordered;
    if (fromStart) PlaceRandomStart(s, random);
    if (quiet)
        PlayQuietMoves(s, random, count);
    else
        PlayRandomMoves(s, random, random.Below(count + 1));
    // With MoveNo at 5 there are four moves to take back, and the draw gives 1 to 4. CanStepBack
    // is asked first, since a game without moves would leave an empty range to draw from.
    if (CanStepBack(s) && random.Below(2) == 1) s = SteppedBack(s, 1 + random.Below(s.MoveNo - 1));
    return s;
}

// The text with its letters in random case and its spaces widened at random.
std::string Scrambled(const std::string& text, RandomSource& random) {
    std::string scrambled = random.Below(2) ? " " : "";
    for (const char c : text) {
        if (c == ' ') {
            // Each space becomes one to three characters, never none, so the words stay apart.
            for (int n = 1 + random.Below(3); n > 0; --n)
                scrambled += random.Below(2) ? ' ' : '\t';
        } else if (c >= 'a' && c <= 'z' && random.Below(2)) {
            // Only lower-case letters change. Digits, the slash and the spaces have no case, and
            // the text passed in is the written form, which is in lower case.
            scrambled += char(c - 'a' + 'A');
        } else {
            scrambled += c;
        }
    }
    return scrambled + (random.Below(2) ? "\n" : "");
}

QStringList ToQt(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

// The review of a game without a flaw.
QStringList NoFlaws() {
    return {"Blue: 0 mistakes, 0 inaccuracies", "Red: 0 mistakes, 0 inaccuracies"};
}

// Rows of the rule set a game is played under and the one it is judged under.
void AddRuleSetRows() {
    QTest::addColumn<bool>("playedOrdered");
    QTest::addColumn<bool>("judgedOrdered");
    QTest::newRow("free rules") << false << false;
    QTest::newRow("ordered coins") << true << true;
    // With ordered coins, three coins in line but out of order win nothing and play goes on. After
    // the switch the free rules count that line, so the side that has just moved may hold a figure
    // while the other is to move.
    QTest::newRow("ordered coins switched to the free rules in mid-game") << true << false;
    QTest::newRow("free rules switched to ordered coins in mid-game") << false << true;
}

} // namespace

class TestStudy : public QObject {
    Q_OBJECT

private slots:
    void verdictMarksAndWords_data();
    void verdictMarksAndWords();
    void marksAndBestLines_data();
    void marksAndBestLines();
    void bestLinesAgreeWithThePlainSolver_data() { AddRuleSetRows(); }
    void bestLinesAgreeWithThePlainSolver();
    void reviews_data();
    void reviews();
    void reviewsAgreeWithThePlainSolver_data() { AddRuleSetRows(); }
    void reviewsAgreeWithThePlainSolver();
    void perfectGamesHaveNoFlaws_data();
    void perfectGamesHaveNoFlaws();
    void reviewPastTheRecord();
    void gameTexts_data();
    void gameTexts();
    void readsLeniently_data();
    void readsLeniently();
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void textsThatCannotBeWritten_data();
    void textsThatCannotBeWritten();
    void lastMoveWinsUnderTheRulesNowSelected();
};

void TestStudy::verdictMarksAndWords_data() {
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("words");
    // Plies count the moves of both sides from the position on. The mover plays the odd ones, so a
    // win has an odd number and a loss an even one.
    QTest::newRow("a win at ply 13") << Win(13) << "W13"
                                     << "win in 13";
    QTest::newRow("a win at once") << Win(1) << "W1"
                                   << "win in 1";
    QTest::newRow("a draw") << Draw << "D"
                            << "draw";
    QTest::newRow("a loss at ply 12") << Loss(12) << "L12"
                                      << "loss in 12";
}

void TestStudy::verdictMarksAndWords() {
    QFETCH(Verdict, verdict);
    QFETCH(QString, mark);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(VerdictMark(verdict)), mark);
    QCOMPARE(QString::fromStdString(EnglishWords().Verdict(verdict)), words);
    // The "Perfect play" line words its groups the same way.
    const Cells one = {verdict};
    // A single initializer fills the first cell, a3, and leaves the others without a verdict, so
    // the sentence has just one group to word.
    QCOMPARE(QString::fromStdString(EnglishWords().PerfectPlay(one)),
             "Perfect play: " + words + " with a3");
}

void TestStudy::marksAndBestLines_data() {
    QTest::addColumn<GameState>("state");
    QTest::addColumn<QString>("marks"); // cells a3 a2 a1 b3 b2 b1 c3 c2 c1, "-" occupied
    QTest::addColumn<QString>("line");
    // The line ends with the 13th move, which is Blue's: coin 5 went to b3 on move 11, coin 3 to
    // c3 on move 9, and coin 1 now reaches a3 and fills the top row.
    QTest::newRow("free rules, empty board: the edges win at ply 13, the rest draw")
        << StartUpState() << "D W13 D W13 D W13 D W13 D"
        << "Best line: a2 c3 b2 c2 c1 a3 a1 b1 c3 b2 b3 a2 a3 (Blue wins at ply 13)";
    QTest::newRow("ordered coins, empty board: the centre wins at ply 17")
        << FromText("morvanel/1 ordered") << "W23 W29 W23 W29 W17 W29 W23 W29 W23"
        << "Best line: b2 a3 a1 b3 c3 a2 b1 b2 a3 c2 c1 a1 a2 b3 b2 a3 c2 (Blue wins at ply 17)";
    // After b2 the corners draw and the edges lose in 8, so Red takes a3, the lowest drawing cell.
    QTest::newRow("free rules, a drawn position shows twelve plies")
        << FromText("morvanel/1 free moves b2") << "D L8 D L8 - L8 D L8 D"
        << "Best line: a3 a2 c2 a1 b3 b1 c1 b2 a3 a2 c2 a1 (drawn)";
    // Blue holds c1 and a1, so b1 completes the bottom row at once. Red holds b3 and c3 and needs
    // a3: Blue's a3 blocks that and draws, while a2, b2 and c2 let Red win on the next ply and are
    // marked L2.
    QTest::newRow("free rules, a win at once")
        << FromText("morvanel/1 free moves c1 b3 a1 c3") << "D L2 - - L2 W1 - L2 -"
        << "Best line: b1 (Blue wins at ply 1)";
    // Where every move loses, the best is the one that holds out longest: b2 with L18 ranks above
    // a2 and c2 with L12 and b3 with L10.
    QTest::newRow("ordered coins, Red loses whatever it does: the longest loss")
        << FromText("morvanel/1 ordered moves c1 a1 a3 b1 c3") << "- L12 - L10 L18 - - L12 -"
        << "Best line: b2 a2 c1 c2 a1 a3 b3 c3 b2 b1 c1 a2 c2 a3 a1 b2 b3 c1 (Blue wins at ply "
           "18)";
    // Here a3 and c3 tie at L20 and b3 loses two plies sooner, so the line opens with a3, the
    // lower of the two.
    QTest::newRow("ordered coins, three moves after a random start: Red's longest loss")
        << FromText("morvanel/1 ordered start a3 b3 c3 a2 b2 c2 moves b1 c1 a1")
        << "L20 - - L18 - - L20 - -"
        << "Best line: a3 a2 b2 b3 c3 b1 c2 c1 a1 a3 b2 a2 c3 b3 b1 a1 a3 b2 a2 c3 (Blue wins "
           "at ply 20)";
    // Blue's 1, 5, 3 stand down the left column, no figure with ordered coins; under the free
    // rules now selected the column would have ended the game, yet Red moves on.
    QTest::newRow("free rules after a switch, Red's opponent holding a line")
        << Switched(FromText("morvanel/1 ordered moves a3 b3 a1 c3 a2")) << "- - - - D L8 - W7 D"
        << "Best line: c2 c1 a3 b3 a1 b2 a2 (Red wins at ply 7)";
}

void TestStudy::marksAndBestLines() {
    QFETCH(GameState, state);
    QFETCH(QString, marks);
    QFETCH(QString, line);
    // Both solvers are held to the same written marks, so a mistake they shared would still show
    // against the row.
    QCOMPARE(MarksOf(SolvedCells(state)), marks);
    QCOMPARE(MarksOf(PlainCells(state)), marks);
    const PerfectLine best = BestLine(state);
    QCOMPARE(QString::fromStdString(EnglishWords().BestLine(best, state.SideToMove)), line);
    const std::string fault = LineFault(state, best);
    QVERIFY2(fault.empty(), fault.c_str());
}

void TestStudy::bestLinesAgreeWithThePlainSolver() {
    QFETCH(bool, playedOrdered);
    QFETCH(bool, judgedOrdered);
    int drawn = 0, opponentHoldsFigure = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SeededRandom random(seed);
        GameState s = StartUpState();
        s.OrderedCoins = playedOrdered;
        if (seed % 2 == 0) PlaceRandomStart(s, random);
        PlayQuietMoves(s, random, random.Below(40));
        // The rules change only after the moves are played. Positions thus arise that play under
        // the judging rules alone would not reach, such as a game going on with a figure on the
        // board.
        s.OrderedCoins = judgedOrdered;
        // The side that is not to move made the last move, so it is the one that may hold a line
        // the new rules count.
        if (CheckWin(s, -s.SideToMove)) ++opponentHoldsFigure;
        const PerfectLine line = BestLine(s);
        const std::string fault = LineFault(s, line);
        QVERIFY2(fault.empty(), (fault + " from seed " + std::to_string(seed)).c_str());
        if (line.result.outcome == Verdict::Outcome::Draw) ++drawn;
    }
    qInfo("400 lines, %d drawn, %d with the opponent holding a figure", drawn, opponentHoldsFigure);
    // Without these checks the loop would also pass if no seed had led to a draw or to a figure
    // held by the opponent. Draws are demanded of the free rules only.
    if (!judgedOrdered) QVERIFY(drawn > 0);
    if (playedOrdered && !judgedOrdered) QVERIFY(opponentHoldsFigure > 0);
}

void TestStudy::reviews_data() {
    QTest::addColumn<GameState>("state");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a new game has nothing to review") << StartUpState() << NoFlaws();
    // Moves 4 and 5 do not appear because they were best moves. The numbers also follow on: b3
    // leaves Red a loss in 8, which one ply later is Blue's win in 7, the best verdict at move 3.
    QTest::newRow("free rules: one mistake and one inaccuracy a side")
        << FromText("morvanel/1 free moves b2 b3 a3 c1 a1 c3")
        << QStringList{"1. Blue b2: win in 13 -> draw (mistake)",
                       "2. Red b3: draw -> loss in 8 (mistake)",
                       "3. Blue a3: win in 7 -> win in 9 (inaccuracy)",
                       "6. Red c3: loss in 6 -> loss in 2 (inaccuracy)",
                       "Blue: 1 mistake, 1 inaccuracy",
                       "Red: 1 mistake, 1 inaccuracy"};
    // "at 3" shows the position before move 3, so only moves 1 and 2 are judged although the
    // record holds six.
    QTest::newRow("only the moves before the position shown")
        << FromText("morvanel/1 free moves b2 b3 a3 c1 a1 c3 at 3")
        << QStringList{"1. Blue b2: win in 13 -> draw (mistake)",
                       "2. Red b3: draw -> loss in 8 (mistake)", "Blue: 1 mistake, 0 inaccuracies",
                       "Red: 1 mistake, 0 inaccuracies"};
    QTest::newRow("free rules: two mistakes a side, the last one losing at once")
        << FromText("morvanel/1 free moves a3 b1 b3 c2 c3")
        << QStringList{
               "1. Blue a3: win in 13 -> draw (mistake)", "2. Red b1: draw -> loss in 8 (mistake)",
               "3. Blue b3: win in 7 -> draw (mistake)",  "4. Red c2: draw -> loss in 2 (mistake)",
               "Blue: 2 mistakes, 0 inaccuracies",        "Red: 2 mistakes, 0 inaccuracies"};
    QTest::newRow("ordered coins from a random start: slower wins and quicker losses")
        << FromText("morvanel/1 ordered start a3 a1 c1 c2 b3 c3 moves b2 b1 a3 a2 c2 a1")
        << QStringList{"1. Blue b2: win in 11 -> win in 17 (inaccuracy)",
                       "2. Red b1: loss in 16 -> loss in 10 (inaccuracy)",
                       "3. Blue a3: win in 9 -> win in 15 (inaccuracy)",
                       "5. Blue c2: win in 13 -> win in 37 (inaccuracy)",
                       "Blue: 0 mistakes, 3 inaccuracies",
                       "Red: 0 mistakes, 1 inaccuracy"};
    // Verdicts change sides from move to move: Blue's c1 turns a win into a loss in 6, so Red
    // stands at a win in 5 and throws it away in turn with b1.
    QTest::newRow("ordered coins: wins thrown away past the tenth move")
        << FromText("morvanel/1 ordered moves c3 c2 c1 b1 a2 b2 b3 c3 a3 c2 b1 c1")
        << QStringList{"1. Blue c3: win in 17 -> win in 23 (inaccuracy)",
                       "3. Blue c1: win in 21 -> loss in 6 (mistake)",
                       "4. Red b1: win in 5 -> loss in 18 (mistake)",
                       "9. Blue a3: win in 13 -> win in 15 (inaccuracy)",
                       "11. Blue b1: win in 13 -> loss in 2 (mistake)",
                       "Blue: 2 mistakes, 2 inaccuracies",
                       "Red: 1 mistake, 0 inaccuracies"};
    // Move 5 puts Blue's coins on a2, a3 and a1, a full column under the free rules now selected.
    // The review still goes on to move 6, where Red, holding b3 and b2, could have won at once on
    // b1 and played c1 instead.
    QTest::newRow("a record judged by the rules selected after it was played")
        << Switched(FromText("morvanel/1 ordered moves a2 b3 a3 b2 a1 c1"))
        << QStringList{"2. Red b3: loss in 12 -> loss in 8 (inaccuracy)",
                       "4. Red b2: loss in 6 -> loss in 2 (inaccuracy)",
                       "6. Red c1: win in 1 -> win in 9 (inaccuracy)",
                       "Blue: 0 mistakes, 0 inaccuracies", "Red: 0 mistakes, 3 inaccuracies"};
}

void TestStudy::reviews() {
    QFETCH(GameState, state);
    QFETCH(QStringList, lines);
    const GameReview review = ReviewGame(state);
    QCOMPARE(ToQt(EnglishWords().Review(review)), lines);
    const std::string fault = FlawsFault(review, PlainFlaws(state));
    QVERIFY2(fault.empty(), fault.c_str());
}

void TestStudy::reviewsAgreeWithThePlainSolver() {
    QFETCH(bool, playedOrdered);
    QFETCH(bool, judgedOrdered);
    int games = 0, moves = 0, mistakes = 0, inaccuracies = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SeededRandom random(seed);
        GameState s = StartUpState();
        s.OrderedCoins = playedOrdered;
        if (seed % 2 == 0) PlaceRandomStart(s, random);
        // Moves are added before and after the switch, so one record can hold moves chosen under
        // either rule set. All of them are judged by the rules selected at the end.
        PlayRandomMoves(s, random, random.Below(30));
        s.OrderedCoins = judgedOrdered;
        PlayRandomMoves(s, random, random.Below(30));
        // Stepping back half of the games leaves moves in the record beyond the position shown,
        // and the review must not count those.
        if (CanStepBack(s) && random.Below(2) == 1)
            s = SteppedBack(s, 1 + random.Below(s.MoveNo - 1));
        const GameReview review = ReviewGame(s);
        const std::string fault = FlawsFault(review, PlainFlaws(s));
        QVERIFY2(fault.empty(), (fault + " from seed " + std::to_string(seed)).c_str());
        ++games;
        moves += s.MoveNo - 1;
        for (int side = 0; side < 2; ++side) {
            mistakes += review.mistakes[size_t(side)];
            inaccuracies += review.inaccuracies[size_t(side)];
        }
    }
    qInfo("%d games, %d moves, %d mistakes, %d inaccuracies", games, moves, mistakes, inaccuracies);
    // Agreement on games without flaws would prove little, so both kinds have to turn up among the
    // seeds.
    QVERIFY(mistakes > 0 && inaccuracies > 0);
}

void TestStudy::perfectGamesHaveNoFlaws_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("fromStart");
    QTest::newRow("free rules from the empty board") << false << false;
    QTest::newRow("free rules from a random start") << false << true;
    QTest::newRow("ordered coins from the empty board") << true << false;
    QTest::newRow("ordered coins from a random start") << true << true;
}

void TestStudy::perfectGamesHaveNoFlaws() {
    QFETCH(bool, ordered);
    QFETCH(bool, fromStart);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        GameState s = StartUpState();
        s.OrderedCoins = ordered;
        if (fromStart) PlaceRandomStart(s, random);
        // Each move one of the best cells by the plain solver, picked at random.
        for (int ply = 0; ply < 80 && !s.GameOver; ++ply) {
            const Cells cells = PlainCells(s);
            const Verdict best = *BestOf(cells);
            std::vector<int> bestCells;
            for (int cell = 0; cell < CellCount; ++cell)
                if (cells[size_t(cell)] && *cells[size_t(cell)] == best) bestCells.push_back(cell);
            // Any cell of the tie will do, not just the lowest: a move is a flaw only if its
            // verdict differs from the best one.
            PlayMove(s, bestCells[size_t(random.Below(int(bestCells.size())))]);
        }
        QCOMPARE(ToQt(EnglishWords().Review(ReviewGame(s))), NoFlaws());
    }
}

// Past the 1000th move the record keeps no more moves: the recorded ones are reviewed as in a
// game stopped at move 1000, and a line says that the rest are not.
void TestStudy::reviewPastTheRecord() {
    for (const bool ordered : {false, true}) {
        GameState full = StartUpState(), longer = StartUpState();
        full.OrderedCoins = longer.OrderedCoins = ordered;
        // Equal seeds make the two games share their first 1000 moves, so the shorter one can
        // stand in for the recorded part of the longer one.
        SeededRandom first(7), second(7);
        PlayQuietMoves(full, first, HistorySize);
        PlayQuietMoves(longer, second, HistorySize + 150);
        // PlayQuietMoves may stop early, so the move number is checked: 1150 moves played leave
        // 1151 as the next.
        QCOMPARE(longer.MoveNo, HistorySize + 151);
        QVERIFY(!CanStepBack(longer));

        const GameReview review = ReviewGame(longer);
        // The expected flaws come from the shorter game, because the longer one cannot be stepped
        // back and PlainFlaws would find nothing in it.
        const std::string fault = FlawsFault(review, PlainFlaws(full));
        QVERIFY2(fault.empty(), fault.c_str());
        QVERIFY(!review.flaws.empty());
        QStringList lines = ToQt(EnglishWords().Review(ReviewGame(full)));
        // The last two lines are the counts of Blue and Red, and the note goes between the flaws
        // and them.
        lines.insert(lines.size() - 2,
                     "Not reviewed: the moves after 1000, which the record does not keep");
        QCOMPARE(ToQt(EnglishWords().Review(review)), lines);
    }
}

void TestStudy::gameTexts_data() {
    QTest::addColumn<GameState>("state");
    QTest::addColumn<QString>("text");
    GameState ordered = StartUpState();
    ordered.OrderedCoins = true;
    const GameState start = StartPosition({0, 3, 6, 1, 4, 7}, true); // a3 b3 c3 a2 b2 c2
    GameState startAndMoves = start;
    PlayMove(startAndMoves, CellFromName("b1"));
    PlayMove(startAndMoves, CellFromName("c1"));
    const GameState six = PlayedGame({"a2", "b2", "c1", "c2", "a1", "c3"});
    const GameState won = PlayedGame({"a3", "b3", "a2", "b2", "a1"});

    QTest::newRow("a new game: the version and the rule set")
        << StartUpState() << "morvanel/1 free";
    QTest::newRow("a new game under ordered coins") << ordered << "morvanel/1 ordered";
    QTest::newRow("moves from the empty board")
        << PlayedGame({"a2", "b2", "c1", "c2"}) << "morvanel/1 free moves a2 b2 c1 c2";
    QTest::newRow("a random start before its first move")
        << start << "morvanel/1 ordered start a3 b3 c3 a2 b2 c2";
    QTest::newRow("a random start and the moves after it")
        << startAndMoves << "morvanel/1 ordered start a3 b3 c3 a2 b2 c2 moves b1 c1";
    QTest::newRow("a won game") << won << "morvanel/1 free moves a3 b3 a2 b2 a1";
    QTest::newRow("a won game stepped back one move")
        << SteppedBack(won, 1) << "morvanel/1 free moves a3 b3 a2 b2 a1 at 5";
    // Six moves make move 7 the next one, and two steps back make it move 5. The text keeps all
    // six moves and names the next one with "at".
    QTest::newRow("a position inside the record")
        << SteppedBack(six, 2) << "morvanel/1 free moves a2 b2 c1 c2 a1 c3 at 5";
    QTest::newRow("a random start's record stepped back to its start")
        << SteppedBack(startAndMoves, 2)
        << "morvanel/1 ordered start a3 b3 c3 a2 b2 c2 moves b1 c1 at 1";
}

void TestStudy::gameTexts() {
    QFETCH(GameState, state);
    QFETCH(QString, text);
    std::string why;
    const std::optional<std::string> written = GameText(state, why);
    QVERIFY2(written, why.c_str());
    QCOMPARE(QString::fromStdString(*written), text);
    // The expected text is read, not the one just written, so the row checks writer and reader
    // separately against the same words.
    const std::optional<GameState> read = GameFromText(text.toStdString(), StartUpState(), why);
    QVERIFY2(read, why.c_str());
    const std::string fault = GameFault(*read, state);
    QVERIFY2(fault.empty(), fault.c_str());
}

void TestStudy::readsLeniently_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("any case and any spaces") << "  MORVANEL/1\tFree   MOVES A2 b2  c1 C2  AT 3 \r\n"
                                             << "morvanel/1 free moves a2 b2 c1 c2 at 3";
    // After two moves the next is move 3, which is what a text without "at" means anyway, so the
    // writer drops it.
    QTest::newRow("the record's end as the move shown is left out")
        << "morvanel/1 free moves a2 b2 at 3"
        << "morvanel/1 free moves a2 b2";
    QTest::newRow("a leading zero in the move shown") << "morvanel/1 free moves a2 b2 at 02"
                                                      << "morvanel/1 free moves a2 b2 at 2";
    QTest::newRow("an empty list of moves") << "morvanel/1 ordered moves"
                                            << "morvanel/1 ordered";
    // Coins 1, 3 and 5 stand on a2, a3 and a1: Blue's column is full, but from the top it reads 3,
    // 1, 5. The same start is refused as already won under the free rules.
    QTest::newRow("a start holding a line out of order is no win with ordered coins")
        << "morvanel/1 ordered start a2 b3 a3 c2 a1 c1"
        << "morvanel/1 ordered start a2 b3 a3 c2 a1 c1";
}

void TestStudy::readsLeniently() {
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    std::string why;
    const std::optional<GameState> read = GameFromText(text.toStdString(), StartUpState(), why);
    QVERIFY2(read, why.c_str());
    const std::optional<std::string> written = GameText(*read, why);
    QVERIFY2(written, why.c_str());
    QCOMPARE(QString::fromStdString(*written), canonical);
}

void TestStudy::roundTrip_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<int>("moves"); // at most, random; all of them, none winning, when quiet
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<int>("games");
    QTest::newRow("free rules from the empty board") << false << false << 60 << false << 300;
    QTest::newRow("free rules from a random start") << false << true << 60 << false << 300;
    QTest::newRow("ordered coins from the empty board") << true << false << 60 << false << 300;
    QTest::newRow("ordered coins from a random start") << true << true << 60 << false << 300;
    // HistorySize moves fill the record to its last entry, the longest game that can still be
    // written. They have to be quiet, since a win would end the game before that.
    QTest::newRow("records of exactly 1000 moves") << false << true << HistorySize << true << 4;
    QTest::newRow("records of exactly 1000 moves with ordered coins")
        << true << false << HistorySize << true << 4;
}

void TestStudy::roundTrip() {
    QFETCH(bool, ordered);
    QFETCH(bool, fromStart);
    QFETCH(int, moves);
    QFETCH(bool, quiet);
    QFETCH(int, games);
    int won = 0, inside = 0;
    for (int seed = 1; seed <= games; ++seed) {
        SeededRandom random{uint64_t(seed)};
        const GameState s = RandomGame(random, ordered, fromStart, moves, quiet);
        // Shows that the game really reached its full length, as PlayQuietMoves may stop short.
        // LineEnd does not move when the game is stepped back, so this holds for those games too.
        if (quiet) QCOMPARE(s.LineEnd, moves + 1);
        const std::string where = " in game " + std::to_string(seed);

        // RecordStart has to give the same state as stepping back one move at a time, with the
        // record and its end kept. GameOver is cleared by hand, so it must also come back as a
        // game still in play.
        GameState first = s;
        while (CanStepBack(first))
            StepBack(first);
        first.GameOver = false;
        const std::string startFault = GameFault(RecordStart(s), first);
        QVERIFY2(startFault.empty(), (startFault + where).c_str());

        std::string why;
        const std::optional<std::string> text = GameText(s, why);
        QVERIFY2(text, (why + where).c_str());
        // The text decides the rules, whatever the reader's were.
        GameState window = StartUpState();
        // The reader is handed a state with the opposite rule set, so a reader that kept those
        // rules would fail the comparison with the game.
        window.OrderedCoins = !ordered;
        const std::optional<GameState> read = GameFromText(*text, window, why);
        QVERIFY2(read, (why + " reading " + *text).c_str());
        const std::string fault = GameFault(*read, s);
        QVERIFY2(fault.empty(), (fault + " differs reading " + *text).c_str());
        // Writing the game just read must give the same text again: each game has one written
        // form.
        QVERIFY(GameText(*read, why) == text);

        const std::string scrambled = Scrambled(*text, random);
        const std::optional<GameState> again = GameFromText(scrambled, window, why);
        QVERIFY2(again, (why + " reading " + scrambled).c_str());
        QVERIFY2(GameFault(*again, s).empty(), scrambled.c_str());

        won += s.GameOver;
        inside += s.MoveNo != s.LineEnd;
    }
    qInfo("%d games, %d won, %d shown inside the record", games, won, inside);
    QVERIFY(inside > 0);
    if (!quiet) QVERIFY(won > 0);
}

void TestStudy::refusals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");
    QTest::newRow("an empty text") << " \n"
                                   << "the text is empty";
    QTest::newRow("a text that is no game") << "hello world"
                                            << "it does not begin with morvanel/1";
    QTest::newRow("another version") << "morvanel/2 free moves a2"
                                     << "the version must be morvanel/1";
    QTest::newRow("no rule set") << "morvanel/1"
                                 << "the rule set must be free or ordered";
    QTest::newRow("an unknown rule set") << "morvanel/1 strict moves a2"
                                         << "the rule set must be free or ordered";
    QTest::newRow("an unknown word") << "morvanel/1 free foo"
                                     << "unknown word 'foo'";
    QTest::newRow("moves without their word") << "morvanel/1 free a2 b2"
                                              << "unknown word 'a2'";
    QTest::newRow("a word after the move shown") << "morvanel/1 free moves a2 at 1 b2"
                                                 << "unknown word 'b2'";
    // The control character appears as its two-digit hexadecimal code, so that the message stays
    // readable on one line.
    QTest::newRow("a control character, shown escaped") << "morvanel/1 free \x01"
                                                        << "unknown word '\\x01'";
    // A refusal quotes at most 40 characters of the word, so that a pasted text of any size
    // is answered with a line of a few words.
    QTest::newRow("a word of a million letters, quoted with its first 40")
        << "morvanel/1 free moves " + QString(1'000'000, 'x')
        << "move 1 ('" + QString(40, 'x') + "…') is not a cell";
    // The letter takes two bytes in UTF-8, c3 and a9, and each byte is shown as four characters
    // such as \xc3. Five letters thus fill the 40 characters a refusal may quote.
    QTest::newRow("a megabyte of non-ASCII letters, quoted with its first 10 bytes")
        << "morvanel/1 free " + QString(500'000, QChar(0xe9))
        << "unknown word '" + QString("\\xc3\\xa9").repeated(5) + "…'";
    // Exactly 40 characters fit the limit, so no ellipsis follows; together with the longer words
    // above this fixes where the cut begins.
    QTest::newRow("a word of exactly 40 characters, quoted whole")
        << "morvanel/1 free moves a2 " + QString(40, 'y')
        << "move 2 ('" + QString(40, 'y') + "') is not a cell";
    QTest::newRow("the start after the moves") << "morvanel/1 free moves a2 start a3 b3 c3 a1 b1 c1"
                                               << "'start' is out of place";
    QTest::newRow("the moves given twice") << "morvanel/1 free moves a2 moves b2"
                                           << "'moves' is out of place";
    QTest::newRow("at without a number") << "morvanel/1 free moves a2 at"
                                         << "at needs a move number";
    QTest::newRow("at with a word for a number") << "morvanel/1 free moves a2 at five"
                                                 << "'five' is not a move number";
    QTest::newRow("at with a number too big to read") << "morvanel/1 free at 99999999999"
                                                      << "'99999999999' is not a move number";
    QTest::newRow("a start of five cells") << "morvanel/1 free start a3 b3 c3 a2 b2"
                                           << "the start needs six cells";
    QTest::newRow("a start of seven cells") << "morvanel/1 free start a3 b3 c3 a2 b2 c2 a1"
                                            << "the start needs six cells";
    QTest::newRow("a start cell that is no cell") << "morvanel/1 free start a3 b3 c3 a2 b2 d4"
                                                  << "'d4' in the start is not a cell";
    QTest::newRow("a start with a cell twice") << "morvanel/1 free start a3 b3 c3 a2 b3 c2"
                                               << "the start needs six different cells";
    QTest::newRow("a start won by Blue's column") << "morvanel/1 free start a3 b3 a2 b1 a1 c2"
                                                  << "the start is already won by Blue";
    // Red's coins 2, 4 and 6 stand on c3, c2 and c1, in order down the column, so this counts as a
    // win even with ordered coins.
    QTest::newRow("a start won by Red's ordered column")
        << "morvanel/1 ordered start a3 c3 b2 c2 a1 c1"
        << "the start is already won by Red";
    QTest::newRow("a move that is no cell") << "morvanel/1 free moves a2 z9"
                                            << "move 2 ('z9') is not a cell";
    QTest::newRow("a move onto an occupied cell") << "morvanel/1 free moves a2 b2 c1 c2 a1 c3 b2"
                                                  << "move 7 (b2) is on an occupied cell";
    // Move 7 is the first that moves a coin instead of placing one, and it takes coin 1, which
    // stands on a2. The cell it leaves still counts as occupied.
    QTest::newRow("a coin moved onto the cell it leaves")
        << "morvanel/1 free moves a2 b2 c1 c2 a1 c3 a2"
        << "move 7 (a2) is on an occupied cell";
    // Blue's fifth move puts its third coin into the left column and wins, so nothing may follow
    // it.
    QTest::newRow("a move after the game was won") << "morvanel/1 free moves a3 b3 a2 b2 a1 c1"
                                                   << "move 6 (c1) comes after the game was won";
    QTest::newRow("a move after a win by the ordered coins")
        << "morvanel/1 ordered moves a3 b3 a2 b2 a1 c1"
        << "move 6 (c1) comes after the game was won";
    // Four moves give five positions to show, from move 1, before any of them, to move 5, after
    // the last.
    QTest::newRow("at past the record's end") << "morvanel/1 free moves a2 b2 c1 c2 at 9"
                                              << "at 9 lies outside moves 1 to 5";
    QTest::newRow("at zero") << "morvanel/1 free moves a2 b2 c1 c2 at 0"
                             << "at 0 lies outside moves 1 to 5";
    // A negative number is still read as a number, so it is refused for its range and not as a
    // word.
    QTest::newRow("at below zero") << "morvanel/1 free at -1"
                                   << "at -1 lies outside moves 1 to 1";

    SeededRandom random(3);
    GameState s = StartUpState();
    std::string text = "morvanel/1 free moves";
    // One move more than the record holds. Move 1000 itself lies within the game, so the refusal
    // is due to the game's length and not to the number.
    for (const std::string& cell : PlayQuietMoves(s, random, HistorySize + 1))
        text += ' ' + cell;
    QTest::newRow("at in a game past 1000 moves")
        << QString::fromStdString(text + " at 1000") << "at needs a game of at most 1000 moves";
}

void TestStudy::refusals() {
    QFETCH(QString, text);
    QFETCH(QString, why);
    std::string reason;
    QVERIFY(!GameFromText(text.toStdString(), StartUpState(), reason));
    QCOMPARE(QString::fromStdString(reason), why);
}

void TestStudy::textsThatCannotBeWritten_data() {
    QTest::addColumn<GameState>("state");
    QTest::addColumn<QString>("why");
    SeededRandom random(5);
    GameState longGame = StartUpState();
    // A single move past the limit is enough, since the text has to list every move and the record
    // has lost that one.
    PlayQuietMoves(longGame, random, HistorySize + 1);
    QTest::newRow("a record past 1000 moves")
        << longGame << "the record keeps only the first 1000 moves";
    // Blue's 1, 3, 5 on a2, a3, a1: a column out of order, which only the free rules count.
    QTest::newRow("a move after a line that the rules now selected count as a win")
        << Switched(FromText("morvanel/1 ordered moves a2 b3 a3 b2 a1 c1"))
        << "under the rules now selected, move 6 (c1) comes after the game was won";
    // The line stands in the start itself, before any move, so the reason names the start and not
    // move 1.
    QTest::newRow("a random start that the rules now selected count as won")
        << Switched(FromText("morvanel/1 ordered start a2 b3 a3 c2 a1 c1 moves b1"))
        << "under the rules now selected, the start is already won by Blue";
}

void TestStudy::textsThatCannotBeWritten() {
    QFETCH(GameState, state);
    QFETCH(QString, why);
    std::string reason;
    QVERIFY(!GameText(state, reason));
    QCOMPARE(QString::fromStdString(reason), why);
}

// A record whose last move completes a figure only under the rules selected after it: the text
// reads back as the won game that stepping back and forth to the record's end also shows.
void TestStudy::lastMoveWinsUnderTheRulesNowSelected() {
    const GameState state = Switched(FromText("morvanel/1 ordered moves a2 b3 a3 b2 a1"));
    // The switch does not look at the board again, so the game still counts as running although
    // Blue's column is now a figure.
    QVERIFY(!state.GameOver);
    std::string why;
    const std::optional<std::string> text = GameText(state, why);
    QVERIFY2(text, why.c_str());
    QCOMPARE(QString::fromStdString(*text), "morvanel/1 free moves a2 b3 a3 b2 a1");
    // Replaying the last move judges it by the free rules and ends the game. The text says the
    // same because the win comes with its last move; one more move after it would make the game
    // impossible to write.
    GameState stepped = SteppedBack(state, 1);
    RecordForward(stepped, true);
    QVERIFY(stepped.GameOver);
    const std::string fault = GameFault(FromText(*text), stepped);
    QVERIFY2(fault.empty(), fault.c_str());
}

// The tests use no event loop and no window, so they run without an application object.
QTEST_APPLESS_MAIN(TestStudy)
#include "test_study.moc"
