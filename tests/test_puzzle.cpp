// Puzzles from the solved game: every puzzle against the plain solver (its game, its value, its
// one fastest cell and every ply of its solution), the lists against a walk through the game,
// the seeded draws, and the judging of the puzzle side's moves.

#include "engine/position_index.h"
#include "engine/puzzle.h"
#include "engine/study.h"
#include "game/game_text.h"
#include "support/plain_cells.h"
#include "support/test_support.h"

#include <QTest>

#include <map>
#include <set>

using namespace morvanel;

Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(PuzzleMove::Result)

namespace {

void AddRuleSetRows() {
    QTest::addColumn<bool>("ordered");
    QTest::newRow("free rules") << false;
    QTest::newRow("ordered coins") << true;
}

// The puzzle's game as the window's Ctrl+C writes it.
std::string TextOf(const Puzzle& puzzle) {
    std::string why;
    const std::optional<std::string> text = GameText(SetUpPuzzle(puzzle, StartUpState()), why);
    return text ? *text : "no text: " + why;
}

// What is wrong with a puzzle by the plain solver: its text must read back to a position in play
// at the game's end, from the empty board while fewer than six coins are down and from a start
// otherwise, where the side to move wins in exactly `plies` with one fastest cell; every ply of
// the solution must be the lowest of the mover's best cells (the puzzle side's fastest win, the
// defender's longest loss), and only the last completes a figure. Along the way the judge must
// let the puzzle side's solution moves go on and fail every other cell.
std::string PuzzleFault(const Puzzle& puzzle, bool ordered, int plies) {
    const std::string text = TextOf(puzzle);
    std::string why;
    const std::optional<GameState> read = GameFromText(text, StartUpState(), why);
    if (!read) return text + " does not read back: " + why;
    GameState s = *read;
    if (s.OrderedCoins != ordered || s.GameOver || s.MoveNo != s.LineEnd)
        return text + " is not a game in play at its end";
    if (puzzle.game.start.has_value() != (s.CoinPos[CoinCount] != -1))
        return text + " starts from the wrong position";
    if (puzzle.plies != plies || int(puzzle.solution.size()) != plies)
        return text + ": the solution's length is not the puzzle's";

    const Cells first = PlainCells(s);
    if (!(*BestOf(first) == Win(plies))) return text + " does not win in exactly its length";
    if (std::count(first.begin(), first.end(), Win(plies)) != 1)
        return text + " has more than one fastest cell";

    const int32_t puzzleSide = s.SideToMove;
    for (int ply = 0; ply < plies; ++ply) {
        const std::string move = text + ": solution move " + std::to_string(ply + 1);
        const Cells cells = PlainCells(s);
        const Verdict best = *BestOf(cells);
        const int left = plies - ply;
        if (!(best == (s.SideToMove == puzzleSide ? Win(left) : Loss(left))))
            return move + " comes where the value is not the one the puzzle promises";
        const int lowestBest = int(std::find(cells.begin(), cells.end(), best) - cells.begin());
        const int cell = puzzle.solution[size_t(ply)];
        if (cell != lowestBest) return move + " is not the lowest best cell";
        if (s.SideToMove == puzzleSide) {
            for (int other = 0; other < CellCount; ++other) {
                if (!cells[size_t(other)]) continue;
                const PuzzleMove judged = JudgePuzzleMove(s, other);
                const bool keeps = *cells[size_t(other)] == best;
                const PuzzleMove::Result expected = !keeps      ? PuzzleMove::Result::Failed
                                                    : left == 1 ? PuzzleMove::Result::Solved
                                                                : PuzzleMove::Result::OnTrack;
                if (judged.result != expected || !(judged.played == *cells[size_t(other)]) ||
                    !(judged.needed == best) || judged.fastest != lowestBest)
                    return move + ": the judge errs on " + CellName(other);
            }
        } else if (PerfectMove(s) != cell) {
            return move + " is not the computer's defence";
        }
        if (PlayMove(s, cell) != (ply + 1 == plies)) return move + " wins or fails to win";
    }
    if (-s.SideToMove != puzzleSide) return text + ": the wrong side wins";
    return {};
}

// The description of the position a puzzle's game reaches, to tell puzzles apart.
std::string PositionOf(const Puzzle& puzzle) {
    const GameState s = SetUpPuzzle(puzzle, StartUpState());
    std::string text = std::to_string(s.NextCoin);
    for (int coin = 1; coin <= CoinCount; ++coin)
        text += ' ' + std::to_string(s.CoinPos[coin]);
    return text;
}

} // namespace

class TestPuzzle : public QObject {
    Q_OBJECT

private slots:
    void puzzlesAgreeWithThePlainSolver_data() { AddRuleSetRows(); }
    void puzzlesAgreeWithThePlainSolver();
    void listsHoldEveryPuzzleOfTheGame_data() { AddRuleSetRows(); }
    void listsHoldEveryPuzzleOfTheGame();
    void drawsFollowTheSeed();
    void setUpTakesThePuzzlesRules();
    void judgesTheMovesOfAPuzzle_data();
    void judgesTheMovesOfAPuzzle();
    void nextLengthOfARun_data();
    void nextLengthOfARun();
};

// Every length the rule set offers, over many seeds, three puzzles a draw.
void TestPuzzle::puzzlesAgreeWithThePlainSolver() {
    QFETCH(bool, ordered);
    const std::vector<int> lengths = PuzzleLengths(ordered);
    QCOMPARE(lengths.front(), 1);
    QCOMPARE(lengths.back(), LongestPuzzle(ordered));
    int fromStart = 0, fromEmpty = 0;
    for (const int plies : lengths) {
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SeededRandom random(seed * 1000 + uint64_t(plies));
            for (const Puzzle& puzzle : MakePuzzles(ordered, plies, 3, random)) {
                const std::string fault = PuzzleFault(puzzle, ordered, plies);
                QVERIFY2(fault.empty(), fault.c_str());
                (puzzle.game.start ? fromStart : fromEmpty) += 1;
            }
        }
    }
    QVERIFY(fromStart > 0 && fromEmpty > 0);
}

// A walk from the empty board through every position that play reaches without a win, with the
// library's solved cells, finds as many puzzles of each length as the lists hold.
void TestPuzzle::listsHoldEveryPuzzleOfTheGame() {
    QFETCH(bool, ordered);
    std::map<int, int> found; // by length
    std::vector<bool> reached(size_t(PositionCount), false);
    std::vector<int32_t> stack = {0};
    reached[0] = true;
    while (!stack.empty()) {
        GameState s = PositionAt(stack.back());
        s.OrderedCoins = ordered;
        stack.pop_back();
        const Cells cells = SolvedCells(s);
        const Verdict value = *BestOf(cells);
        if (value.outcome == Verdict::Outcome::Win &&
            std::count(cells.begin(), cells.end(), value) == 1)
            ++found[value.plies];
        const int32_t mover = s.SideToMove;
        ForEachMove(s, [&](int) {
            if (CheckWin(s, mover)) return;
            const int32_t child = PositionIndex(s);
            if (!reached[size_t(child)]) stack.push_back(child);
            reached[size_t(child)] = true;
        });
    }
    const int longest = found.rbegin()->first;
    QCOMPARE(LongestPuzzle(ordered), longest);
    std::vector<int> lengths;
    for (int plies = -1; plies <= longest + 2; ++plies) {
        QCOMPARE(PuzzleCount(ordered, plies), found.count(plies) ? found[plies] : 0);
        if (found.count(plies)) lengths.push_back(plies);
    }
    QCOMPARE(PuzzleLengths(ordered), lengths);
}

void TestPuzzle::drawsFollowTheSeed() {
    const auto texts = [](const std::vector<Puzzle>& puzzles) {
        std::vector<std::string> list;
        for (const Puzzle& puzzle : puzzles)
            list.push_back(TextOf(puzzle) + " /" + std::to_string(puzzle.solution.front()));
        return list;
    };
    SeededRandom a(7), b(7), c(8), d(7);
    const std::vector<std::string> first = texts(MakePuzzles(true, 9, 20, a));
    QCOMPARE(texts(MakePuzzles(true, 9, 20, b)), first);
    QVERIFY(texts(MakePuzzles(true, 9, 20, c)) != first);
    QCOMPARE(texts({MakePuzzle(true, 9, d)}).front(), first.front());
    QCOMPARE(int(std::set(first.begin(), first.end()).size()), 20);

    // The whole list of a length drawn at once holds each of its puzzles once, and single draws
    // over many seeds reach every one of them.
    for (const bool ordered : {false, true}) {
        const int plies = LongestPuzzle(ordered);
        const int count = PuzzleCount(ordered, plies);
        QVERIFY(count > 1 && count < 200);
        SeededRandom random(1);
        std::set<std::string> all;
        for (const Puzzle& puzzle : MakePuzzles(ordered, plies, count, random))
            all.insert(PositionOf(puzzle));
        QCOMPARE(int(all.size()), count);
        std::set<std::string> drawn;
        for (uint64_t seed = 0; seed < uint64_t(count) * 40; ++seed) {
            SeededRandom one(seed);
            drawn.insert(PositionOf(MakePuzzle(ordered, plies, one)));
        }
        QCOMPARE(drawn, all);
    }
}

void TestPuzzle::setUpTakesThePuzzlesRules() {
    GameState state = StartUpState();
    PlayMove(state, 4);
    SeededRandom random(3);
    const Puzzle puzzle = MakePuzzle(true, 7, random);
    const GameState set = SetUpPuzzle(puzzle, state);
    QVERIFY(set.OrderedCoins);
    QCOMPARE(set.MoveNo, int32_t(puzzle.game.moves.size()) + 1);
    QCOMPARE(set.LineEnd, set.MoveNo);
}

void TestPuzzle::judgesTheMovesOfAPuzzle_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<PuzzleMove::Result>("result");
    QTest::addColumn<Verdict>("played");
    QTest::addColumn<Verdict>("needed");
    QTest::addColumn<QString>("fastest");
    // Red to move wins in 5 with c1 alone; Red's coins end on c1, b2 and a3.
    const QString puzzle = "morvanel/1 free moves c2 b3 b2 c3 a3 a1 a2";
    QTest::newRow("the one fastest cell goes on")
        << puzzle << "c1" << PuzzleMove::Result::OnTrack << Win(5) << Win(5) << "c1";
    QTest::newRow("a slower win fails")
        << puzzle << "b1" << PuzzleMove::Result::Failed << Win(7) << Win(5) << "c1";
    QTest::newRow("a move that lets the win go fails")
        << puzzle << "c2" << PuzzleMove::Result::Failed << Draw << Win(5) << "c1";
    QTest::newRow("after the defence, the next fastest cell goes on")
        << puzzle + " c1 b1"
        << "b2" << PuzzleMove::Result::OnTrack << Win(3) << Win(3) << "b2";
    QTest::newRow("after the defence, a slower win fails")
        << puzzle + " c1 b1"
        << "b3" << PuzzleMove::Result::Failed << Win(15) << Win(3) << "b2";
    QTest::newRow("the winning move solves it")
        << puzzle + " c1 b1 b2 b3"
        << "a3" << PuzzleMove::Result::Solved << Win(1) << Win(1) << "a3";
    QTest::newRow("a losing move at the end fails")
        << puzzle + " c1 b1 b2 b3"
        << "c3" << PuzzleMove::Result::Failed << Loss(10) << Win(1) << "a3";
}

void TestPuzzle::judgesTheMovesOfAPuzzle() {
    QFETCH(QString, game);
    QFETCH(QString, cell);
    QFETCH(PuzzleMove::Result, result);
    QFETCH(Verdict, played);
    QFETCH(Verdict, needed);
    QFETCH(QString, fastest);
    std::string why;
    const std::optional<GameState> s = GameFromText(game.toStdString(), StartUpState(), why);
    QVERIFY2(s, why.c_str());
    const PuzzleMove move = JudgePuzzleMove(*s, CellFromName(cell.toStdString()));
    QCOMPARE(move.result, result);
    QCOMPARE(move.played, played);
    QCOMPARE(move.needed, needed);
    QCOMPARE(QString::fromStdString(CellName(move.fastest)), fastest);
}

void TestPuzzle::nextLengthOfARun_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("plies");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("next");
    QTest::newRow("a solved puzzle is followed by one 2 plies longer") << false << 3 << true << 5;
    QTest::newRow("the longest stays the longest") << false << 17 << true << 17;
    QTest::newRow("a failed puzzle is followed by one 2 plies shorter") << true << 9 << false << 7;
    QTest::newRow("1 stays 1") << true << 1 << false << 1;
    QTest::newRow("a length without puzzles is passed over on the way up")
        << true << 41 << true << 45;
    QTest::newRow("and on the way down") << true << 45 << false << 41;
    QTest::newRow("a length of the other rule set, solved") << false << 45 << true << 17;
    QTest::newRow("a length of the other rule set, failed") << false << 45 << false << 17;
}

void TestPuzzle::nextLengthOfARun() {
    QFETCH(bool, ordered);
    QFETCH(int, plies);
    QFETCH(bool, solved);
    QFETCH(int, next);
    QCOMPARE(NextPuzzleLength(ordered, plies, solved), next);
    QVERIFY(PuzzleCount(ordered, next) > 0);
    if (next - plies > 2 && next > plies)
        for (int skipped = plies + 2; skipped < next; skipped += 2)
            QCOMPARE(PuzzleCount(ordered, skipped), 0);
}

QTEST_APPLESS_MAIN(TestPuzzle)
#include "test_puzzle.moc"
