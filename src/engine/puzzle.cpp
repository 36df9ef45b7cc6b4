// The puzzles of a rule set are listed once, the first time they are asked for:
//
// - A breadth-first walk from the empty board through the positions in play gives every
//   reachable position its distance in moves. A six-coin position lies at least six moves away,
//   and every game to it passes a start (all six coins down, coin 1 to play) at move 6, so going
//   back one move nearer at a time from it ends at its nearest start.
// - Each reachable position in play that wins at ply N with exactly one cell that wins at ply N
//   goes into the list of length N, in the order in which the walk meets it, so that a seeded
//   draw always finds the same puzzle.
//
// A puzzle is then one draw from a list, the walk back to the start, and its solved line.

#include "puzzle.h"

#include "position_index.h"
#include "study.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <deque>
#include <string>
#include <unordered_map>

namespace morvanel {

namespace {

constexpr uint8_t Unreached = 255;
constexpr uint32_t AllCells = (1u << CellCount) - 1;

// The moves of a game before all six coins are down.
constexpr uint8_t PlacingMoves = CoinCount;

// The puzzles of one rule set and the distances that lead to them.
class PuzzleBook {
public:
    explicit PuzzleBook(bool ordered);

    // The positions that win in `plies` with one fastest cell; empty for a length without any.
    const std::vector<int32_t>& Positions(int plies) const {
        static const std::vector<int32_t> none;
        const size_t at = size_t(plies - 1) / 2;
        return plies >= 1 && plies % 2 == 1 && at < byLength_.size() ? byLength_[at] : none;
    }

    int Longest() const { return int(byLength_.size()) * 2 - 1; }

    Puzzle PuzzleAt(int32_t index, int plies) const;

private:
    // Calls `visit(cell, child)` for each move of the position: the empty cell that the coin to
    // move goes to and the number of the position it leads to.
    template <typename Visit> void ForEachChild(int32_t index, Visit visit) const;

    // Writes the coins' cells of a position to cells[1..6], -1 for a coin not on the board, and
    // returns its coin to move.
    int CellsOf(int32_t index, int* cells) const;

    // The game from the empty board or from the nearest start to a reachable position.
    GameDescription GameTo(int32_t index) const;

    bool ordered_;
    const SolutionTable& table_;
    const ArrangementCache cache_;
    std::vector<uint8_t> distance_;              // by position: moves from the empty board
    std::vector<std::vector<int32_t>> byLength_; // [(plies - 1) / 2]
};

int PuzzleBook::CellsOf(int32_t index, int* cells) const {
    std::fill(cells, cells + CoinCount + 1, -1);
    if (index < FullStart) {
        const int k = PlacedCoins(index);
        ArrangementCells(index - PlacementStart[k], k, cells);
        return k + 1;
    }
    const int32_t offset = index - FullStart;
    cache_.Cells(offset / CoinCount, cells);
    return offset % CoinCount + 1;
}

template <typename Visit> void PuzzleBook::ForEachChild(int32_t index, Visit visit) const {
    int cells[CoinCount + 1];
    const int next = CellsOf(index, cells);
    uint32_t used = 0;
    for (int coin = 1; coin <= CoinCount; ++coin)
        if (cells[coin] != -1) used |= 1u << cells[coin];
    const int from = cells[next];
    for (uint32_t rest = AllCells & ~used; rest; rest &= rest - 1) {
        cells[next] = std::countr_zero(rest);
        int32_t child;
        if (from == -1 && next < CoinCount)
            child = PlacementStart[next] + ArrangementNumber(cells, next);
        else
            child = FullStart + cache_.Number(cells) * CoinCount + (NextInCycle(next) - 1);
        visit(cells[next], child);
    }
}

PuzzleBook::PuzzleBook(bool ordered)
    : ordered_(ordered), table_(Solution(ordered)), distance_(size_t(PositionCount), Unreached) {
    std::vector<int32_t> queue = {0};
    queue.reserve(size_t(PositionCount));
    distance_[0] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        const int32_t index = queue[head];
        if (table_.IsOver(index)) continue;
        const uint8_t further = uint8_t(distance_[size_t(index)] + 1);
        assert(further < Unreached);
        const Verdict value = table_.ValueAt(index);
        const bool wins = value.outcome == Verdict::Outcome::Win;
        const Verdict childLoses{Verdict::Outcome::Loss, value.plies - 1};
        int fastest = 0; // the cells that win at value.plies
        ForEachChild(index, [&](int, int32_t child) {
            if (distance_[size_t(child)] == Unreached) {
                distance_[size_t(child)] = further;
                queue.push_back(child);
            }
            if (wins &&
                (table_.IsOver(child) ? value.plies == 1 : table_.ValueAt(child) == childLoses))
                ++fastest;
        });
        assert(!wins || fastest >= 1);
        if (!wins || fastest != 1) continue;
        const size_t at = size_t(value.plies - 1) / 2;
        if (byLength_.size() <= at) byLength_.resize(at + 1);
        byLength_[at].push_back(index);
    }
}

GameDescription PuzzleBook::GameTo(int32_t index) const {
    assert(distance_[size_t(index)] != Unreached);
    GameDescription game;
    game.ordered = ordered_;
    int cells[CoinCount + 1];
    int next = CellsOf(index, cells);
    if (index < FullStart) {
        for (int coin = 1; coin < next; ++coin)
            game.moves.push_back(CellName(cells[coin]));
        return game;
    }
    // Back one move at a time to a predecessor one move nearer, the lowest cell first.
    std::deque<std::string> moves;
    for (uint8_t distance = distance_[size_t(index)]; distance > PlacingMoves; --distance) {
        const int mover = PreviousInCycle(next);
        const int to = cells[mover];
        uint32_t used = 0;
        for (int coin = 1; coin <= CoinCount; ++coin)
            used |= 1u << cells[coin];
        bool found = false;
        for (uint32_t rest = AllCells & ~used; rest && !found; rest &= rest - 1) {
            cells[mover] = std::countr_zero(rest);
            const int32_t before = FullStart + cache_.Number(cells) * CoinCount + (mover - 1);
            found = distance_[size_t(before)] == distance - 1 && !table_.IsOver(before);
        }
        assert(found);
        moves.push_front(CellName(to));
        next = mover;
    }
    assert(next == 1);
    game.start.emplace();
    for (int coin = 1; coin <= CoinCount; ++coin)
        game.start->push_back(CellName(cells[coin]));
    game.moves.assign(moves.begin(), moves.end());
    return game;
}

Puzzle PuzzleBook::PuzzleAt(int32_t index, int plies) const {
    Puzzle puzzle;
    puzzle.game = GameTo(index);
    puzzle.plies = plies;
    GameState state = PositionAt(index);
    state.OrderedCoins = ordered_;
    const PerfectLine line = BestLine(state);
    assert((line.result == Verdict{Verdict::Outcome::Win, plies}));
    puzzle.solution = line.cells;
    return puzzle;
}

const PuzzleBook& Book(bool ordered) {
    if (ordered) {
        static const PuzzleBook orderedBook(true);
        return orderedBook;
    }
    static const PuzzleBook freeBook(false);
    return freeBook;
}

} // namespace

std::vector<int> PuzzleLengths(bool ordered) {
    std::vector<int> lengths;
    for (int plies = 1; plies <= LongestPuzzle(ordered); plies += 2)
        if (PuzzleCount(ordered, plies) > 0) lengths.push_back(plies);
    return lengths;
}

int LongestPuzzle(bool ordered) {
    return Book(ordered).Longest();
}

int NextPuzzleLength(bool ordered, int plies, bool solved) {
    const std::vector<int> lengths = PuzzleLengths(ordered);
    if (solved) {
        const auto longer = std::upper_bound(lengths.begin(), lengths.end(), plies);
        return longer == lengths.end() ? lengths.back() : *longer;
    }
    const auto shorter = std::lower_bound(lengths.begin(), lengths.end(), plies);
    return shorter == lengths.begin() ? lengths.front() : *(shorter - 1);
}

int PuzzleCount(bool ordered, int plies) {
    return int(Book(ordered).Positions(plies).size());
}

std::vector<Puzzle> MakePuzzles(bool ordered, int plies, int count, RandomSource& random) {
    const PuzzleBook& book = Book(ordered);
    const std::vector<int32_t>& positions = book.Positions(plies);
    const int total = int(positions.size());
    assert(count >= 1 && count <= total);
    // The first `count` steps of a shuffle of the list's places; only the places that a step has
    // swapped are kept, each with the place it now holds.
    std::unordered_map<int, int> swapped;
    const auto placeAt = [&swapped](int i) {
        const auto found = swapped.find(i);
        return found == swapped.end() ? i : found->second;
    };
    std::vector<Puzzle> puzzles;
    puzzles.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int j = i + random.Below(total - i);
        const int picked = placeAt(j);
        const int displaced = placeAt(i);
        swapped[j] = displaced;
        puzzles.push_back(book.PuzzleAt(positions[size_t(picked)], plies));
    }
    return puzzles;
}

Puzzle MakePuzzle(bool ordered, int plies, RandomSource& random) {
    return MakePuzzles(ordered, plies, 1, random).front();
}

GameState SetUpPuzzle(const Puzzle& puzzle, const GameState& state) {
    GameTextFault fault;
    const std::optional<GameState> game = BuildGame(puzzle.game, state, fault);
    assert(game && !game->GameOver);
    return *game;
}

PuzzleMove JudgePuzzleMove(const GameState& state, int cell) {
    const auto cells = SolvedCells(state);
    assert(cell >= 0 && cell < CellCount && cells[size_t(cell)]);
    PuzzleMove move;
    move.fastest = PerfectMove(state);
    move.needed = *cells[size_t(move.fastest)];
    assert(move.needed.outcome == Verdict::Outcome::Win);
    move.played = *cells[size_t(cell)];
    if (move.played == move.needed)
        move.result =
            move.needed.plies == 1 ? PuzzleMove::Result::Solved : PuzzleMove::Result::OnTrack;
    return move;
}

} // namespace morvanel
