// The command-line analyser as a user runs it: what it prints, and how it refuses bad input.

#include "cli/command_line.h"
#include "engine/puzzle.h"
#include "engine/solver.h"
#include "engine/study.h"
#include "game/game_text.h"
#include "game/quoted.h"
#include "game/random_source.h"
#include "game/random_start.h"
#include "game/record.h"
#include "support/test_support.h"
#include "support/verdicts.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <QTest>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>

using namespace morvanel;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The arguments as the program receives them.
std::vector<std::string> Passed(const QStringList& args) {
    std::vector<std::string> passed;
    for (const QString& arg : args)
        passed.push_back(arg.toLocal8Bit().toStdString());
    return passed;
}

// The message of a refusal "morvanel-cli: MESSAGE (try --help)".
std::string RefusalMessage(const QString& err) {
    const QString prefix = "morvanel-cli: ", suffix = " (try --help)\n";
    if (!err.startsWith(prefix) || !err.endsWith(suffix)) return {};
    return err.mid(prefix.size()).chopped(suffix.size()).toLocal8Bit().toStdString();
}

Run RunCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(MORVANEL_CLI), args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Random argument lists: the analyser's own words, cells, numbers and arbitrary bytes.
std::vector<std::string> RandomArguments(SeededRandom& random) {
    static const char* const words[] = {"analyse",
                                        "analyze",
                                        "solve",
                                        "--summary",
                                        "-h",
                                        "-V",
                                        "--level=2",
                                        "--moves=b2",
                                        "--",
                                        "bench",
                                        "--help",
                                        "--version",
                                        "--ordered",
                                        "--level",
                                        "--play",
                                        "--best",
                                        "--log",
                                        "--start",
                                        "--moves",
                                        "--seed",
                                        "--threads",
                                        "--threads=3",
                                        "a1",
                                        "b2",
                                        "c3",
                                        "a3 b3 c3 a2 b2 c2",
                                        "b2 a3 c1",
                                        "1",
                                        "3",
                                        "0",
                                        "21",
                                        "-1",
                                        "",
                                        "18446744073709551616",
                                        "99999999999999999999",
                                        "1.5",
                                        "analyse",
                                        "--level",
                                        "-x",
                                        "-xz",
                                        "-hx",
                                        "--ord",
                                        "--ord=1",
                                        "--pl=",
                                        "--s",
                                        "--s=a1",
                                        "--sum=yes",
                                        "-",
                                        "review",
                                        "--line",
                                        "--game",
                                        "--ga=morvanel/1 free",
                                        "morvanel/1 free moves a2 b2 c1",
                                        "morvanel/1 ordered start a3 b3 c3 a2 b2 c2 moves b1 at 2",
                                        "morvanel/1 free moves a3 b3 b2 c3 c1",
                                        "morvanel/1 free moves a2 a2",
                                        "morvanel/1 free at 3",
                                        "puzzle",
                                        "--win-in",
                                        "--count",
                                        "--win-in=3",
                                        "--count=2",
                                        "43",
                                        "--c=1",
                                        "puzzle",
                                        "--win-in=4",
                                        "--win-in=43",
                                        "--count=99999",
                                        "--l",
                                        "--l=3",
                                        "--li",
                                        "--lin",
                                        "--su",
                                        "--co=2",
                                        "--s=3",
                                        "B2 A3",
                                        "A3 B3 C3 a2 B2 c2",
                                        "--moves=B2 b2",
                                        "morvanel/1 FREE moves A2 B2 C1"};
    // Words of any length that a refusal may quote: letters, after an option's name, or after
    // cells or a game's first words.
    static const char* const heads[] = {"",
                                        "--",
                                        "--moves=",
                                        "--start=",
                                        "--game=",
                                        "b2 a3 ",
                                        "--level=",
                                        "--win-in=",
                                        "morvanel/1 free moves b2 ",
                                        "morvanel/1 ordered start "};
    static const char* const commands[] = {"analyse", "analyze", "solve", "review", "puzzle"};
    std::vector<std::string> args;
    // A third of the lists begin with a command, so that more of them reach its position.
    if (random.Below(3) == 0) args.push_back(commands[random.Below(std::size(commands))]);
    const int count = random.Below(8);
    for (int i = 0; i < count; ++i) {
        if (random.Below(5) == 0) {
            std::string bytes(size_t(random.Below(12)), ' ');
            for (char& c : bytes)
                c = char(1 + random.Below(255));
            args.push_back(bytes);
        } else if (random.Below(10) == 0) {
            std::string word = heads[random.Below(std::size(heads))];
            for (int n = 20 + random.Below(80); n > 0; --n)
                word += char((random.Below(2) ? 'a' : 'A') + random.Below(26));
            args.push_back(word);
        } else if (random.Below(4) == 0) {
            std::string cells;
            for (int n = random.Below(9); n > 0; --n) {
                std::string cell = CellName(random.Below(CellCount));
                if (random.Below(4) == 0) cell[0] = char(cell[0] - 'a' + 'A');
                cells += cell + (random.Below(6) ? " " : "  ");
            }
            args.push_back(cells);
        } else {
            args.push_back(words[random.Below(std::size(words))]);
        }
    }
    // Keep most runs quick: a low level where the list asks for an analysis.
    if (!args.empty() && (args[0] == "analyse" || args[0] == "analyze") && random.Below(4))
        args.insert(args.begin() + 1, {"--level", std::to_string(1 + random.Below(6))});
    return args;
}

// The long options and whether each takes a value, as the usage lines give them.
const std::pair<std::string, bool> LongOptionNames[] = {
    {"help", false}, {"version", false}, {"ordered", false}, {"level", true},
    {"play", false}, {"best", false},    {"log", false},     {"start", true},
    {"moves", true}, {"seed", true},     {"summary", false}, {"game", true},
    {"line", false}, {"win-in", true},   {"count", true},    {"threads", true},
};

// The options of each command, as the usage lines give them.
bool CommandTakes(const std::string& command, const std::string& option) {
    static const std::map<std::string, std::set<std::string>> options = {
        {"analyse",
         {"ordered", "level", "play", "best", "log", "start", "moves", "game", "seed", "threads"}},
        {"solve", {"ordered", "start", "moves", "game", "summary", "line"}},
        {"review", {"ordered", "start", "moves", "game"}},
        {"puzzle", {"ordered", "win-in", "count", "seed"}},
        {"bench", {"threads"}}};
    return options.at(command == "analyze" ? "analyse" : command).count(option) > 0;
}

// Whether `option` is one that `command` ("" before a command: every option) reads as its own.
bool OwnOption(const std::string& command, const std::string& option) {
    return command.empty() || option == "help" || option == "version" ||
           CommandTakes(command, option);
}

// The long options that `name` may stand for after `command` ("" before a command): the exact
// name of any option stands alone, a shorter one for the command's own options that begin with
// it.
std::vector<std::string> OptionsStartingWith(const std::string& name, const std::string& command) {
    std::vector<std::string> found;
    for (const auto& [option, takesValue] : LongOptionNames) {
        if (option == name) return {option};
        if (OwnOption(command, option) && option.rfind(name, 0) == 0) found.push_back(option);
    }
    return found;
}

bool TakesValue(const std::string& option) {
    for (const auto& [name, takesValue] : LongOptionNames)
        if (name == option) return takesValue;
    return false;
}

// The name that an argument such as "--lev=5" gives, "lev"; "" for an argument not so written.
std::string LongName(const std::string& arg) {
    return arg.rfind("--", 0) == 0 ? arg.substr(2, arg.find('=') - 2) : "";
}

// The one long option that an argument such as "--lev=5" spells after `command` ("" before a
// command), "level", or "".
std::string SpelledOption(const std::string& arg, const std::string& command) {
    const std::string name = LongName(arg);
    const std::vector<std::string> options = OptionsStartingWith(name, command);
    return !name.empty() && options.size() == 1 ? options[0] : "";
}

bool IsCommand(const std::string& word) {
    return word == "analyse" || word == "analyze" || word == "solve" || word == "review" ||
           word == "puzzle" || word == "bench";
}

// How the analyser reads a list of arguments: where the command word stands (args.size() when
// there is none), and which arguments are options: neither the value of an option before them,
// nor the command, nor any argument after the command's options end.
struct Reading {
    size_t command;
    std::vector<bool> option;
};

Reading ReadArguments(const std::vector<std::string>& args) {
    Reading reading{args.size(), std::vector<bool>(args.size())};
    std::string command; // "" before a command
    for (size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (arg == "--" || arg.size() < 2 || arg[0] != '-') {
            if (reading.command < args.size()) break;
            reading.command = arg == "--" ? at + 1 : at;
            if (reading.command < args.size() && IsCommand(args[reading.command]))
                command = args[reading.command];
            if (arg == "--") ++at; // past the command
            continue;
        }
        reading.option[at] = true;
        if (arg.rfind("--", 0) == 0 && arg.find('=') == std::string::npos &&
            TakesValue(SpelledOption(arg, command)))
            ++at;
    }
    return reading;
}

// The word in ASCII lower case, as the analyser reads a cell.
std::string Lower(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return word;
}

// Whether `text` is written in decimal digits alone and its value lies in lowest..highest.
bool IsWholeNumberIn(const std::string& text, uint64_t lowest, uint64_t highest) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    const std::string top = std::to_string(highest);
    if (digits.size() != top.size() ? digits.size() > top.size() : digits > top) return false;
    return std::stoull(digits) >= lowest;
}

// The words of a list of cells, split at white space.
std::vector<std::string> WordsOf(const std::string& text) {
    const char* const space = " \t\n\v\f\r";
    std::vector<std::string> words;
    for (size_t at = text.find_first_not_of(space); at != std::string::npos;) {
        const size_t end = text.find_first_of(space, at);
        words.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(space, end);
    }
    return words;
}

// The arguments, one after the other, as a message shows them.
std::string Listed(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        if (!text.empty()) text += ' ';
        text += Quoted(arg);
    }
    return text;
}

// What is wrong with a refusal of `args`: it must say what is at fault, naming only options the
// arguments spell and quoting only what they hold, and what it calls wrong must be wrong so.
// Returns "" when the message holds.
std::string RefusalFault(const std::vector<std::string>& args, const std::string& message) {
    // The arguments and the values given after an equals sign, where a value may stand.
    std::vector<std::string> values = args;
    for (const std::string& arg : args)
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos)
            values.push_back(arg.substr(arg.find('=') + 1));
    // The command, and whose options each argument is read among: the command's after it, all
    // before it.
    const Reading reading = ReadArguments(args);
    const size_t commandAt = reading.command;
    const std::string command =
        commandAt < args.size() && IsCommand(args[commandAt]) ? args[commandAt] : "";
    const auto contextOf = [&](size_t at) { return at > commandAt ? command : ""; };
    const auto spelledIn = [&](const std::string& option, size_t from, size_t to) {
        int count = 0;
        for (size_t at = from; at < std::min(to, args.size()); ++at)
            count += reading.option[at] && SpelledOption(args[at], contextOf(at)) == option;
        return count;
    };
    const auto spelled = [&](const std::string& option) {
        return spelledIn(option, 0, args.size());
    };
    const auto commandGiven = [&](const std::string& name) {
        return command == name || (name == "analyse" && command == "analyze");
    };
    const auto hasCellAt = [&](const std::string& cell, size_t at) {
        for (const std::string& value : values) {
            const std::vector<std::string> words = WordsOf(value);
            if (at < words.size() && Lower(words[at]) == cell) return true;
        }
        return false;
    };
    std::string m[5]; // the groups of the pattern that matches
    const auto is = [&](const char* pattern) {
        static QHash<QString, QRegularExpression> compiled;
        auto known = compiled.find(pattern);
        if (known == compiled.end())
            known = compiled.insert(
                pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
        const QRegularExpressionMatch match = known->match(QString::fromLatin1(message));
        for (int group = 0; group < 5; ++group)
            m[group] = match.captured(group).toLatin1().toStdString();
        return match.hasMatch();
    };

    if (is("missing value after (.*)")) {
        const size_t last = args.size() - 1;
        if (args.empty() || m[1] != args[last] || !reading.option[last])
            return "names no last option";
        const std::string option = SpelledOption(m[1], contextOf(last));
        if (!TakesValue(option) || !OwnOption(contextOf(last), option) ||
            args[last].find('=') != std::string::npos)
            return "names no option of its command that wants a value";
    } else if (is("unknown option ('.*')")) {
        bool found = false;
        for (size_t at = 0; at < args.size(); ++at) {
            const std::string& arg = args[at];
            if (!reading.option[at]) continue;
            if (arg.rfind("--", 0) == 0) {
                const std::string name = LongName(arg);
                if (Quoted(arg) == m[1] &&
                    (name.empty() || OptionsStartingWith(name, contextOf(at)).empty()))
                    found = true;
            } else if (arg.size() > 1 && arg[0] == '-') {
                for (const char letter : arg.substr(1))
                    if (letter != 'h' && letter != 'V' && Quoted({'-', letter}) == m[1])
                        found = true;
            }
        }
        if (!found) return "quotes no unknown option of the arguments";
    } else if (is("ambiguous option ('--.*') \\((.*)\\)")) {
        bool found = false;
        for (size_t at = 0; at < args.size(); ++at) {
            const std::string& arg = args[at];
            const std::vector<std::string> options =
                OptionsStartingWith(LongName(arg), contextOf(at));
            if (!reading.option[at] || Quoted(arg) != m[1] || LongName(arg).empty() ||
                options.size() < 2)
                continue;
            std::string choices;
            for (const std::string& option : options)
                choices += (choices.empty() ? "--" : ", --") + option;
            found |= choices == m[2];
        }
        if (!found) return "lists no ambiguous option's choices";
    } else if (is("option --([\\w-]+) is given more than once")) {
        if (spelled(m[1]) < 2) return "the option is not given twice";
    } else if (is("option --([\\w-]+) comes before a command")) {
        if (spelledIn(m[1], 0, commandAt) < 1) return "the option is not given before a command";
    } else if (is("option --([\\w-]+) means nothing for (\\w+)")) {
        if (spelledIn(m[1], commandAt + 1, args.size()) < 1 || !commandGiven(m[2]) ||
            CommandTakes(m[2], m[1]))
            return "the command takes the option, or one of them is not given";
    } else if (is("option --(\\w+) takes no value")) {
        bool found = false;
        for (size_t at = 0; at < args.size(); ++at)
            found |= reading.option[at] && SpelledOption(args[at], contextOf(at)) == m[1] &&
                     OwnOption(contextOf(at), m[1]) && args[at].find('=') != std::string::npos;
        if (!found || TakesValue(m[1])) return "no flag of the command is given a value";
    } else if (is("unknown command ('.*')")) {
        bool found = false;
        for (const std::string& arg : args)
            found |= Quoted(arg) == m[1] && !IsCommand(arg);
        if (!found) return "quotes no argument that is not a command";
    } else if (is("unexpected argument ('.*') after (\\w+)")) {
        bool found = false;
        for (const std::string& arg : args)
            found |= Quoted(arg) == m[1];
        if (!found || !commandGiven(m[2])) return "quotes no argument after a command";
    } else if (is("missing command \\(analyse, solve, review, puzzle, bench, --help or "
                  "--version\\)")) {
        if (std::any_of(args.begin(), args.end(), IsCommand)) return "a command is given";
    } else if (is("option --(best|seed) counts only with --play")) {
        if (spelled(m[1]) < 1 || spelled("play") > 0) return "the option is not given alone";
    } else if (is("option --summary takes no position: leave out --start, --moves and --game")) {
        if (spelled("summary") < 1 || spelled("start") + spelled("moves") + spelled("game") < 1)
            return "no summary of a position is asked for";
    } else if (is("options --line and --summary do not go together: a rule set has no line")) {
        if (spelled("line") < 1 || spelled("summary") < 1) return "not both are given";
    } else if (is("options --game and --(start|moves|ordered) do not go together: the text "
                  "holds the whole game")) {
        if (spelled("game") < 1 || spelled(m[1]) < 1) return "not both are given";
    } else if (is("win-in ('.*') is not a puzzle length under the (free|ordered) rules: an odd "
                  "number from 1 to (\\d+)(.*)")) {
        const bool ordered = m[2] == "ordered";
        std::string gaps;
        for (int plies = 1; plies < LongestPuzzle(ordered); plies += 2)
            if (PuzzleCount(ordered, plies) == 0)
                gaps += (gaps.empty() ? " but " : ", ") + std::to_string(plies);
        bool found = false;
        for (const std::string& value : values)
            found |= Quoted(value) == m[1] &&
                     !(IsWholeNumberIn(value, 1, 99) && PuzzleCount(ordered, std::stoi(value)) > 0);
        if (!found || spelled("win-in") < 1 || ordered != (spelled("ordered") > 0))
            return "quotes no length without puzzles that is given, or names other rules";
        if (m[3] != std::to_string(LongestPuzzle(ordered)) || m[4] != gaps)
            return "names other lengths than the rule set's";
    } else if (is("count ('.*') is not a whole number from 1 to (\\d+), the puzzles that win in "
                  "(\\d+) under the (free|ordered) rules")) {
        const bool ordered = m[4] == "ordered";
        const int most = PuzzleCount(ordered, std::stoi(m[3]));
        bool found = false;
        for (const std::string& value : values)
            found |= Quoted(value) == m[1] && !IsWholeNumberIn(value, 1, uint64_t(most));
        if (!found || spelled("count") < 1 || ordered != (spelled("ordered") > 0) ||
            (spelled("win-in") < 1 && m[3] != "5") || m[2] != std::to_string(most))
            return "quotes no bad count that is given, or names another number of puzzles";
    } else if (is("not a game: .+")) {
        if (spelled("game") < 1) return "no game is given";
    } else if (is("level ('.*') is not a whole number from 1 to 20")) {
        bool found = false;
        for (const std::string& value : values)
            found |= Quoted(value) == m[1] && !IsWholeNumberIn(value, 1, 20);
        if (!found || spelled("level") < 1) return "quotes no bad level that is given";
    } else if (is("threads ('.*') is not a whole number from 1 to 256")) {
        bool found = false;
        for (const std::string& value : values)
            found |= Quoted(value) == m[1] && !IsWholeNumberIn(value, 1, 256);
        if (!found || spelled("threads") < 1) return "quotes no bad thread count that is given";
    } else if (is("seed ('.*') is not a whole number from 0 to 18446744073709551615")) {
        bool found = false;
        for (const std::string& value : values)
            found |= Quoted(value) == m[1] && !IsWholeNumberIn(value, 0, UINT64_MAX);
        if (!found || spelled("seed") < 1) return "quotes no bad seed that is given";
    } else if (is("the start needs six cells")) {
        bool found = false;
        for (const std::string& value : values)
            found |= WordsOf(value).size() != CoinCount;
        if (!found || spelled("start") < 1) return "no start of another size";
    } else if (is("('.*') in the start is not a cell")) {
        bool found = false;
        for (const std::string& value : values)
            for (const std::string& word : WordsOf(value))
                found |= Quoted(word) == m[1] && CellFromName(Lower(word)) < 0;
        if (!found || spelled("start") < 1) return "quotes no unknown cell that is given";
    } else if (is("the start needs six different cells")) {
        bool found = false;
        for (const std::string& value : values) {
            std::vector<std::string> words = WordsOf(value);
            std::transform(words.begin(), words.end(), words.begin(), Lower);
            std::sort(words.begin(), words.end());
            found |= std::adjacent_find(words.begin(), words.end()) != words.end();
        }
        if (!found || spelled("start") < 1) return "no start with a cell twice";
    } else if (is("the start is already won by (Blue|Red)")) {
        if (spelled("start") < 1) return "no start is given";
    } else if (is("move (\\d+) \\(('.*')\\) is not a cell")) {
        bool found = false;
        for (const std::string& value : values) {
            const std::vector<std::string> words = WordsOf(value);
            const size_t at = std::stoul(m[1]) - 1;
            found |= at < words.size() && Quoted(words[at]) == m[2] &&
                     CellFromName(Lower(words[at])) < 0;
        }
        if (!found || spelled("moves") < 1) return "no such move is given";
    } else if (is("move (\\d+) \\((\\w+)\\) (comes after the game was won|is on an "
                  "occupied cell)")) {
        if (!hasCellAt(m[2], std::stoul(m[1]) - 1) || spelled("moves") < 1)
            return "no such move is given";
    } else if (is("the game is already won by (Blue|Red); there is nothing to analyse")) {
        if (spelled("moves") + spelled("game") < 1 || commandGiven("review"))
            return "no moves are given, or the game is to be reviewed";
    } else {
        return "an unknown message";
    }
    return "";
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private slots:
    void analysesOnePosition();
    void playPicksACandidateFromTheSeed();
    void logPrintsTheTraceAndTheMoveLine();
    void startPosition();
    void helpAndVersion();
    void helpEverywhere_data();
    void helpEverywhere();
    void sameRequestInEveryForm_data();
    void sameRequestInEveryForm();
    void abbreviationsOfTheCommandsOwnOptions_data();
    void abbreviationsOfTheCommandsOwnOptions();
    void solvePrintsTheVerdicts();
    void solveSummary_data();
    void solveSummary();
    void solveLine_data();
    void solveLine();
    void review_data();
    void review();
    void gameTextGivesTheSamePosition_data();
    void gameTextGivesTheSamePosition();
    void randomGamesThroughTheText();
    void puzzles_data();
    void puzzles();
    void puzzleHelpNamesTheLengths();
    void lostOutputIsAnError_data();
    void lostOutputIsAnError();
    void earlyReaderEndsTheRunQuietly_data();
    void earlyReaderEndsTheRunQuietly();
    void benchSignature();
    void sameOutputOnEveryThreadCount_data();
    void sameOutputOnEveryThreadCount();
    void badInput_data();
    void badInput();
    void randomInputInProcess();
    void randomArguments();
};

void TestCli::analysesOnePosition() {
    // Blue (a3, b2) and Red (a1, b1) both need c1, Blue to move: c1 wins, the rest lose.
    const Run run = RunCli({"analyse", "--moves", "a3 a1 b2 b1"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("pass 1 nodes 5\n"
                              "pass 2 nodes 13\n"
                              "cell a3 score -101\n"
                              "cell a2 score -98\n"
                              "cell a1 score -101\n"
                              "cell b3 score -98\n"
                              "cell b2 score -101\n"
                              "cell b1 score -101\n"
                              "cell c3 score -98\n"
                              "cell c2 score -98\n"
                              "cell c1 score 99\n"
                              "nodes 13\n"));
    QVERIFY(run.err.startsWith("time "));
}

void TestCli::playPicksACandidateFromTheSeed() {
    const QStringList args = {"analyse", "--play", "--level", "4", "--seed", "5"};
    const Run first = RunCli(args);
    QCOMPARE(first.status, 0);
    const QStringList lines = first.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4 + 9 + 3);
    QCOMPARE(lines[13], QString("candidates a3 a2 a1 b3 b2 b1 c3 c2 c1"));
    QVERIFY(lines[14].startsWith("move "));
    QCOMPARE(lines[15], QString("nodes 333"));
    QCOMPARE(RunCli(args).out, first.out); // the same seed, the same pick

    QSet<QString> picks;
    for (int seed = 0; seed < 40; ++seed)
        picks << RunCli({"analyse", "--play", "--level", "1", "--seed", QString::number(seed)})
                     .out.split('\n')[11];
    QVERIFY2(picks.size() >= 5, "different seeds pick different cells");

    // A position where every move loses, at different depths: without --best every loss that
    // comes no sooner than the opponent's third move qualifies, with --best only the best.
    const QStringList losing = {"analyse", "--play",  "--level",
                                "9",       "--moves", "b1 a1 a2 b3 c2 c1 a3"};
    const auto candidatesOf = [](const QString& out) {
        QList<std::pair<QString, int>> scores; // in cell order, as printed
        QString listed;
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
            const QStringList words = line.split(' ');
            if (words[0] == "cell" && words[3] != "-101")
                scores.append({words[1], words[3].toInt()});
            if (words[0] == "candidates") listed = line.mid(11);
        }
        return std::pair(scores, listed);
    };
    const auto [scores, anyLoss] = candidatesOf(RunCli(losing).out);
    const auto [sameScores, bestOnly] = candidatesOf(RunCli(losing + QStringList{"--best"}).out);
    QCOMPARE(sameScores, scores);
    int best = -101;
    for (const auto& [cell, score] : scores)
        best = std::max(best, score);
    QVERIFY(best < 0);
    QStringList expectedAny, expectedBest;
    for (const auto& [cell, score] : scores) {
        if (score == best || score >= -94) expectedAny << cell;
        if (score == best) expectedBest << cell;
    }
    QCOMPARE(anyLoss, expectedAny.join(' '));
    QCOMPARE(bestOnly, expectedBest.join(' '));
    QVERIFY(anyLoss != bestOnly);
}

void TestCli::logPrintsTheTraceAndTheMoveLine() {
    const Run run = RunCli({"analyse", "--log", "--play", "--seed", "1", "--moves", "a3 a1 b2 b1"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("Depth 1   Move a2   Eval 0\n"
                              "Depth 1   Move b3   Eval 0\n"
                              "Depth 1   Move c1   Eval 99\n"
                              "Depth 1   Move c2   Eval 0\n"
                              "Depth 1   Move c3   Eval 0\n"
                              "pass 1 nodes 5\n"
                              "cell a3 score -101\n"
                              "cell a2 score 0\n"
                              "cell a1 score -101\n"
                              "cell b3 score 0\n"
                              "cell b2 score -101\n"
                              "cell b1 score -101\n"
                              "cell c3 score 0\n"
                              "cell c2 score 0\n"
                              "cell c1 score 99\n"
                              "candidates c1\n"
                              "move c1\n"
                              "5. Move=c1   Value=99   Nodes=5\n"
                              "nodes 5\n"));
}

void TestCli::startPosition() {
    // Coins 1 to 6 on a3 b3 c3 a2 b2 c2, then coin 1 moves from a3 to a1: Blue now holds
    // a1, c3 and b2, the rising diagonal, so the position is won and refused.
    const Run won = RunCli({"analyse", "--start", "a3 b3 c3 a2 b2 c2", "--moves", "a1"});
    QCOMPARE(won.status, 2);
    QVERIFY(won.out.isEmpty());

    // Coin 1 on a3 is to move; its own cell is occupied and scores -101.
    const Run run = RunCli({"analyse", "--level", "1", "--start", "a3 b3 c3 a2 b2 c2"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("cell a3 score -101\n"));
    QVERIFY(run.out.contains("cell a1 score 99\n")); // a1, b2, c3 at once
    QVERIFY(run.out.contains("cell b1 score 0\n"));
    QVERIFY(run.out.endsWith("nodes 3\n"));
}

void TestCli::helpAndVersion() {
    const Run help = RunCli({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains("morvanel-cli analyse"));
    QVERIFY(help.err.isEmpty());
    const Run version = RunCli({"--version"});
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith("morvanel-cli "));
}

void TestCli::helpEverywhere_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("starts");
    QTest::newRow("-h alone") << QStringList{"-h"} << "usage: morvanel-cli analyse";
    QTest::newRow("-V alone") << QStringList{"-V"} << "morvanel-cli 1.";
    QTest::newRow("--help after analyse")
        << QStringList{"analyse", "--help"} << "usage: morvanel-cli analyse";
    QTest::newRow("-h after solve, among its options")
        << QStringList{"solve", "--ordered", "-h"} << "usage: morvanel-cli solve";
    QTest::newRow("--help after review, among its options")
        << QStringList{"review", "--game", "x", "--help"} << "usage: morvanel-cli review";
    QTest::newRow("--help after puzzle, among its options")
        << QStringList{"puzzle", "--win-in", "4", "--help"} << "usage: morvanel-cli puzzle";
    QTest::newRow("--help after bench")
        << QStringList{"bench", "--help"} << "usage: morvanel-cli bench";
    QTest::newRow("help wins over a bad value")
        << QStringList{"analyse", "--level", "99", "--help"} << "usage: morvanel-cli analyse";
    QTest::newRow("--help before a command is that command's")
        << QStringList{"--help", "analyze"} << "usage: morvanel-cli analyse";
    QTest::newRow("--version after a command")
        << QStringList{"solve", "--version"} << "morvanel-cli 1.";
}

void TestCli::helpEverywhere() {
    QFETCH(QStringList, args);
    QFETCH(QString, starts);
    const Run run = RunCli(args);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(starts), qPrintable(run.out));
    QVERIFY(run.err.isEmpty());
}

// Each form a user types asks for the same analysis: the value after a space or an equals sign,
// an unambiguous start of an option's name, the American spelling of the command.
void TestCli::sameRequestInEveryForm_data() {
    QTest::addColumn<QStringList>("args");
    const QStringList plain = {"analyse", "--level", "5", "--moves", "b2 a1"};
    QTest::newRow("value after a space") << plain;
    QTest::newRow("value after an equals sign")
        << QStringList{"analyse", "--level=5", "--moves=b2 a1"};
    QTest::newRow("analyze") << QStringList{"analyze", "--level", "5", "--moves", "b2 a1"};
    QTest::newRow("the start of an option's name")
        << QStringList{"analyse", "--lev=5", "--mo", "b2 a1"};
    QTest::newRow("options in another order")
        << QStringList{"analyse", "--moves", "b2 a1", "--level", "5"};
    QTest::newRow("cells in upper case")
        << QStringList{"analyse", "--level", "5", "--moves", "B2 A1"};
}

void TestCli::sameRequestInEveryForm() {
    QFETCH(QStringList, args);
    const Run run = RunCli(args);
    QCOMPARE(run.status, 0);
    const Run plain = RunCli({"analyse", "--level", "5", "--moves", "b2 a1"});
    QCOMPARE(run.out, plain.out);
    QVERIFY(run.out.contains("pass 5 nodes "));
    QVERIFY(run.out.contains("cell b2 score -101\n"));
}

// An abbreviation is read among the options of its command alone, so that it may name an option
// whose first letters another command's options share.
void TestCli::abbreviationsOfTheCommandsOwnOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("same"); // with the whole names
    QTest::newRow("solve: --l is --line") << QStringList{"solve", "--l", "--mo", "b2 a3"}
                                          << QStringList{"solve", "--line", "--moves", "b2 a3"};
    QTest::newRow("review: --s is --start")
        << QStringList{"review", "--s", "a3 a1 c1 c2 b3 c3", "--m=b2 b1 a3"}
        << QStringList{"review", "--start", "a3 a1 c1 c2 b3 c3", "--moves", "b2 b1 a3"};
    QTest::newRow("puzzle: --s is --seed, --c --count")
        << QStringList{"puzzle", "--s", "11", "--c=2"}
        << QStringList{"puzzle", "--seed", "11", "--count", "2"};
    QTest::newRow("bench's help: --h is --help")
        << QStringList{"bench", "--h"} << QStringList{"bench", "--help"};
}

void TestCli::abbreviationsOfTheCommandsOwnOptions() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, same);
    const Run run = RunCli(args);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(run.out, RunCli(same).out);
}

// The verdicts of the empty board: the engine's worked example finds a2, b3, b1 and c2 won at
// ply 13 and leaves the others undecided through level 20, where the solved game calls them
// draws.
void TestCli::solvePrintsTheVerdicts() {
    const Run run = RunCli({"solve"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("value win 13\n"
                              "cell a3 draw\n"
                              "cell a2 win 13\n"
                              "cell a1 draw\n"
                              "cell b3 win 13\n"
                              "cell b2 draw\n"
                              "cell b1 win 13\n"
                              "cell c3 draw\n"
                              "cell c2 win 13\n"
                              "cell c1 draw\n"));

    // Blue (a3, b2) and Red (a1, b1) both need c1, Blue to move: c1 wins at once, every other
    // cell lets Red win with its reply, and the occupied cells say so.
    const Run threat = RunCli({"solve", "--moves", "a3 a1 b2 b1"});
    QCOMPARE(threat.status, 0);
    QCOMPARE(threat.out, QString("value win 1\n"
                                 "cell a3 occupied\n"
                                 "cell a2 loss 2\n"
                                 "cell a1 occupied\n"
                                 "cell b3 loss 2\n"
                                 "cell b2 occupied\n"
                                 "cell b1 occupied\n"
                                 "cell c3 loss 2\n"
                                 "cell c2 loss 2\n"
                                 "cell c1 win 1\n"));
}

void TestCli::solveSummary_data() {
    QTest::addColumn<bool>("ordered");
    QTest::newRow("free rules") << false;
    QTest::newRow("ordered coins") << true;
}

// The summary's lines, in their order, with the figures of the solved game in this process.
void TestCli::solveSummary() {
    QFETCH(bool, ordered);
    const Run run = RunCli(ordered ? QStringList{"solve", "--summary", "--ordered"}
                                   : QStringList{"solve", "--summary"});
    QCOMPARE(run.status, 0);
    const SolveSummary s = SummariseSolution(ordered);
    QCOMPARE(run.out, QString("reachable %1\nended %2\nwins %3\nlosses %4\ndraws %5\n"
                              "longest-win %6\nlongest-loss %7\n")
                          .arg(s.reachable)
                          .arg(s.ended)
                          .arg(s.wins)
                          .arg(s.losses)
                          .arg(s.draws)
                          .arg(s.longestWin)
                          .arg(s.longestLoss));
    QCOMPARE(s.reachable, s.ended + s.wins + s.losses + s.draws);
}

void TestCli::solveLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("game"); // the same position as text
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("the empty board: Blue wins at ply 13")
        << QStringList{"solve", "--line"} << "morvanel/1 free"
        << "line a2 c3 b2 c2 c1 a3 a1 b1 c3 b2 b3 a2 a3"
        << "result win 13";
    QTest::newRow("a win at once") << QStringList{"solve", "--line", "--moves", "a3 a1 b2 b1"}
                                   << "morvanel/1 free moves a3 a1 b2 b1"
                                   << "line c1"
                                   << "result win 1";
    QTest::newRow("every move loses: the longest loss")
        << QStringList{"solve", "--moves", "b1 a1 a2 b3 c2 c1 a3", "--line"}
        << "morvanel/1 free moves b1 a1 a2 b3 c2 c1 a3"
        << "line b1 a1 a2 b2 c3 b3 a3 b1"
        << "result loss 8";
    QTest::newRow("a draw shows twelve plies")
        << QStringList{"solve", "--line", "--game", "morvanel/1 free moves b2"}
        << "morvanel/1 free moves b2"
        << "line a3 a2 c2 a1 b3 b1 c1 b2 a3 a2 c2 a1"
        << "result draw";
    QTest::newRow("ordered coins from a random start")
        << QStringList{"solve", "--line", "--ordered", "--start", "a3 b3 c3 a2 b2 c2"}
        << "morvanel/1 ordered start a3 b3 c3 a2 b2 c2"
        << "line a1 a3 b1 c1 a2 b2 b3 a1 c3 b1 c1 a3 a2 b2 c2 a1 b3 b1 c3 a3 b2 a2 a1"
        << "result win 23";
    QTest::newRow("ordered coins, a game shown before its last move: Red's longest loss")
        << QStringList{"solve", "--line", "--game",
                       "morvanel/1 ordered moves c1 a1 a3 b1 c3 c2 at 6"}
        << "morvanel/1 ordered moves c1 a1 a3 b1 c3"
        << "line b2 a2 c1 c2 a1 a3 b3 c3 b2 b1 c1 a2 c2 a3 a1 b2 b3 c1"
        << "result loss 18";
}

// solve --line adds the line that the window's S writes, and its result, to solve's output.
void TestCli::solveLine() {
    QFETCH(QStringList, args);
    QFETCH(QString, game);
    QFETCH(QString, line);
    QFETCH(QString, result);
    const Run run = RunCli(args);
    QCOMPARE(run.status, 0);
    QStringList withoutLine = args;
    withoutLine.removeOne("--line");
    const Run plain = RunCli(withoutLine);
    QCOMPARE(plain.status, 0);
    QCOMPARE(run.out, plain.out + line + '\n' + result + '\n');

    std::string why;
    const std::optional<GameState> state = GameFromText(game.toStdString(), StartUpState(), why);
    QVERIFY2(state, why.c_str());
    const PerfectLine best = BestLine(*state);
    QString cells = "line";
    for (const int cell : best.cells)
        cells += ' ' + QString::fromStdString(CellName(cell));
    QCOMPARE(cells, line);
    QCOMPARE("result " + QString::fromStdString(VerdictText(best.result)), result);
}

void TestCli::review_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lines");
    const QStringList game = {"1. Blue b2: win in 13 -> draw (mistake)",
                              "2. Red b3: draw -> loss in 8 (mistake)",
                              "3. Blue a3: win in 7 -> win in 9 (inaccuracy)",
                              "6. Red c3: loss in 6 -> loss in 2 (inaccuracy)",
                              "Blue: 1 mistake, 1 inaccuracy",
                              "Red: 1 mistake, 1 inaccuracy"};
    QTest::newRow("a new game has nothing to review")
        << QStringList{"review"}
        << QStringList{"Blue: 0 mistakes, 0 inaccuracies", "Red: 0 mistakes, 0 inaccuracies"};
    QTest::newRow("a game as text, to its end")
        << QStringList{"review", "--game", "morvanel/1 free moves b2 b3 a3 c1 a1 c3"} << game;
    QTest::newRow("the same game by its moves")
        << QStringList{"review", "--moves", "b2 b3 a3 c1 a1 c3"} << game;
    QTest::newRow("only the moves before the position shown")
        << QStringList{"review", "--game", "morvanel/1 free moves b2 b3 a3 c1 a1 c3 at 3"}
        << QStringList{"1. Blue b2: win in 13 -> draw (mistake)",
                       "2. Red b3: draw -> loss in 8 (mistake)", "Blue: 1 mistake, 0 inaccuracies",
                       "Red: 1 mistake, 0 inaccuracies"};
    QTest::newRow("a won game, the last mistake losing at once")
        << QStringList{"review", "--moves", "a3 b1 b3 c2 c3"}
        << QStringList{
               "1. Blue a3: win in 13 -> draw (mistake)", "2. Red b1: draw -> loss in 8 (mistake)",
               "3. Blue b3: win in 7 -> draw (mistake)",  "4. Red c2: draw -> loss in 2 (mistake)",
               "Blue: 2 mistakes, 0 inaccuracies",        "Red: 2 mistakes, 0 inaccuracies"};
    QTest::newRow("ordered coins from a random start")
        << QStringList{"review",  "--ordered",        "--start", "a3 a1 c1 c2 b3 c3",
                       "--moves", "b2 b1 a3 a2 c2 a1"}
        << QStringList{"1. Blue b2: win in 11 -> win in 17 (inaccuracy)",
                       "2. Red b1: loss in 16 -> loss in 10 (inaccuracy)",
                       "3. Blue a3: win in 9 -> win in 15 (inaccuracy)",
                       "5. Blue c2: win in 13 -> win in 37 (inaccuracy)",
                       "Blue: 0 mistakes, 3 inaccuracies",
                       "Red: 0 mistakes, 1 inaccuracy"};
}

// review prints the lines of the window's review of the same game.
void TestCli::review() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, lines);
    const Run run = RunCli(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, lines.join('\n') + '\n');
    QVERIFY(run.err.isEmpty());
}

void TestCli::gameTextGivesTheSamePosition_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("same"); // the position by --ordered, --start and --moves
    QTest::newRow("analyse, free rules")
        << QStringList{"analyse", "--level", "6", "--game", "morvanel/1 free moves b2 a3"}
        << QStringList{"analyse", "--level", "6", "--moves", "b2 a3"};
    QTest::newRow("analyse, ordered coins at their own default level")
        << QStringList{"analyse", "--game", "morvanel/1 ordered moves b2 a3 c1 a1"}
        << QStringList{"analyse", "--ordered", "--moves", "b2 a3 c1 a1"};
    const QStringList play = {"analyse", "--play", "--seed", "3", "--level", "8"};
    QTest::newRow("analyse and play from a random start")
        << play + QStringList{"--game", "morvanel/1 free start a3 b3 c3 a2 b2 c2 moves b1"}
        << play + QStringList{"--start", "a3 b3 c3 a2 b2 c2", "--moves", "b1"};
    QTest::newRow("solve the position shown, not the record's end")
        << QStringList{"solve", "--game", "morvanel/1 free moves a2 b2 c1 c2 a1 at 3"}
        << QStringList{"solve", "--moves", "a2 b2"};
    QTest::newRow("solve the position before the winning move")
        << QStringList{"solve", "--game", "morvanel/1 free moves a3 b3 b2 c3 c1 at 5"}
        << QStringList{"solve", "--moves", "a3 b3 b2 c3"};
    QTest::newRow("solve the start of the record")
        << QStringList{"solve", "--game",
                       "morvanel/1 ordered start b2 a1 c3 a3 c2 b1 moves a2 at 1"}
        << QStringList{"solve", "--ordered", "--start", "b2 a1 c3 a3 c2 b1"};
    QTest::newRow("a text in any case and spacing")
        << QStringList{"solve", "--line", "--game", " MORVANEL/1\tOrdered  Moves B2 a3 \n"}
        << QStringList{"solve", "--line", "--ordered", "--moves", "b2 a3"};
    QTest::newRow("a start and moves in upper case")
        << QStringList{"solve", "--line", "--game",
                       "morvanel/1 free start a3 b3 c3 a2 b2 c2 moves b1"}
        << QStringList{"solve", "--line", "--start", "A3 B3 c3 A2 B2 c2", "--moves", "B1"};
    QTest::newRow("review up to the position shown")
        << QStringList{"review", "--game",
                       "morvanel/1 ordered start a3 a1 c1 c2 b3 c3 moves b2 b1 a3 a2 c2 a1 at 4"}
        << QStringList{"review",  "--ordered", "--start", "a3 a1 c1 c2 b3 c3",
                       "--moves", "b2 b1 a3"};
}

void TestCli::gameTextGivesTheSamePosition() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, same);
    const Run run = RunCli(args);
    QCOMPARE(run.status, 0);
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(run.out, RunCli(same).out);
}

// Seeded random games written as the window copies them and given to the real program: solve
// finds the verdicts that the window's perfect-play marks show of the position shown, review the
// window's review, and analyse the scores of "Eval".
void TestCli::randomGamesThroughTheText() {
    int won = 0, inside = 0, analysed = 0;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        SeededRandom random(seed);
        GameState s = StartUpState();
        s.OrderedCoins = seed % 2 == 0;
        if (seed % 4 >= 2) PlaceRandomStart(s, random);
        PlayRandomMoves(s, random, random.Below(40));
        if (CanStepBack(s) && random.Below(2) == 1)
            for (int steps = 1 + random.Below(s.MoveNo - 1); steps > 0; --steps)
                RecordBack(s, false);
        std::string why;
        const std::optional<std::string> text = GameText(s, why);
        QVERIFY2(text, why.c_str());
        const QString game = QString::fromStdString(*text);
        won += s.GameOver;
        inside += s.MoveNo != s.LineEnd;

        const Run solved = RunCli({"solve", "--game", game});
        if (s.GameOver) {
            QCOMPARE(solved.status, 2);
            QVERIFY2(solved.err.contains(QString("already won by ") + SideName(-s.SideToMove)),
                     qPrintable(game + ": " + solved.err));
        } else {
            QString verdicts =
                QString::fromStdString("value " + VerdictText(SolvedValue(s))) + '\n';
            const auto cells = SolvedCells(s);
            for (int cell = 0; cell < CellCount; ++cell)
                verdicts += QString::fromStdString(
                    "cell " + CellName(cell) + ' ' +
                    (cells[size_t(cell)] ? VerdictText(*cells[size_t(cell)]) : "occupied") + '\n');
            QVERIFY2(solved.out == verdicts, qPrintable(game + ":\n" + solved.out + solved.err));
        }

        const Run reviewed = RunCli({"review", "--game", game});
        QString review;
        for (const std::string& line : EnglishWords().Review(ReviewGame(s)))
            review += QString::fromStdString(line) + '\n';
        QVERIFY2(reviewed.status == 0 && reviewed.out == review,
                 qPrintable(game + ":\n" + reviewed.out + reviewed.err));

        if (s.GameOver || seed % 4 != 1) continue;
        ReportedAnalysis report;
        const RootAnalysis eval = AnalyseRoot(s, 3, false, report);
        QString scores;
        for (size_t pass = 0; pass < report.passes.size(); ++pass)
            scores += QString("pass %1 nodes %2\n").arg(pass + 1).arg(report.passes[pass]);
        for (int cell = 0; cell < CellCount; ++cell)
            scores += QString("cell %1 score %2\n")
                          .arg(QString::fromStdString(CellName(cell)))
                          .arg(eval.RootEval[size_t(cell)]);
        scores += QString("nodes %1\n").arg(eval.NodeCount);
        const Run analysis = RunCli({"analyse", "--game", game, "--level", "3"});
        QVERIFY2(analysis.status == 0 && analysis.out == scores,
                 qPrintable(game + ":\n" + analysis.out + analysis.err));
        ++analysed;
    }
    qInfo("80 games, %d won, %d shown inside the record, %d analysed", won, inside, analysed);
    QVERIFY(won > 0 && inside > 0 && analysed > 5);
}

void TestCli::puzzles_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("plies");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("seed"); // empty when the program draws one
    QTest::newRow("one puzzle that wins in 5 by default")
        << QStringList{"puzzle", "--seed", "7"} << false << 5 << 1 << "7";
    QTest::newRow("several under ordered coins")
        << QStringList{"puzzle", "--ordered", "--win-in", "45", "--count", "4", "--seed", "2"}
        << true << 45 << 4 << "2";
    QTest::newRow("wins at once, values after equals signs")
        << QStringList{"puzzle", "--win-in=1", "--count=3", "--seed=0"} << false << 1 << 3 << "0";
    QTest::newRow("every puzzle of a length")
        << QStringList{"puzzle", "--win-in", "17", "--count", "48", "--seed", "5"} << false << 17
        << 48 << "5";
    QTest::newRow("a seed drawn by the program")
        << QStringList{"puzzle", "--win-in", "9", "--count", "2"} << false << 9 << 2 << "";
}

// puzzle prints the core's puzzles of the seed, three lines each: the game as the window copies
// it, whose position wins in the given length, the length, and the line that perfect play
// follows from there.
void TestCli::puzzles() {
    QFETCH(QStringList, args);
    QFETCH(bool, ordered);
    QFETCH(int, plies);
    QFETCH(int, count);
    QFETCH(QString, seed);
    const Run run = RunCli(args);
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    const QStringList lines = run.out.split('\n');
    QCOMPARE(lines.size(), 3 * count + 1);
    QSet<QString> games;
    for (int at = 0; at < 3 * count; at += 3) {
        QVERIFY2(lines[at].startsWith("game "), qPrintable(lines[at]));
        const std::string text = lines[at].mid(5).toStdString();
        std::string why;
        const std::optional<GameState> s = GameFromText(text, StartUpState(), why);
        QVERIFY2(s && !s->GameOver && s->OrderedCoins == ordered, why.c_str());
        QCOMPARE(GameText(*s, why).value_or(why), text);
        const PerfectLine line = BestLine(*s);
        QCOMPARE(line.result, Win(plies));
        QString solution = "solution";
        for (const int cell : line.cells)
            solution += ' ' + QString::fromStdString(CellName(cell));
        QCOMPARE(lines[at + 1], QString("win-in %1").arg(plies));
        QCOMPARE(lines[at + 2], solution);
        games << lines[at];
    }
    QCOMPARE(games.size(), count);
    if (seed.isEmpty()) return;

    SeededRandom random(seed.toULongLong());
    QStringList made;
    for (const Puzzle& puzzle : MakePuzzles(ordered, plies, count, random)) {
        std::string why;
        made << "game " + QString::fromStdString(
                              GameText(SetUpPuzzle(puzzle, StartUpState()), why).value_or(why));
    }
    for (int at = 0; at < count; ++at)
        QCOMPARE(lines[3 * at], made[at]);
}

// The help of puzzle names the lengths that a refusal names.
void TestCli::puzzleHelpNamesTheLengths() {
    const QString help = RunCli({"puzzle", "--help"}).out.simplified();
    for (const bool ordered : {false, true}) {
        QStringList args = {"puzzle", "--win-in", "2"};
        if (ordered) args << "--ordered";
        const QString refusal = QString::fromStdString(RefusalMessage(RunCli(args).err));
        const QString lengths = refusal.section("an odd number from ", 1);
        QVERIFY2(!lengths.isEmpty(), qPrintable(refusal));
        const QString named =
            lengths + (ordered ? " under the ordered rules" : " under the free rules");
        QVERIFY2(help.contains(named), qPrintable(named));
    }
}

void TestCli::lostOutputIsAnError_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("closed"); // standard output closed rather than a full disk
    const QList<QStringList> commands = {{"analyse", "--level", "3"},
                                         {"analyse", "--play", "--log", "--level", "2"},
                                         {"solve"},
                                         {"solve", "--summary"},
                                         {"puzzle", "--count", "3"},
                                         {"--help"},
                                         {"--version"}};
    for (const QStringList& args : commands) {
        QTest::addRow("%s to a full disk", qPrintable(args.join(' '))) << args << false;
        QTest::addRow("%s to a closed output", qPrintable(args.join(' '))) << args << true;
    }
}

void TestCli::lostOutputIsAnError() {
    QFETCH(QStringList, args);
    QFETCH(bool, closed);
    QProcess process;
    if (closed)
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    else
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(MORVANEL_CLI), args);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    const QString reason = closed ? "Bad file descriptor" : "No space left on device";
    QVERIFY2(err.endsWith("morvanel-cli: cannot write the output: " + reason + "\n"),
             qPrintable(err));
}

void TestCli::earlyReaderEndsTheRunQuietly_data() {
    QTest::addColumn<QString>("sigpipe"); // as the run inherits it
    QTest::newRow("SIGPIPE as by default") << "default";
    QTest::newRow("SIGPIPE ignored") << "ignored";
    QTest::newRow("SIGPIPE blocked") << "blocked";
}

// A reader that takes one byte of a long output and stops ends the run by SIGPIPE, without a
// word, whatever the run inherits of SIGPIPE.
void TestCli::earlyReaderEndsTheRunQuietly() {
    QFETCH(QString, sigpipe);
    // Some 390,000 bytes: far more than a pipe holds, so that the run is still writing.
    std::vector<std::string> words = {MORVANEL_CLI, "puzzle", "--win-in", "1", "--count", "5000"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2], err[2];
    QVERIFY(pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    const bool ignored = sigpipe == "ignored", blocked = sigpipe == "blocked";
    const pid_t pid = fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
        sigprocmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &pipeSignal, nullptr);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    QVERIFY(pid > 0);
    close(out[1]);
    close(err[1]);
    char first = 0;
    QCOMPARE(read(out[0], &first, 1), ssize_t(1));
    close(out[0]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t got; (got = read(err[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    close(err[0]);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QCOMPARE(first, 'g');
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE,
             qPrintable(WIFEXITED(status) ? QString("exit status %1").arg(WEXITSTATUS(status))
                                          : QString("signal %1").arg(WTERMSIG(status))));
    QVERIFY2(said.isEmpty(), said.constData());
}

// The node total of the benchmark is the engine's signature: a change to the engine that moves
// it changes which positions are examined. The same total comes on one thread and on all.
void TestCli::benchSignature() {
    const Run run = RunCli({"bench"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QString("Nodes searched: 98411828"));
    const auto positive = [](const QString& line, const QString& label) {
        return line.startsWith(label) && line.mid(label.size()).toDouble() > 0;
    };
    QVERIFY2(positive(lines[1], "Nodes/second: "), qPrintable(lines[1]));
    QCOMPARE(lines[2], "Threads: " + QString::number(DefaultAnalysisThreads()));
    QVERIFY2(positive(lines[3], "Nodes/second on one thread: "), qPrintable(lines[3]));
    QVERIFY2(positive(lines[4], "Speed-up: "), qPrintable(lines[4]));
    QVERIFY2(QRegularExpression("Slowest answer at level 20: [0-9]+\\.[0-9]{3} s \\((empty board|"
                                "after [abc][123]), (free rules|ordered coins)\\)")
                 .match(lines[5])
                 .hasMatch(),
             qPrintable(lines[5]));
}

// The output of an analysis is the same on any number of threads, its trace and move line too.
void TestCli::sameOutputOnEveryThreadCount_data() {
    QTest::addColumn<QStringList>("position");
    QTest::newRow("the computer's answer to b2, free rules, level 16")
        << QStringList{"--play", "--seed", "5", "--level", "16", "--moves", "b2"};
    QTest::newRow("ordered coins after b2 a3, analysis to level 15")
        << QStringList{"--ordered", "--level", "15", "--moves", "b2 a3"};
}

void TestCli::sameOutputOnEveryThreadCount() {
    QFETCH(QStringList, position);
    const QStringList analyse = QStringList{"analyse", "--log"} + position;
    const Run one = RunCli(analyse + QStringList{"--threads", "1"});
    QCOMPARE(one.status, 0);
    QVERIFY(one.out.contains("Depth 15   Move "));
    for (const char* threads : {"2", "3", "16"}) {
        const Run many = RunCli(analyse + QStringList{"--threads", threads});
        QCOMPARE(many.status, 0);
        QCOMPARE(many.out, one.out);
    }
}

void TestCli::badInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("no command") << QStringList{} << "missing command";
    QTest::newRow("unknown command") << QStringList{"analyses"} << "unknown command 'analyses'";
    QTest::newRow("unknown option") << QStringList{"analyse", "--fast"} << "'--fast'";
    QTest::newRow("argument after --version") << QStringList{"--version", "x"} << "'x'";
    QTest::newRow("a line break in an option is shown escaped")
        << QStringList{"analyse", "--fa\nst"} << "'--fa\\x0ast'";
    QTest::newRow("a cell in other letters is shown escaped")
        << QStringList{"analyse", "--moves", QString::fromUtf8("b\u2082")} << "'b\\xe2\\x82\\x82'";
    QTest::newRow("level missing") << QStringList{"analyse", "--level"} << "missing value";
    QTest::newRow("level zero") << QStringList{"analyse", "--level", "0"} << "level '0'";
    QTest::newRow("level 21") << QStringList{"analyse", "--level", "21"} << "level '21'";
    QTest::newRow("level not a number") << QStringList{"analyse", "--level", "ten"} << "'ten'";
    QTest::newRow("level with trailing text") << QStringList{"analyse", "--level", "5x"} << "'5x'";
    QTest::newRow("level negative") << QStringList{"analyse", "--level", "-3"} << "'-3'";
    QTest::newRow("seed not a number") << QStringList{"analyse", "--seed", "-1"} << "seed '-1'";
    QTest::newRow("seed missing") << QStringList{"analyse", "--play", "--seed"} << "missing value";
    QTest::newRow("moves missing") << QStringList{"analyse", "--moves"} << "missing value";
    QTest::newRow("unknown cell in moves") << QStringList{"analyse", "--moves", "a3 d4"} << "'d4'";
    QTest::newRow("an unknown cell in upper case is quoted as written")
        << QStringList{"analyse", "--moves", "B2 D4"} << "move 2 ('D4') is not a cell";
    QTest::newRow("an occupied cell in upper case is named as a cell")
        << QStringList{"solve", "--moves", "b2 B2"} << "move 2 (b2) is on an occupied cell";
    QTest::newRow("a start with a cell twice in two cases")
        << QStringList{"review", "--start", "a3 b3 c3 a2 b2 A3"} << "six different cells";
    QTest::newRow("a start with an unknown cell in upper case")
        << QStringList{"analyse", "--start", "A3 B3 C3 A2 B2 C0"} << "'C0' in the start";
    QTest::newRow("occupied target") << QStringList{"analyse", "--moves", "a3 a3"} << "occupied";
    QTest::newRow("a coin onto its own cell")
        << QStringList{"analyse", "--moves", "a3 b3 c3 a2 b2 c2 a3"} << "occupied";
    QTest::newRow("move after a won game")
        << QStringList{"analyse", "--moves", "a3 b3 b2 c3 c1 a1"} << "after the game was won";
    QTest::newRow("the game is already won")
        << QStringList{"analyse", "--moves", "a3 b3 b2 c3 c1"} << "already won by Blue";
    QTest::newRow("start with five cells")
        << QStringList{"analyse", "--start", "a3 b3 c3 a2 b2"} << "six cells";
    QTest::newRow("start with a repeated cell")
        << QStringList{"analyse", "--start", "a3 b3 c3 a2 b2 a3"} << "six different cells";
    QTest::newRow("start with an unknown cell")
        << QStringList{"analyse", "--start", "a3 b3 c3 a2 b2 zz"} << "'zz'";
    QTest::newRow("start already won (free rules)")
        << QStringList{"analyse", "--start", "a3 b3 b2 a2 c1 c2"} << "already won by Blue";
    QTest::newRow("start already won in order (ordered rules)")
        << QStringList{"analyse", "--ordered", "--start", "a3 b3 b2 a2 c1 c2"}
        << "already won by Blue";

    // Options given twice would silently analyse another position than the one asked for.
    QTest::newRow("moves given twice")
        << QStringList{"analyse", "--moves", "b2 a3", "--moves", "c1"} << "--moves is given more";
    QTest::newRow("start given twice")
        << QStringList{"analyse", "--start", "a3 b3 c3 a2 b2 c2", "--start=a1 b1 c1 a2 b2 c2"}
        << "--start is given more";
    QTest::newRow("level given twice")
        << QStringList{"analyse", "--level", "3", "--level=4"} << "--level is given more";
    QTest::newRow("seed given twice")
        << QStringList{"analyse", "--play", "--seed", "1", "--seed", "2"} << "--seed is given";
    QTest::newRow("a flag given twice")
        << QStringList{"analyse", "--ordered", "--ordered"} << "--ordered is given more";
    // Options that mean nothing where they stand.
    QTest::newRow("best without play")
        << QStringList{"analyse", "--best"} << "--best counts only with --play";
    QTest::newRow("seed without play")
        << QStringList{"analyse", "--seed", "7"} << "--seed counts only with --play";
    QTest::newRow("an option before the command")
        << QStringList{"--ordered", "analyse"} << "--ordered comes before a command";
    QTest::newRow("an option of bench")
        << QStringList{"bench", "--level", "3"} << "nothing for bench";
    QTest::newRow("no threads") << QStringList{"analyse", "--threads", "0"} << "threads '0'";
    QTest::newRow("more threads than allowed")
        << QStringList{"bench", "--threads=257"} << "threads '257' is not a whole number from 1";
    QTest::newRow("threads for solve")
        << QStringList{"solve", "--threads", "2"} << "--threads means nothing for solve";
    QTest::newRow("a summary for analyse")
        << QStringList{"analyse", "--summary"} << "--summary means nothing for analyse";
    QTest::newRow("a flag with a value")
        << QStringList{"analyse", "--play=yes"} << "--play takes no value";
    QTest::newRow("the start of several options")
        << QStringList{"analyse", "--s", "3"} << "ambiguous option '--s' (--start, --seed)";
    // An abbreviation names only options of its command; before a command, any option.
    QTest::newRow("the start of two options of analyse and one of solve")
        << QStringList{"analyse", "--l", "3"} << "ambiguous option '--l' (--level, --log)";
    QTest::newRow("the start of an option of solve alone")
        << QStringList{"analyse", "--lin"} << "unknown option '--lin'";
    QTest::newRow("the start of a flag of solve alone, with a value")
        << QStringList{"puzzle", "--li=3"} << "unknown option '--li=3'";
    QTest::newRow("the start of an option of solve and one of another command")
        << QStringList{"solve", "--s"} << "ambiguous option '--s' (--start, --summary)";
    QTest::newRow("the start of three options before a command")
        << QStringList{"--l", "analyse"} << "ambiguous option '--l' (--level, --log, --line)";
    QTest::newRow("a flag of solve given a value")
        << QStringList{"analyse", "--line=3"} << "option --line means nothing for analyse";
    QTest::newRow("an option of puzzle as the last argument")
        << QStringList{"review", "--win-in"} << "option --win-in means nothing for review";
    QTest::newRow("a stray argument") << QStringList{"analyse", "b2"} << "unexpected argument 'b2'";
    QTest::newRow("an unknown short option") << QStringList{"analyse", "-x"} << "'-x'";
    QTest::newRow("an unknown letter in a group of short options after a long option")
        << QStringList{"analyse", "--ordered", "-xz"} << "unknown option '-x'";
    QTest::newRow("a value for the start of a flag's name")
        << QStringList{"analyse", "--ord=1"} << "option --ordered takes no value";
    // solve takes a position and the rules, nothing of the search.
    for (const char* option : {"--level=5", "--play", "--best", "--seed=1", "--log"}) {
        const QString name = QString(option).section('=', 0, 0);
        QTest::addRow("solve with %s", option)
            << QStringList{"solve", option} << name + " means nothing for solve";
    }
    QTest::newRow("a summary of a position")
        << QStringList{"solve", "--summary", "--moves", "b2"} << "--summary takes no position";
    QTest::newRow("solve a won position")
        << QStringList{"solve", "--moves", "a3 b3 b2 c3 c1"} << "already won by Blue";
    QTest::newRow("solve an occupied target")
        << QStringList{"solve", "--moves", "b2 b2"} << "occupied";
    QTest::newRow("a line of a whole rule set")
        << QStringList{"solve", "--summary", "--line"} << "--line and --summary do not go";
    QTest::newRow("a line for analyse")
        << QStringList{"analyse", "--line"} << "--line means nothing for analyse";
    // review takes a game and nothing else.
    for (const char* option :
         {"--level=5", "--play", "--best", "--seed=1", "--log", "--summary", "--line"}) {
        const QString name = QString(option).section('=', 0, 0);
        QTest::addRow("review with %s", option)
            << QStringList{"review", option} << name + " means nothing for review";
    }
    QTest::newRow("review an occupied target")
        << QStringList{"review", "--moves", "a2 b2 c1 c2 a1 c3 b2"}
        << "move 7 (b2) is on an occupied cell";

    // The game as text holds the rule set, the start and the moves; none may come beside it.
    const QString game = "morvanel/1 free moves a2 b2";
    QTest::newRow("a game with a start")
        << QStringList{"analyse", "--game", game, "--start", "a3 b3 c3 a2 b2 c2"}
        << "options --game and --start do not go together";
    QTest::newRow("a game with moves") << QStringList{"solve", "--moves", "c1", "--game", game}
                                       << "options --game and --moves do not go together";
    QTest::newRow("a game with the ordered rules")
        << QStringList{"review", "--ordered", "--game=" + game}
        << "options --game and --ordered do not go together";
    QTest::newRow("a game given twice")
        << QStringList{"solve", "--game", game, "--game", game} << "--game is given more";
    QTest::newRow("a summary of a game")
        << QStringList{"solve", "--summary", "--game", game} << "--summary takes no position";
    QTest::newRow("a game's text missing") << QStringList{"review", "--game"} << "missing value";
    QTest::newRow("a text that is no game") << QStringList{"solve", "--game", "a2 b2"}
                                            << "not a game: it does not begin with morvanel/1";
    // A word as long as one argument may hold is quoted by its first 40 letters.
    const QString longWord(100000, 'Z');
    QTest::newRow("a game with one long wrong word")
        << QStringList{"review", "--game", "morvanel/1 free moves b2 " + longWord}
        << "not a game: move 2 ('" + QString(40, 'z') + "…') is not a cell (try --help)\n";
    QTest::newRow("moves with one long wrong word")
        << QStringList{"analyse", "--moves", "b2 " + longWord}
        << "move 2 ('" + QString(40, 'Z') + "…') is not a cell (try --help)\n";
    QTest::newRow("a game with a move onto an occupied cell")
        << QStringList{"analyse", "--game", "morvanel/1 free moves a2 b2 c1 c2 a1 c3 b2"}
        << "not a game: move 7 (b2) is on an occupied cell";
    QTest::newRow("a game with a move after its win")
        << QStringList{"review", "--game", "morvanel/1 free moves a3 b3 a2 b2 a1 c1"}
        << "not a game: move 6 (c1) comes after the game was won";
    QTest::newRow("a game shown past its end")
        << QStringList{"solve", "--game", "morvanel/1 free moves a2 b2 c1 c2 at 9"}
        << "not a game: at 9 lies outside moves 1 to 5";
    QTest::newRow("a game whose start is won")
        << QStringList{"solve", "--game", "morvanel/1 free start a3 b3 a2 b1 a1 c2"}
        << "not a game: the start is already won by Blue";
    QTest::newRow("a won game to analyse")
        << QStringList{"analyse", "--game", "morvanel/1 free moves a3 b3 b2 c3 c1"}
        << "already won by Blue; there is nothing to analyse";
    QTest::newRow("a won game to solve")
        << QStringList{"solve", "--line", "--game", "morvanel/1 ordered moves a3 b2 a2 b3 a1"}
        << "already won by Blue; there is nothing to analyse";

    // A puzzle's length must be one that the rule set has puzzles of, its count within them.
    QTest::newRow("a puzzle of an even length")
        << QStringList{"puzzle", "--win-in", "4"} << "win-in '4' is not a puzzle length";
    QTest::newRow("a puzzle of no length")
        << QStringList{"puzzle", "--win-in=0"} << "win-in '0' is not a puzzle length";
    QTest::newRow("a puzzle longer than the free rules have")
        << QStringList{"puzzle", "--win-in", "19"} << "under the free rules: an odd number from 1";
    QTest::newRow("a length that the ordered rules have no puzzle of")
        << QStringList{"puzzle", "--win-in", "43", "--ordered"} << "under the ordered rules";
    QTest::newRow("a length that is not a number")
        << QStringList{"puzzle", "--win-in", "five"} << "win-in 'five'";
    QTest::newRow("a length missing") << QStringList{"puzzle", "--win-in"} << "missing value";
    QTest::newRow("no puzzles at all")
        << QStringList{"puzzle", "--count", "0"} << "count '0' is not a whole number from 1";
    QTest::newRow("a count that is not a number")
        << QStringList{"puzzle", "--count", "2x"} << "count '2x'";
    QTest::newRow("one puzzle more than the length has")
        << QStringList{"puzzle", "--win-in", "17", "--count", "49"}
        << "count '49' is not a whole number from 1 to 48, the puzzles that win in 17 under the "
           "free rules";
    QTest::newRow("a count given twice")
        << QStringList{"puzzle", "--count", "1", "--count=2"} << "--count is given more";
    for (const char* option : {"--level=5", "--play", "--best", "--log", "--summary", "--line",
                               "--start=a3 b3 c3 a2 b2 c2", "--moves=b2", "--game=x"}) {
        const QString name = QString(option).section('=', 0, 0);
        QTest::addRow("puzzle with %s", qPrintable(name))
            << QStringList{"puzzle", option} << name + " means nothing for puzzle";
    }
    QTest::newRow("a puzzle length for solve")
        << QStringList{"solve", "--win-in", "3"} << "--win-in means nothing for solve";
    QTest::newRow("a count for analyse")
        << QStringList{"analyse", "--count", "3"} << "--count means nothing for analyse";
}

void TestCli::badInput() {
    QFETCH(QStringList, args);
    QFETCH(QString, mentions);
    const Run run = RunCli(args);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.size() < 160, qPrintable(run.err));
    QVERIFY2(run.err.startsWith("morvanel-cli: "), qPrintable(run.err));
    QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
    QCOMPARE(RefusalFault(Passed(args), RefusalMessage(run.err)), std::string());
}

// The parser, the position builder and the reader of the puzzles' length and count take any
// input: each either refuses it with a message that says what is wrong or builds a position that
// obeys the game's invariants and is not won, or a length and count that the puzzles have.
void TestCli::randomInputInProcess() {
    SeededRandom random(31337);
    int accepted = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::vector<std::string> args = RandomArguments(random);
        std::string error;
        const auto request = ParseCommandLine(args, error);
        if (request) {
            QVERIFY(error.empty());
            if (request->help || request->version) continue;
            bool built = false; // the position, or the puzzles' length and count
            if (request->command == CliRequest::Command::Puzzle) {
                const auto set = ReadPuzzleSet(*request, error);
                QVERIFY(!set || (set->count >= 1 &&
                                 set->count <= PuzzleCount(request->ordered, set->plies)));
                built = set.has_value();
            } else if (request->command == CliRequest::Command::Analyse ||
                       request->command == CliRequest::Command::Review ||
                       (request->command == CliRequest::Command::Solve && !request->summary)) {
                const auto position = BuildPosition(*request, error);
                if (position) {
                    QCOMPARE(InvariantFault(*position), std::string());
                    QVERIFY(!position->GameOver || request->command == CliRequest::Command::Review);
                }
                built = position.has_value();
            } else {
                continue;
            }
            if (built) {
                ++accepted;
                continue;
            }
        }
        QVERIFY(!error.empty() && error.find('\n') == std::string::npos);
        const std::string fault = RefusalFault(args, error);
        QVERIFY2(fault.empty(), (Listed(args) + ": " + error + ": " + fault).c_str());
        ++refused;
    }
    QVERIFY(accepted > 100 && refused > 1000);
}

// The real program on random argument lists: it analyses or refuses, and nothing else; a refusal
// says what is wrong.
void TestCli::randomArguments() {
    SeededRandom random(4711);
    for (int i = 0; i < 250; ++i) {
        QStringList args;
        for (const std::string& arg : RandomArguments(random))
            args << QString::fromLocal8Bit(arg.c_str());
        const Run run = RunCli(args);
        const QString what = args.join(QStringLiteral(" | "));
        QVERIFY2(run.status == 0 || run.status == 2, qPrintable(what + ": " + run.err));
        QVERIFY2(!run.err.contains("Sanitizer") && !run.err.contains("runtime error"),
                 qPrintable(run.err));
        if (run.status == 2) {
            QVERIFY2(run.out.isEmpty(), qPrintable(what));
            QVERIFY2(run.err.startsWith("morvanel-cli: ") && run.err.count('\n') == 1,
                     qPrintable(what + ": " + run.err));
            const std::string fault = RefusalFault(Passed(args), RefusalMessage(run.err));
            QVERIFY2(fault.empty(),
                     qPrintable(what + ": " + run.err + QString::fromStdString(fault)));
        } else {
            QVERIFY2(run.out.endsWith('\n') && !run.out.isEmpty(), qPrintable(what));
        }
    }
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
