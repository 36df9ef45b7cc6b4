/*
 * Turns the program's arguments into a CliRequest, and that request into a game position or a
 * puzzle set. ParseCommandLine runs ReadOptions twice: once up to the command word, then over that
 * command's own options, with getopt_long doing the splitting. The two passes share one request
 * and one fault string, which keeps the first fault found. BuildPosition and ReadPuzzleSet do the
 * checks that need the game rules or the puzzle lists, so they come after a successful parse.
 * Failures come back as an empty optional with the reason in `error`; nothing is printed here.
 */
#include "command_line.h"

#include "engine/puzzle.h"
#include "game/game_text.h"
#include "game/quoted.h"
#include "session/words.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace morvanel {

namespace {

const char* const GeneralHelp =
    "usage: morvanel-cli analyse [--ordered] [--level N] [--play] [--best] [--log]\n"
    "                            [--start \"C1 ... C6\"] [--moves \"CELL ...\"]\n"
    "                            [--game TEXT] [--seed S] [--threads N]\n"
    "       morvanel-cli solve [--ordered] [--start \"C1 ... C6\"]\n"
    "                          [--moves \"CELL ...\"] [--game TEXT] [--line]\n"
    "       morvanel-cli solve --summary [--ordered]\n"
    "       morvanel-cli review [--ordered] [--start \"C1 ... C6\"]\n"
    "                           [--moves \"CELL ...\"] [--game TEXT]\n"
    "       morvanel-cli puzzle [--ordered] [--win-in N] [--seed S] [--count K]\n"
    "       morvanel-cli bench [--threads N]\n"
    "       morvanel-cli -h | --help | -V | --version\n"
    "\n"
    "Analyses, solves or reviews one game of Morvanel with the game's own engine.\n"
    "  analyse (or analyze)  the computer's analysis of every cell, to a level\n"
    "  solve                 the perfect-play verdict of every cell\n"
    "  review                the moves of a game that perfect play would not make\n"
    "  puzzle                positions where only one cell wins fastest\n"
    "  bench                 the engine's benchmark\n"
    "'morvanel-cli COMMAND --help' tells more of a command.\n";

// The tail shared by the help of the three commands that take a position. It is a plain literal,
// so it is ready before the strings below are built from it at start-up.
const char* const PositionHelp =
    "  --ordered      the Ordered Coins rules (only 1-3-5 or 2-4-6 in order win)\n"
    "  --start CELLS  the cells of coins 1 to 6 of a random start (coin 1 to play)\n"
    "  --moves CELLS  moves played from there, each the target of the next coin\n"
    "  --game TEXT    the game as the window copies it, in place of the three\n"
    "                 above: 'morvanel/1 free moves a2 b2 c1 c2' or 'morvanel/1\n"
    "                 ordered start a3 b3 c3 a2 b2 c2 moves b1 c1 at 2', the rule\n"
    "                 set, the start if any, the moves, and with 'at N' the\n"
    "                 position where move N is next instead of the game's end\n"
    "Cells are named a3 a2 a1 (left column, top to bottom) to c3 c2 c1, in either\n"
    "case: B2 is b2. A value follows its option after a space or an equals sign:\n"
    "--level 5, --level=5.\n";

// A std::string because PositionHelp is joined on when the program starts; CliHelp hands out its
// c_str(), so it must stay unchanged while the program runs. The ranges and defaults are typed
// into the text and do not follow the constants that ReadOptions checks against: change both
// together.
const std::string AnalyseHelp =
    std::string("usage: morvanel-cli analyse [--ordered] [--level N] [--play] [--best] [--log]\n"
                "                            [--start \"C1 ... C6\"] [--moves \"CELL ...\"]\n"
                "                            [--game TEXT] [--seed S] [--threads N]\n"
                "\n"
                "Analyses one position with the game's engine: 'pass D nodes N' after each\n"
                "deepening pass, 'cell NAME score S' for the nine cells (-101 occupied, S > 0\n"
                "a win at ply 100 - S, S < 0 a loss at ply 100 + S, 0 undecided), 'nodes N'.\n"
                "  --level N      the number of deepening passes, 1 to 20 (default 13, 17 with\n"
                "                 ordered coins)\n"
                "  --play         the computer's analysis and move choice: also prints\n"
                "                 'candidates NAME ...' and 'move NAME'\n"
                "  --best         choose only among the best-scored cells (with --play)\n"
                "  --seed S       fixes the random pick (with --play)\n"
                "  --log          print the analysis trace lines and the move line as the\n"
                "                 game's log shows them\n"
                "  --threads N    search on N threads at once, 1 to 256 (default: one per\n"
                "                 processor); the output is the same for every N\n") +
    PositionHelp;

const std::string SolveHelp =
    std::string("usage: morvanel-cli solve [--ordered] [--start \"C1 ... C6\"]\n"
                "                          [--moves \"CELL ...\"] [--game TEXT] [--line]\n"
                "       morvanel-cli solve --summary [--ordered]\n"
                "\n"
                "The perfect-play verdict of one position: 'value V' for the side to move,\n"
                "then 'cell NAME V' for the nine cells; V is 'win N' (its figure completed\n"
                "at ply N, its own move being ply 1), 'loss N', 'draw', or 'occupied'.\n"
                "  --line         then the line that perfect play follows from there, as\n"
                "                 'line CELL CELL ...' (the lowest of the best cells at every\n"
                "                 ply; the first 12 moves of a draw) and 'result V'\n"
                "  --summary      the whole rule set instead: the positions that play from\n"
                "                 the empty board reaches, those ended, the wins, losses\n"
                "                 and draws among the rest, the longest win and loss\n") +
    PositionHelp;

const std::string ReviewHelp =
    std::string("usage: morvanel-cli review [--ordered] [--start \"C1 ... C6\"]\n"
                "                           [--moves \"CELL ...\"] [--game TEXT]\n"
                "\n"
                "Reviews the moves of a game, from its first position to the position shown,\n"
                "by the solved game: '7. Blue a2: win in 9 -> draw (mistake)' for each move\n"
                "worse than the mover's best cell (a mistake changes the outcome, an\n"
                "inaccuracy wins more slowly or loses sooner), then 'Blue: 1 mistake, 0\n"
                "inaccuracies' and Red's. A won game is reviewed too.\n") +
    PositionHelp;

// The defaults 5 and 1 repeat the initial values of PuzzleSet, and the lengths are written out by
// hand, whereas ReadPuzzleSet takes them from PuzzleLengths. A rule change that shifts the lengths
// needs this text edited too.
const char* const PuzzleHelp =
    "usage: morvanel-cli puzzle [--ordered] [--win-in N] [--seed S] [--count K]\n"
    "\n"
    "Makes puzzles from the solved game: positions reached in play where the side\n"
    "to move wins in exactly N plies and only one cell wins that fast. Three lines\n"
    "a puzzle: 'game TEXT', the game that leads there as the window copies it (from\n"
    "the empty board, or from a start of six coins); 'win-in N'; 'solution CELL ...',\n"
    "the N plies of the solved line (the fastest win at every move of the side to\n"
    "move, the longest defence at the other side's, the lowest cell on a tie).\n"
    "  --ordered      the Ordered Coins rules (only 1-3-5 or 2-4-6 in order win)\n"
    "  --win-in N     the length of the win, an odd number of plies (default 5):\n"
    "                 1 to 17 under the free rules, 1 to 47 but 43 under the\n"
    "                 ordered rules\n"
    "  --count K      how many different puzzles (default 1)\n"
    "  --seed S       fixes the draw; the same seed gives the same puzzles\n";

const char* const BenchHelp =
    "usage: morvanel-cli bench [--threads N]\n"
    "\n"
    "Analyses a fixed list of positions under both rule sets, first on one thread,\n"
    "then on N, and prints their total node count ('Nodes searched: N', the\n"
    "engine's signature), the speed on N threads and on one ('Nodes/second: R'),\n"
    "the speed-up, and the slowest of the computer's answers at level 20 to the\n"
    "opening moves; the time of each position, of solving the whole game, of the\n"
    "perfect-play marks after a move and of making a puzzle go to standard error.\n"
    "  --threads N    the threads of the second run, 1 to 256 (default: one per\n"
    "                 processor)\n";

// The most threads an analysis may be asked for.
constexpr int MaxThreads = 256;

// The words of a list of cells, split at white space: a word that names a cell in any case is
// written as the cell's name ("B2" is b2), any other as given, so that a refusal quotes it as
// it was written.
std::vector<std::string> CellWords(const std::string& text) {
    // Reading with >> skips runs of white space, so empty or blank text gives an empty list, not a
    // list with an empty word.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        std::string lower = word;
        // Only A to Z are changed, by arithmetic and not by the locale, so other bytes pass
        // through as they are.
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        // "B2" becomes "b2", while "D4" names no cell even in lower case and stays "D4" for the
        // error message.
        words.push_back(CellFromName(lower) >= 0 ? lower : word);
    }
    return words;
}

// True only if the whole text is one number that fits the type. from_chars skips no white space
// and takes no plus sign, nor a minus for an unsigned type; an overflow sets result.ec. "5x" stops
// before the end and fails, but has already put 5 into `value`, so callers must test the result
// before using the number.
template <typename Number> bool ParseWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Every option of every command; a command takes only some of them.
enum Option {
    // Starts above every character code, so that an id can't be mistaken for the 'h', 'V', '?' or
    // ':' that getopt_long also returns. OptionEnd must stay last: it sizes the array in
    // ReadOptions that is indexed by these ids.
    Ordered = 256,
    Level,
    Play,
    Best,
    Log,
    Start,
    Moves,
    Seed,
    Summary,
    Game,
    Line,
    WinIn,
    Count,
    Threads,
    OptionEnd,
};

// The null in the third field makes getopt_long return the fourth as its result. The all-null last
// entry marks the end for getopt_long, which is why loops over this table test the name before
// using it.
const option LongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"ordered", no_argument, nullptr, Ordered},
    {"level", required_argument, nullptr, Level},
    {"play", no_argument, nullptr, Play},
    {"best", no_argument, nullptr, Best},
    {"log", no_argument, nullptr, Log},
    {"start", required_argument, nullptr, Start},
    {"moves", required_argument, nullptr, Moves},
    {"seed", required_argument, nullptr, Seed},
    {"summary", no_argument, nullptr, Summary},
    {"game", required_argument, nullptr, Game},
    {"line", no_argument, nullptr, Line},
    {"win-in", required_argument, nullptr, WinIn},
    {"count", required_argument, nullptr, Count},
    {"threads", required_argument, nullptr, Threads},
    {nullptr, 0, nullptr, 0},
};

// Stop at the first argument that is not an option; report a missing value as ':'.
const char* const ShortOptions = "+:hV";

// Gives the full name for messages, even when the user typed an abbreviation, since only the id is
// known by then.
std::string OptionName(int id) {
    for (const option& o : LongOptions)
        if (o.name && o.val == id) return std::string("--") + o.name;
    return "?";
}

// Both spellings of the first command share one enum value, so messages say "analyse" even after
// "analyze".
const char* CommandName(CliRequest::Command command) {
    switch (command) {
    case CliRequest::Command::Analyse:
        return "analyse";
    case CliRequest::Command::Solve:
        return "solve";
    case CliRequest::Command::Review:
        return "review";
    case CliRequest::Command::Puzzle:
        return "puzzle";
    case CliRequest::Command::Bench:
        return "bench";
    default:
        return "morvanel-cli";
    }
}

// Decides which options belong to which command. OptionsOf filters by it, so a new option must be
// added here as well as to the table, or its command will refuse it as meaning nothing there.
bool Takes(CliRequest::Command command, int id) {
    const bool position = id == Ordered || id == Start || id == Moves || id == Game;
    switch (command) {
    case CliRequest::Command::Analyse:
        return position || id == Level || id == Play || id == Best || id == Log || id == Seed ||
               id == Threads;
    case CliRequest::Command::Solve:
        return position || id == Summary || id == Line;
    case CliRequest::Command::Review:
        return position;
    case CliRequest::Command::Puzzle:
        return id == Ordered || id == WinIn || id == Count || id == Seed;
    case CliRequest::Command::Bench:
        return id == Threads;
    default:
        return false;
    }
}

// The match is exact and in lower case: unlike options, commands can't be abbreviated.
std::optional<CliRequest::Command> CommandOf(const std::string& word) {
    if (word == "analyse" || word == "analyze") return CliRequest::Command::Analyse;
    if (word == "solve") return CliRequest::Command::Solve;
    if (word == "review") return CliRequest::Command::Review;
    if (word == "puzzle") return CliRequest::Command::Puzzle;
    if (word == "bench") return CliRequest::Command::Bench;
    return std::nullopt;
}

// The long options that a command's arguments may name or abbreviate: its own, --help and
// --version; before a command, every option.
std::vector<option> OptionsOf(CliRequest::Command command) {
    // The unnamed last entry is copied as well, so the result is a complete table for getopt_long.
    // Filtering is what lets "--l" mean --line for solve: in the full table it would also fit
    // --level and --log.
    std::vector<option> options;
    for (const option& o : LongOptions)
        if (!o.name || o.val == 'h' || o.val == 'V' || command == CliRequest::Command::None ||
            Takes(command, o.val))
            options.push_back(o);
    return options;
}

// The option outside `options` that a long option such as "--line" or "--count=3" names by its
// whole name, or nothing.
const option* OtherOption(const std::string& written, const std::vector<option>& options) {
    // Searching backwards from position 0 can only match there, so this tests for a leading "--".
    if (written.rfind("--", 0) != 0) return nullptr;
    // For "--count=3" the equals sign is at 7, giving 5 characters, "count". With no equals sign
    // npos - 2 is still huge, and substr stops at the end of the text.
    const std::string name = written.substr(2, written.find('=') - 2);
    // The name is compared whole, and the first match settles the answer: null if the command owns
    // the option, since the fault then lies elsewhere, such as in a value given to a flag. The
    // pointer returned is into the static table, so it outlives `options`.
    for (const option& o : LongOptions)
        if (o.name && name == o.name)
            return std::none_of(options.begin(), options.end(),
                                [&](const option& own) { return own.val == o.val; })
                       ? &o
                       : nullptr;
    return nullptr;
}

// What getopt_long could not take of a long option among `options`: one it does not know, the
// start of several, or a flag given a value.
std::string LongOptionFault(const std::string& written, const std::vector<option>& options) {
    // `written` must begin with "--", as the caller checks; the name is what lies between that and
    // the equals sign, if there is one.
    const size_t equals = written.find('=');
    const std::string name = written.substr(2, equals == std::string::npos ? equals : equals - 2);
    std::vector<const option*> starting;
    for (const option& o : options) {
        // An empty name, as in "--=3", would be the start of every option and be called ambiguous;
        // skipping it leads to "unknown option" instead.
        if (!o.name || name.empty() || std::string(o.name).rfind(name, 0) != 0) continue;
        // A whole name beats longer names that begin with it, so whatever was gathered before is
        // dropped.
        if (name == o.name) {
            starting = {&o};
            break;
        }
        starting.push_back(&o);
    }
    // Such as "--play=1": the name fits one option, but that option is a flag.
    if (starting.size() == 1 && equals != std::string::npos && starting[0]->has_arg == no_argument)
        return std::string("option --") + starting[0]->name + " takes no value";
    // For solve, "--s" fits --start and --summary, and the message ends in " (--start,
    // --summary)".
    if (starting.size() > 1) {
        std::string list;
        for (const option* o : starting)
            list += (list.empty() ? " (--" : ", --") + std::string(o->name);
        return "ambiguous option " + Quoted(written) + list + ")";
    }
    return "unknown option " + Quoted(written);
}

// Reads one command's options (or, for Command::None, the options before any command) from
// `argv`, whose first entry is the command's name: an abbreviation names one of the command's
// own options, an option of another command only by its whole name. Returns where the options
// end.
int ReadOptions(std::vector<char*>& argv, CliRequest& request, std::string& fault) {
    // Keeps the first fault and lets reading go on, so that a --help later in the same arguments
    // is still seen.
    const auto note = [&fault](const std::string& text) {
        if (fault.empty()) fault = text;
    };
    // Must live as long as the loop, since getopt_long reads this table at each call. Before a
    // command it holds every option, so "--level 5" takes its 5 along and the 5 is not read as the
    // command.
    const std::vector<option> options = OptionsOf(request.command);
    bool seen[OptionEnd] = {};
    // Stops getopt_long from printing its own messages; faults are reported through `fault`.
    opterr = 0;
    optind = 0; // start afresh, as getopt_long keeps its place between calls
    // The last entry of `argv` is the null pointer that ends it and is not an argument.
    const int argc = int(argv.size()) - 1;
    for (;;) {
        // The argument the next option comes from: getopt_long moves optind past a group of short
        // options only as it reads the group's last letter, and past a long option at once.
        const int at = std::max(optind, 1);
        const int id = getopt_long(argc, argv.data(), ShortOptions, options.data(), nullptr);
        // Also the result at the first word that is not an option, because of the '+' in
        // ShortOptions.
        if (id == -1) break;
        const std::string written = argv[size_t(at)];
        const option* other = id == '?' ? OtherOption(written, options) : nullptr;
        if (id == 'h') {
            request.help = true;
        } else if (id == 'V') {
            request.version = true;
        } else if (id == ':') {
            note("missing value after " + written);
        } else if (other) {
            // An option of another command: its value, if it takes one, goes with it.
            note(std::string("option --") + other->name + " means nothing for " +
                 CommandName(request.command));
            // The value in the next word is stepped over by hand, as getopt_long did not know the
            // option. In "solve --count 3 --help" the 3 would otherwise end the options and the
            // help request would be missed.
            if (other->has_arg == required_argument && written.find('=') == std::string::npos &&
                optind < argc)
                ++optind;
        } else if (id == '?') {
            // A long option that getopt_long refused, or a short one that is not -h or -V.
            note(written.rfind("--", 0) == 0 ? LongOptionFault(written, options)
                                             : "unknown option " + Quoted({'-', char(optopt)}));
        } else if (seen[id]) {
            // Ids are compared, not spellings, so "--lev 3 --level 4" counts as a repeat.
            note("option " + OptionName(id) + " is given more than once");
        } else if (request.command == CliRequest::Command::None) {
            note("option " + OptionName(id) + " comes before a command");
        } else {
            // Set before the value is checked, so that a bad value still counts as the option's
            // one use.
            seen[id] = true;
            // optarg is null for a flag, and a std::string can't be made from null.
            const std::string value = optarg ? optarg : "";
            switch (id) {
            case Ordered:
                request.ordered = true;
                break;
            case Play:
                request.play = true;
                break;
            case Best:
                request.best = true;
                break;
            case Log:
                request.log = true;
                break;
            case Summary:
                request.summary = true;
                break;
            case Line:
                request.line = true;
                break;
            case Level: {
                int level = 0;
                // The tests run left to right, so the range is looked at only once the text has
                // proved to be a number; the request keeps no level if either fails.
                if (!ParseWhole(value, level) || level < MinLevel || level > MaxLevel)
                    note("level " + Quoted(value) + " is not a whole number from " +
                         std::to_string(MinLevel) + " to " + std::to_string(MaxLevel));
                else
                    request.level = level;
                break;
            }
            case Threads: {
                int threads = 0;
                if (!ParseWhole(value, threads) || threads < 1 || threads > MaxThreads)
                    note("threads " + Quoted(value) + " is not a whole number from 1 to " +
                         std::to_string(MaxThreads));
                else
                    request.threads = threads;
                break;
            }
            case Seed: {
                uint64_t seed = 0;
                // The type sets the range: "-1" is refused for its sign, and anything above the
                // number in the message overflows.
                if (!ParseWhole(value, seed))
                    note("seed " + Quoted(value) +
                         " is not a whole number from 0 to 18446744073709551615");
                else
                    request.seed = seed;
                break;
            }
            case Start:
                // Kept as text for BuildPosition to split. Even an empty value sets the optional,
                // so it counts as given when options are checked against each other.
                request.start = value;
                break;
            case Moves:
                request.moves = value;
                break;
            case Game:
                request.game = value;
                break;
            case WinIn:
                // Not checked yet: the possible lengths depend on the rule set, and --ordered may
                // still follow.
                request.winIn = value;
                break;
            case Count:
                request.count = value;
                break;
            }
        }
    }
    // An index into the `argv` passed in, at least 1; it equals argc when no word is left.
    return optind;
}

} // namespace

std::optional<CliRequest> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error) {
    // getopt_long wants writable C strings; `words` owns them for the length of the parse.
    std::vector<std::string> words = args;
    // Fills the program name's place, which getopt_long skips, so argument i of `args` is entry i
    // + 1 here.
    std::vector<char*> argv = {const_cast<char*>("morvanel-cli")};
    // From here on `words` must not grow or change: these pointers lead into its strings, and
    // moving a short string would move its characters too.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    CliRequest request;
    std::string fault;
    // Stops at the command word, since that is the first argument that is not an option.
    size_t at = size_t(ReadOptions(argv, request, fault));
    // words.size() + 1 is the argument count with the name in front, so this asks whether a word
    // is left. After a fault the word is not looked up, and the first fault stays the one
    // reported.
    if (at < words.size() + 1 && fault.empty()) {
        // Makes a temporary string from the C string; the const reference keeps it alive to the
        // end of the block.
        const std::string& word = argv[at];
        if (const auto command = CommandOf(word)) {
            request.command = *command;
            // The command word takes the program name's place in the second pass, and the closing
            // null comes along.
            std::vector<char*> rest(argv.begin() + long(at), argv.end());
            const size_t end = size_t(ReadOptions(rest, request, fault));
            // For "solve foo", `rest` holds two words and the null, and `end` is 1, below 2, so
            // "foo" is reported.
            if (end < rest.size() - 1 && fault.empty())
                fault = "unexpected argument " + Quoted(rest[end]) + " after " +
                        CommandName(request.command);
        } else {
            // Help and version say nothing of a word that is no command.
            error = "unknown command " + Quoted(word);
            return std::nullopt;
        }
    }
    // Comes before the fault is looked at, so a noted fault is dropped, `error` stays untouched
    // and the combinations below go unchecked.
    if (request.help || request.version) return request;
    // Checked once everything has been read, so the order of the options doesn't matter. The first
    // rule broken is the one reported. The --seed rule names its command because puzzle takes
    // --seed too, without --play.
    if (fault.empty()) {
        if (request.command == CliRequest::Command::None)
            fault = "missing command (analyse, solve, review, puzzle, bench, --help or --version)";
        else if (request.best && !request.play)
            fault = "option --best counts only with --play";
        else if (request.seed && !request.play && request.command == CliRequest::Command::Analyse)
            fault = "option --seed counts only with --play";
        else if (request.summary && (request.start || request.moves || request.game))
            fault = "option --summary takes no position: leave out --start, --moves and --game";
        else if (request.summary && request.line)
            fault = "options --line and --summary do not go together: a rule set has no line";
        else if (request.game && (request.start || request.moves || request.ordered))
            fault = "options --game and " +
                    OptionName(request.start   ? Start
                               : request.moves ? Moves
                                               : Ordered) +
                    " do not go together: the text holds the whole game";
    }
    if (!fault.empty()) {
        error = fault;
        return std::nullopt;
    }
    return request;
}

// The text belongs to this file and lasts as long as the program; the caller must not free it.
const char* CliHelp(CliRequest::Command command) {
    switch (command) {
    case CliRequest::Command::Analyse:
        return AnalyseHelp.c_str();
    case CliRequest::Command::Solve:
        return SolveHelp.c_str();
    case CliRequest::Command::Review:
        return ReviewHelp.c_str();
    case CliRequest::Command::Puzzle:
        return PuzzleHelp;
    case CliRequest::Command::Bench:
        return BenchHelp;
    default:
        return GeneralHelp;
    }
}

std::optional<GameState> BuildPosition(const CliRequest& request, std::string& error) {
    std::optional<GameState> state;
    if (request.game) {
        std::string why;
        // --ordered is not consulted here, as the text names its own rule set; ParseCommandLine
        // has already refused the two together.
        state = GameFromText(*request.game, StartUpState(), why);
        if (!state) error = "not a game: " + why;
    } else {
        // Without --start and --moves both lists stay as GameDescription sets them up.
        GameDescription game;
        game.ordered = request.ordered;
        if (request.start) game.start = CellWords(*request.start);
        if (request.moves) game.moves = CellWords(*request.moves);
        state = BuildGame(game, StartUpState(), error);
    }
    // A failed build skips this and returns empty below, with `error` already filled. After a win
    // the side to move is the loser, so the sign is turned to name the winner.
    if (state && state->GameOver && request.command != CliRequest::Command::Review) {
        error = std::string("the game is already won by ") + SideName(-state->SideToMove) +
                "; there is nothing to analyse";
        return std::nullopt;
    }
    return state;
}

std::optional<PuzzleSet> ReadPuzzleSet(const CliRequest& request, std::string& error) {
    const bool ordered = request.ordered;
    const std::string rules = ordered ? "under the ordered rules" : "under the free rules";
    PuzzleSet set;
    // The order matters: PuzzleCount is asked only about a number that was read in full. It may be
    // even, negative or too long, and a count of 0 is what marks it as no puzzle length.
    if (request.winIn &&
        (!ParseWhole(*request.winIn, set.plies) || PuzzleCount(ordered, set.plies) == 0)) {
        // The odd lengths that have no puzzle, below the longest.
        std::string gaps;
        // Must be in ascending order and not empty: the binary search and back(), taken as the
        // longest length, both rely on it.
        const std::vector<int> lengths = PuzzleLengths(ordered);
        // Under the ordered rules, by the lengths in PuzzleHelp, only 43 is absent, so `gaps`
        // becomes " but 43" and the message ends "from 1 to 47 but 43". With no length absent it
        // stays empty.
        for (int plies = 1; plies < lengths.back(); plies += 2) {
            if (std::binary_search(lengths.begin(), lengths.end(), plies)) continue;
            gaps += (gaps.empty() ? " but " : ", ") + std::to_string(plies);
        }
        error = "win-in " + Quoted(*request.winIn) + " is not a puzzle length " + rules +
                ": an odd number from 1 to " + std::to_string(lengths.back()) + gaps;
        return std::nullopt;
    }
    // The length is settled first, given or default, because the largest count allowed depends on
    // it.
    const int most = PuzzleCount(ordered, set.plies);
    if (request.count &&
        (!ParseWhole(*request.count, set.count) || set.count < 1 || set.count > most)) {
        error = "count " + Quoted(*request.count) + " is not a whole number from 1 to " +
                std::to_string(most) + ", the puzzles that win in " + std::to_string(set.plies) +
                " " + rules;
        return std::nullopt;
    }
    return set;
}

} // namespace morvanel
