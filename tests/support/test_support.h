#pragma once

#include "engine/analysis.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "game/random_source.h"
#include "game/random_start.h"
#include "session/words.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvanel {

// What an analysis reports, kept: the node count after each pass, and the lines that the
// game's log shows of it, given the lines it held before: with "Display Log" off the progress
// line alone ("13/9"), with it on an empty line after any earlier text, then one trace line per
// searched cell.
class ReportedAnalysis final : public AnalysisObserver {
public:
    explicit ReportedAnalysis(bool showLog = false, std::vector<std::string> before = {})
        : lines(std::move(before)), showLog_(showLog) {
        if (showLog_ && !lines.empty()) lines.push_back("");
    }
    void CellReached(int pass, int k) override {
        if (!showLog_) lines = {std::to_string(pass) + "/" + std::to_string(k)};
    }
    void CellScored(int pass, int cell, int32_t score) override {
        if (showLog_) lines.push_back(TraceLine(pass, cell, score));
    }
    void PassFinished(int, int32_t nodeCount) override { passes.push_back(nodeCount); }

    std::vector<int32_t> passes;
    std::vector<std::string> lines;

private:
    bool showLog_;
};

// Hands out fixed draws in order and remembers the bound of every request.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int Below(int n) override {
        bounds.push_back(n);
        if (next_ >= draws_.size()) throw std::runtime_error("scripted draws used up");
        const int r = draws_[next_++];
        if (r < 0 || r >= n) throw std::runtime_error("scripted draw out of range");
        return r;
    }
    size_t used() const { return next_; }
    std::vector<int> bounds;

private:
    std::vector<int> draws_;
    size_t next_ = 0;
};

// A new game with the given cells (by name) played in turn from the empty board.
inline GameState PlayedGame(std::initializer_list<const char*> cells, bool ordered = false) {
    GameState state = StartUpState();
    state.OrderedCoins = ordered;
    for (const char* name : cells) {
        const int cell = CellFromName(name);
        if (cell < 0 || BoardAt(state, cell) != 0 || state.GameOver)
            throw std::runtime_error(std::string("bad move in fixture: ") + name);
        PlayMove(state, cell);
    }
    return state;
}

// A start position with coins 1 to 6 on the given cells, coin 1 to play.
inline GameState StartPosition(const std::vector<int>& cells, bool ordered = false) {
    GameState state = StartUpState();
    state.OrderedCoins = ordered;
    for (int coin = 1; coin <= CoinCount; ++coin) {
        BoardAt(state, cells[size_t(coin - 1)]) = CoinOwner(coin);
        state.CoinPos[coin] = cells[size_t(coin - 1)];
    }
    return state;
}

// The first empty cell, in cell order, where the coin to play would not end the game; -1 when
// every move wins.
inline int QuietCell(const GameState& s) {
    for (int cell = 0; cell < CellCount; ++cell) {
        if (BoardAt(s, cell) != 0) continue;
        GameState trial = s;
        if (!PlayMove(trial, cell)) return cell;
    }
    return -1;
}

// Plays up to `count` moves onto random empty cells; stops early when one wins.
inline void PlayRandomMoves(GameState& s, RandomSource& random, int count) {
    for (int m = 0; m < count && !s.GameOver; ++m) {
        int cell;
        do {
            cell = random.Below(CellCount);
        } while (BoardAt(s, cell) != 0);
        PlayMove(s, cell);
    }
}

// The invariants that hold between any two events of a game.
inline std::string InvariantFault(const GameState& s) {
    if (s.NextCoin < 1 || s.NextCoin > CoinCount) return "NextCoin out of range";
    if (s.SideToMove != CoinOwner(s.NextCoin)) return "SideToMove does not own NextCoin";
    int onBoard = 0;
    std::array<int, CellCount> coinAt{};
    for (int coin = 1; coin <= CoinCount; ++coin) {
        const int cell = s.CoinPos[coin];
        if (cell == -1) continue;
        if (cell < 0 || cell >= CellCount) return "CoinPos out of range";
        if (coinAt[cell] != 0) return "two coins share a cell";
        coinAt[cell] = coin;
        if (coin != ++onBoard) return "the coins on the board are not 1 to n";
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        const int32_t expected = coinAt[cell] ? CoinOwner(coinAt[cell]) : 0;
        if (BoardAt(s, cell) != expected) return "Board and CoinPos disagree";
    }
    if (s.MoveNo < 1 || s.MoveNo > s.LineEnd) return "MoveNo outside 1..LineEnd";
    if (s.GameOver && s.MoveNo != s.LineEnd) return "GameOver inside the line";
    return {};
}

// A position to analyse, and whether the analysis is the computer's move.
struct AnalysisCase {
    GameState state;
    int32_t level = DefaultLevel(false);
    bool bestMove = false;
    bool showLog = false;
    bool play = false;
};

// A position from a random game: from the empty board or a random start, a random number of
// random moves, none of which ended the game; random rules, level (1..maxLevel) and options.
inline AnalysisCase RandomAnalysisCase(RandomSource& random, int maxLevel) {
    for (;;) {
        AnalysisCase c;
        GameState& s = c.state;
        s = StartUpState();
        s.OrderedCoins = random.Below(2);
        if (random.Below(2)) PlaceRandomStart(s, random);
        PlayRandomMoves(s, random, random.Below(25));
        if (s.GameOver) continue;
        // Now and then the rules are switched mid-game, which can leave a line of the other
        // rule set standing on the board.
        if (random.Below(4) == 0) s.OrderedCoins = !s.OrderedCoins;
        c.level = 1 + random.Below(maxLevel);
        c.bestMove = random.Below(2);
        c.showLog = random.Below(2);
        c.play = random.Below(2);
        return c;
    }
}

// A case as a failure message names it: "case 7: coins a3 b2 - - - -, next coin 3, ...".
inline std::string Describe(const AnalysisCase& c, int index) {
    std::string text = "case " + std::to_string(index) + ": coins";
    for (int coin = 1; coin <= CoinCount; ++coin) {
        text += ' ';
        text += c.state.CoinPos[coin] < 0 ? std::string("-") : CellName(c.state.CoinPos[coin]);
    }
    text += ", next coin " + std::to_string(c.state.NextCoin);
    text += c.state.OrderedCoins ? ", ordered" : ", free";
    text += ", level " + std::to_string(c.level);
    text += c.play ? ", play" : ", analysis";
    return text;
}

} // namespace morvanel
