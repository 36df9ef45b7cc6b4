/*
 * Turns a game into one line of text and back, with a GameDescription as the halfway form. Reading
 * splits the text into lower-case words, sorts them into parts without judging the cells, then
 * replays the moves on a new game, which is where illegal ones are found. Writing recovers the
 * record's first position, describes the game from there and replays that description before
 * giving out any text. Failures come back as an empty optional with the reason in `fault`.
 */
#include "game_text.h"

#include "moves.h"
#include "record.h"
#include "win.h"

#include <algorithm>
#include <cassert>
#include <charconv>

namespace morvanel {

namespace {

const char* const Version = "morvanel/1";

// The parts of a game's text in the order they must come; each opens with its word.
enum class Part { None, Start, Moves, At };

Part PartNamed(const std::string& word) {
    if (word == "start") return Part::Start;
    if (word == "moves") return Part::Moves;
    if (word == "at") return Part::At;
    return Part::None;
}

// The words of a text in lower case, split at ASCII white space.
std::vector<std::string> LowerCaseWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise never be pushed.
    for (const char c : text + ' ') {
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
    }
    return words;
}

// The description of the record and the position shown, read off the state.
GameDescription DescribeGame(const GameState& state) {
    assert(state.LineEnd <= HistorySize + 1);
    GameDescription game;
    game.ordered = state.OrderedCoins;
    const GameState first = RecordStart(state);
    // RecordStart leaves either all six coins on the board or none, so coin 1 answers for the
    // rest; an empty board is left out.
    if (first.CoinPos[1] != -1) {
        game.start.emplace();
        for (int coin = 1; coin <= CoinCount; ++coin)
            game.start->push_back(CellName(first.CoinPos[coin]));
    }
    for (int32_t moveNo = 1; moveNo < state.LineEnd; ++moveNo)
        game.moves.push_back(CellName(state.History[moveNo].To));
    // The end of the line is the default and needs no number: after three moves LineEnd is 4, so
    // only 1 to 3 are written.
    if (state.MoveNo != state.LineEnd) game.at = state.MoveNo;
    return game;
}

// The canonical text of a description.
std::string TextOf(const GameDescription& game) {
    std::string text = std::string(Version) + (game.ordered ? " ordered" : " free");
    const auto addCells = [&text](const char* part, const std::vector<std::string>& cells) {
        text += part;
        for (const std::string& cell : cells)
            text += ' ' + cell;
    };
    // Parts go out in the order ReadGameText demands, empty ones omitted: two moves, shown after
    // the first, give "morvanel/1 free moves b2 a1 at 2".
    if (game.start) addCells(" start", *game.start);
    if (!game.moves.empty()) addCells(" moves", game.moves);
    if (game.at) text += " at " + std::to_string(*game.at);
    return text;
}

// A fault of `kind` naming what it names.
GameTextFault Fault(GameTextFault::Kind kind, std::string word = {}, int32_t number = 0,
                    int32_t limit = 0) {
    GameTextFault fault;
    fault.kind = kind;
    fault.word = std::move(word);
    fault.number = number;
    fault.limit = limit;
    return fault;
}

} // namespace

GameState RecordStart(const GameState& state) {
    GameState first = state;
    const int32_t recorded = std::min(state.LineEnd - 1, HistorySize);
    for (auto& column : first.Board)
        column.fill(0);
    // The record starts with coin 1 to play, so its move k is coin k's first move.
    for (int coin = 1; coin <= CoinCount; ++coin) {
        // A coin that has moved started where its first move left from, -1 if off the board; any
        // other still stands where it started. With LineEnd 4, coins 1 to 3 come from History and
        // 4 to 6 from CoinPos.
        const int cell = coin <= recorded ? state.History[coin].From : state.CoinPos[coin];
        first.CoinPos[coin] = cell;
        if (cell != -1) BoardAt(first, cell) = CoinOwner(coin);
    }
    assert(std::count(first.CoinPos.begin() + 1, first.CoinPos.end(), -1) % CoinCount == 0);
    first.NextCoin = 1;
    first.SideToMove = Blue;
    first.MoveNo = 1;
    first.GameOver = false;
    return first;
}

std::optional<std::string> GameText(const GameState& state, GameTextFault& fault) {
    using Kind = GameTextFault::Kind;
    // LineEnd 1001 still means 1000 moves, all held in History; beyond that, reading the moves
    // would run past the array.
    if (state.LineEnd > HistorySize + 1) {
        fault = Fault(Kind::RecordTooLong, {}, 0, HistorySize);
        return std::nullopt;
    }
    const GameDescription game = DescribeGame(state);
    // The built state is thrown away, as only the replay's success counts. It can fail when the
    // rules were switched after play, for instance where a move now follows a win.
    if (!BuildGame(game, state, fault)) {
        fault.underSelectedRules = true;
        return std::nullopt;
    }
    return TextOf(game);
}

std::optional<GameDescription> ReadGameText(const std::string& text, GameTextFault& fault) {
    using Kind = GameTextFault::Kind;
    const std::vector<std::string> words = LowerCaseWords(text);
    if (words.empty()) {
        fault = Fault(Kind::EmptyText);
        return std::nullopt;
    }
    if (words[0] != Version) {
        fault = Fault(words[0].starts_with("morvanel/") ? Kind::WrongVersion : Kind::NoVersion);
        return std::nullopt;
    }
    if (words.size() < 2 || (words[1] != "free" && words[1] != "ordered")) {
        fault = Fault(Kind::NoRuleSet);
        return std::nullopt;
    }

    GameDescription game;
    game.ordered = words[1] == "ordered";
    Part reached = Part::None;
    for (size_t i = 2; i < words.size();) {
        const std::string& word = words[i++];
        const Part part = PartNamed(word);
        if (part == Part::None) {
            fault = Fault(Kind::UnknownWord, word);
            return std::nullopt;
        }
        // Parts compare by their enum order, so this refuses a repeated part as well as a late
        // one: "start" after "moves" is 1 <= 2.
        if (part <= reached) {
            fault = Fault(Kind::OutOfPlace, word);
            return std::nullopt;
        }
        reached = part;
        if (part == Part::At) {
            if (i == words.size()) {
                fault = Fault(Kind::AtWithoutNumber);
                return std::nullopt;
            }
            const std::string& number = words[i++];
            int32_t moveNo = 0;
            const char* end = number.data() + number.size();
            const auto read = std::from_chars(number.data(), end, moveNo);
            // Both tests are needed: ec catches a number too large for int32_t, ptr catches
            // trailing characters as in "12x". A negative number passes here and is refused by
            // BuildGame.
            if (read.ec != std::errc() || read.ptr != end) {
                fault = Fault(Kind::NotAMoveNumber, number);
                return std::nullopt;
            }
            game.at = moveNo;
            continue;
        }
        // emplace marks the start as given even when no cells follow, so BuildGame reports a wrong
        // count instead of assuming an empty board.
        std::vector<std::string>& cells = part == Part::Start ? game.start.emplace() : game.moves;
        while (i < words.size() && PartNamed(words[i]) == Part::None)
            cells.push_back(words[i++]);
    }
    return game;
}

std::optional<GameState> BuildGame(const GameDescription& game, GameState state,
                                   GameTextFault& fault) {
    using Kind = GameTextFault::Kind;
    // `state` is a copy, so a fault half-way leaves the caller's game as it was.
    state.OrderedCoins = game.ordered;
    NewGame(state);

    if (game.start) {
        if (game.start->size() != CoinCount) {
            fault = Fault(Kind::StartNotSix);
            return std::nullopt;
        }
        for (int coin = 1; coin <= CoinCount; ++coin) {
            const std::string& name = (*game.start)[size_t(coin - 1)];
            const int cell = CellFromName(name);
            if (cell < 0) {
                fault = Fault(Kind::StartNotACell, name);
                return std::nullopt;
            }
            if (BoardAt(state, cell) != 0) {
                fault = Fault(Kind::StartRepeatsCells);
                return std::nullopt;
            }
            BoardAt(state, cell) = CoinOwner(coin);
            state.CoinPos[coin] = cell;
        }
        // The coins were set down without play, so either side may already hold a figure.
        for (const int32_t side : {Blue, Red}) {
            if (CheckWin(state, side)) {
                fault = Fault(Kind::StartAlreadyWon);
                fault.side = side;
                return std::nullopt;
            }
        }
    }

    for (size_t m = 0; m < game.moves.size(); ++m) {
        const std::string& name = game.moves[m];
        const auto move = int32_t(m + 1);
        const int cell = CellFromName(name);
        if (cell < 0) {
            fault = Fault(Kind::MoveNotACell, name, move);
            return std::nullopt;
        }
        if (state.GameOver) {
            fault = Fault(Kind::MoveAfterWin, name, move);
            return std::nullopt;
        }
        // The moving coin still stands on the board here, so its own cell counts as occupied too.
        if (BoardAt(state, cell) != 0) {
            fault = Fault(Kind::MoveOnOccupied, name, move);
            return std::nullopt;
        }
        PlayMove(state, cell);
    }

    // MoveNo k is the position before move k, so 1 is the start and LineEnd the position already
    // reached, which needs no stepping back.
    if (game.at && *game.at != state.LineEnd) {
        if (*game.at < 1 || *game.at > state.LineEnd) {
            fault = Fault(Kind::AtOutside, {}, *game.at, state.LineEnd);
            return std::nullopt;
        }
        if (!CanStepBack(state)) {
            fault = Fault(Kind::AtTooLong, {}, 0, HistorySize);
            return std::nullopt;
        }
        while (state.MoveNo > *game.at)
            RecordBack(state, false);
    }
    return state;
}

std::optional<GameState> GameFromText(const std::string& text, const GameState& state,
                                      GameTextFault& fault) {
    const std::optional<GameDescription> game = ReadGameText(text, fault);
    if (!game) return std::nullopt;
    return BuildGame(*game, state, fault);
}

} // namespace morvanel
