#include "command_line.h"

#include "game/moves.h"
#include "game/win.h"

#include <charconv>
#include <sstream>

const char* const CliUsage =
    "usage: morvanel-cli analyse [--ordered] [--level N] [--play] [--best] [--log]\n"
    "                            [--start \"C1 C2 C3 C4 C5 C6\"] [--moves \"CELL CELL ...\"]\n"
    "                            [--seed S]\n"
    "       morvanel-cli bench\n"
    "       morvanel-cli --help | --version\n"
    "\n"
    "Analyses one position of Morvanel with the game's own engine.\n"
    "  --ordered      the Ordered Coins rules (only 1-3-5 or 2-4-6 in order win)\n"
    "  --level N      the number of deepening passes, 1 to 20 (default 13, 17 with --ordered)\n"
    "  --play         the computer's analysis and move choice instead of the full analysis\n"
    "  --best         choose only among the best-scored cells (with --play)\n"
    "  --log          print the analysis trace lines and the move line, as the game's log\n"
    "  --start CELLS  the cells of coins 1 to 6 of a random start (coin 1 to play next)\n"
    "  --moves CELLS  moves played from there, each the target of the next coin in turn\n"
    "  --seed S       fixes the random pick of --play\n"
    "Cells are named a3 a2 a1 (left column, top to bottom) to c3 c2 c1.\n";

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

template <typename Number> bool ParseWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

const char* SideName(int32_t side) {
    return side == Blue ? "Blue" : "Red";
}

// Input echoed in a message, quoted, with control and non-ASCII bytes written as \xNN so that
// the message stays on one line of plain text.
std::string Quoted(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

} // namespace

std::optional<CliRequest> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error) {
    CliRequest request;
    if (args.empty()) {
        error = "missing command (analyse, bench, --help or --version)";
        return std::nullopt;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        request.command = CliRequest::Command::Help;
    } else if (command == "--version") {
        request.command = CliRequest::Command::Version;
    } else if (command == "bench") {
        request.command = CliRequest::Command::Bench;
    } else if (command == "analyse") {
        request.command = CliRequest::Command::Analyse;
    } else {
        error = "unknown command " + Quoted(command);
        return std::nullopt;
    }
    if (request.command != CliRequest::Command::Analyse) {
        if (args.size() > 1) {
            error = "unexpected argument " + Quoted(args[1]) + " after " + command;
            return std::nullopt;
        }
        return request;
    }

    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "missing value after " + option;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (option == "--ordered") {
            request.ordered = true;
        } else if (option == "--play") {
            request.play = true;
        } else if (option == "--best") {
            request.best = true;
        } else if (option == "--log") {
            request.log = true;
        } else if (option == "--level") {
            if (!value(text)) return std::nullopt;
            int level = 0;
            if (!ParseWhole(text, level) || level < MinLevel || level > MaxLevel) {
                error = "level " + Quoted(text) + " is not a whole number from 1 to 20";
                return std::nullopt;
            }
            request.level = level;
        } else if (option == "--seed") {
            if (!value(text)) return std::nullopt;
            uint64_t seed = 0;
            if (!ParseWhole(text, seed)) {
                error = "seed " + Quoted(text) +
                        " is not a whole number from 0 to 18446744073709551615";
                return std::nullopt;
            }
            request.seed = seed;
        } else if (option == "--start") {
            if (!value(text)) return std::nullopt;
            request.start = text;
        } else if (option == "--moves") {
            if (!value(text)) return std::nullopt;
            request.moves = text;
        } else {
            error = "unknown option " + Quoted(option);
            return std::nullopt;
        }
    }
    return request;
}

std::optional<GameState> BuildPosition(const CliRequest& request, std::string& error) {
    GameState state = StartUpState();
    state.OrderedCoins = request.ordered;

    if (request.start) {
        const auto cells = Words(*request.start);
        if (cells.size() != CoinCount) {
            error =
                "--start needs the six cells of coins 1 to 6, got " + std::to_string(cells.size());
            return std::nullopt;
        }
        for (int coin = 1; coin <= CoinCount; ++coin) {
            const std::string& name = cells[size_t(coin - 1)];
            const int cell = CellFromName(name);
            if (cell < 0) {
                error = "unknown cell " + Quoted(name) + " in --start";
                return std::nullopt;
            }
            if (BoardAt(state, cell) != 0) {
                error = "cell " + name + " is given twice in --start";
                return std::nullopt;
            }
            BoardAt(state, cell) = CoinOwner(coin);
            state.CoinPos[coin] = cell;
        }
        for (const int32_t side : {Blue, Red}) {
            if (CheckWin(state, side)) {
                error = std::string("--start is already won by ") + SideName(side);
                return std::nullopt;
            }
        }
    }

    if (request.moves) {
        int number = 0;
        for (const std::string& name : Words(*request.moves)) {
            ++number;
            const int cell = CellFromName(name);
            if (cell < 0) {
                error = "unknown cell " + Quoted(name) + " in --moves";
                return std::nullopt;
            }
            if (state.GameOver) {
                error = "move " + std::to_string(number) + " (" + name +
                        ") comes after the game was won";
                return std::nullopt;
            }
            if (BoardAt(state, cell) != 0) {
                error =
                    "move " + std::to_string(number) + " (" + name + ") goes to an occupied cell";
                return std::nullopt;
            }
            PlayMove(state, cell);
        }
    }
    if (state.GameOver) {
        error = std::string("the game is already won by ") + SideName(-state.SideToMove) +
                "; there is nothing to analyse";
        return std::nullopt;
    }
    return state;
}
