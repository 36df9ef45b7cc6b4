/*
 * Drives a game session by lines of text and answers each with a list of lines: JSON objects for
 * events and queries, plain "error" lines for refusals, and a closing "done". Run empties the
 * answer, splits the command line, checks its arguments and calls the session or the narrator.
 * While the session works, it calls Hear, which writes a line for each event but the command's
 * end, and the narrator's voice adds "say" lines. They all pass through Answer, which hands each
 * to the sink at once and keeps it for Run to return. Log lines are also kept in log_, from which
 * the state line lists them.
 */
#include "protocol.h"

#include "session/commands.h"

#include <charconv>

namespace morvanel {

namespace {

// Every command by its enumerator's name, and whether `give` takes it: the commands that take
// something (a cell, a level, a text) and the front end's own have their own lines or none.
struct CommandEntry {
    Command command;
    const char* word;
    // With false, Run refuses the word with an error; the session's own Give would do nothing and
    // leave the caller without a reason.
    bool given;
};
// Searched in both directions, by CommandWord and CommandOfWord. A new enumerator needs its entry
// here, or it is written as an empty word and cannot be given.
constexpr CommandEntry CommandWords[] = {
    {Command::PlayCell, "PlayCell", false},
    {Command::Move, "Move", true},
    {Command::New, "New", true},
    {Command::Hint, "Hint", true},
    {Command::Eval, "Eval", true},
    {Command::Random, "Random", true},
    {Command::ToStart, "ToStart", true},
    {Command::Back, "Back", true},
    {Command::Forward, "Forward", true},
    {Command::ToEnd, "ToEnd", true},
    {Command::OrderedCoins, "OrderedCoins", true},
    {Command::ExpertMode, "ExpertMode", true},
    {Command::BestMove, "BestMove", true},
    {Command::Level, "Level", false},
    {Command::ResetLevel, "ResetLevel", true},
    {Command::AnalyzeMode, "AnalyzeMode", true},
    {Command::SetupMode, "SetupMode", true},
    {Command::DisplayLog, "DisplayLog", true},
    {Command::PerfectPlay, "PerfectPlay", true},
    {Command::WritePerfectPlay, "WritePerfectPlay", true},
    {Command::ReviewGame, "ReviewGame", true},
    {Command::Puzzle, "Puzzle", true},
    {Command::CopyGame, "CopyGame", false},
    {Command::PasteGame, "PasteGame", false},
    {Command::ClearLog, "ClearLog", true},
    {Command::SayBoard, "SayBoard", false},
    {Command::Help, "Help", false},
    {Command::Quit, "Quit", false},
};

struct OptionEntry {
    Option option;
    const char* word;
};
// The order here is also the order of the options in the state line. Level has an entry because
// OptionLine needs its word, but it is a number: the "option" line refuses it and the state line
// writes it apart.
constexpr OptionEntry OptionWords[] = {
    {Option::ExpertMode, "ExpertMode"},
    {Option::BestMove, "BestMove"},
    {Option::Level, "Level"},
    {Option::OrderedCoins, "OrderedCoins"},
    {Option::AnalyzeMode, "AnalyzeMode"},
    {Option::SetupMode, "SetupMode"},
    {Option::ShowLog, "ShowLog"},
    {Option::PerfectPlay, "PerfectPlay"},
};

const char* GroupWord(CommandGroup group) {
    switch (group) {
    case CommandGroup::Game:
        return "Game";
    case CommandGroup::Record:
        return "Record";
    case CommandGroup::Options:
        return "Options";
    case CommandGroup::Study:
        return "Study";
    case CommandGroup::Text:
        return "Text";
    case CommandGroup::Window:
        // The last enumerator leaves the switch for the return after it, so the function returns a
        // word on each path. Without a default, a compiler that checks switches can point out an
        // enumerator added later. RuleWord and PositionWord are built the same way.
        break;
    }
    return "Window";
}

const char* RuleWord(Rule rule) {
    switch (rule) {
    case Rule::Always:
        return "Always";
    case Rule::OpeningOrExpert:
        return "OpeningOrExpert";
    case Rule::Expert:
        break;
    }
    return "Expert";
}

const char* PositionWord(PositionChange how) {
    switch (how) {
    case PositionChange::NewGame:
        return "NewGame";
    case PositionChange::RecordStep:
        return "RecordStep";
    case PositionChange::RandomStart:
        return "RandomStart";
    case PositionChange::GameRead:
        break;
    }
    return "GameRead";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// One JSON object written field by field, in order.
class Json {
public:
    // Starts the object with its kind as the field "e". The kind is not escaped, so it has to be a
    // plain word.
    explicit Json(const char* kind) { text_ = std::string("{\"e\":\"") + kind + '"'; }
    Json() { text_ = "{"; }

    // The value goes in as it is and has to be finished JSON: a number, true, null, an array, an
    // object or a string already quoted by JsonString. The name is not escaped either.
    Json& Raw(const char* name, const std::string& value) {
        // A length of 1 is the opening brace alone, so the first field gets no comma; after the
        // kind's constructor the text is longer and even the first field gets one.
        if (text_.size() > 1) text_ += ',';
        text_ += '"';
        text_ += name;
        text_ += "\":";
        text_ += value;
        return *this;
    }
    Json& Number(const char* name, int64_t value) { return Raw(name, std::to_string(value)); }
    Json& Flag(const char* name, bool value) { return Raw(name, Bool(value)); }
    Json& String(const char* name, const std::string& value) {
        return Raw(name, JsonString(value));
    }
    // Closes a copy; the object itself stays open and could take more fields.
    std::string Done() const { return text_ + '}'; }

private:
    std::string text_;
};

// The values as a JSON array.
std::string Array(const std::vector<std::string>& values) {
    // The values have to be JSON already; plain strings must go through JsonString first.
    return '[' + Joined(values, ",") + ']';
}

// A whole number, the whole of `word`, within [low, high].
std::optional<int> NumberIn(const std::string& word, int low, int high) {
    int value = 0;
    const char* end = word.data() + word.size();
    // from_chars skips no spaces, takes no plus sign and reports a number too large for int as a
    // fault, so none of these needs a test of its own.
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    // The whole word has to be used up: "3x" stops at the x and is refused, as is "9" within [0,
    // 8]. Leading zeros pass: "07" is 7.
    if (word.empty() || fault != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// The words of a line, split at runs of spaces.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(' ', at);
        // Only spaces were left, so there is no further word; a line of nothing but spaces gives
        // an empty list.
        if (start == std::string::npos) break;
        // For the last word find gives npos, the largest size_t, and min turns it into the line's
        // end. In "play  4" the words are cut at 0 to 4 and 6 to 7.
        const size_t stop = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, stop - start));
        at = stop;
    }
    return words;
}

// The length of the valid UTF-8 sequence at `at` (1 to 4), or 0 when none begins there.
size_t Utf8Length(const std::string& text, size_t at) {
    // Read as unsigned, because char may be signed and a byte such as 0xe2 would then be negative
    // and fail the range tests.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;  // no overlong forms
        if (lead == 0xed) high = 0x9f; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f; // nothing above U+10FFFF
    } else {
        // No lead byte of a longer sequence. ASCII ends here as well, which is why JsonString asks
        // only for bytes from 0x80 up.
        return 0;
    }
    // Has to come before the following bytes are read, since the sequence may be cut off by the
    // end of the text.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    // Starts at the third byte: the second was held to its narrower range above, the others have
    // the full one.
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
    return length;
}

} // namespace

std::string JsonString(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string json;
    // Room for the text and its two quotes; escapes can still make the string grow.
    json.reserve(text.size() + 2);
    json += '"';
    // The step is left to the body, because a sequence of several bytes moves on by its own
    // length.
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"' || byte == '\\') {
            json += '\\';
            json += char(byte);
        } else if (byte < 0x20 || byte == 0x7f) {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 15];
        } else if (byte >= 0x80) {
            const size_t length = Utf8Length(text, at);
            if (length == 0) {
                json += "\\ufffd";
                ++at;
            } else {
                json.append(text, at, length);
                at += length;
            }
            // Skips the step at the end of the loop, since both branches above have moved on
            // already.
            continue;
        } else {
            json += char(byte);
        }
        ++at;
    }
    json += '"';
    return json;
}

const char* CommandWord(Command command) {
    // An empty word, not a null pointer, for a command without an entry, so the result can go
    // straight into a string.
    for (const CommandEntry& entry : CommandWords)
        if (entry.command == command) return entry.word;
    return "";
}

std::optional<Command> CommandOfWord(const std::string& word) {
    // The match is exact, capitals included: "hint" is no command.
    for (const CommandEntry& entry : CommandWords)
        if (word == entry.word) return entry.command;
    return std::nullopt;
}

const char* OptionWord(Option option) {
    for (const OptionEntry& entry : OptionWords)
        if (entry.option == option) return entry.word;
    return "";
}

std::optional<Option> OptionOfWord(const std::string& word) {
    for (const OptionEntry& entry : OptionWords)
        if (word == entry.word) return entry.option;
    return std::nullopt;
}

// The narrator is built on session_, so session_ has to be declared before it. It also joins the
// listeners first, and hears each event before this object does. Its "say" line for a command
// comes only as the command ends, after the lines of the events before it.
SessionProtocol::SessionProtocol(const Translator& translator, uint64_t seed)
    : session_(translator, seed), narrator_(session_, [this](const std::string& announcement) {
          Answer(Json("say").String("text", announcement).Done());
      }) {
    session_.AddListener(*this);
}

// Takes out this object only; the narrator takes itself out as it is destroyed.
SessionProtocol::~SessionProtocol() {
    session_.RemoveListener(*this);
}

void SessionProtocol::SetLineSink(std::function<void(const std::string&)> sink) {
    // An empty function switches the sink off, as Answer tests it before each call.
    sink_ = std::move(sink);
}

void SessionProtocol::Answer(std::string line) {
    // The sink gets the line while the command is still running, so a caller can follow a long
    // one. It has to come first, as the line is moved away on the next line.
    if (sink_) sink_(line);
    answer_.push_back(std::move(line));
}

std::vector<std::string> SessionProtocol::Run(const std::string& commandLine) {
    // The last Run moved the vector out, and what a moved-from vector holds is not to be relied
    // on.
    answer_.clear();
    // Refusals are plain text and not JSON; the closing "done" follows them all the same.
    const auto refuse = [this](const std::string& why) { Answer("error " + why); };
    const size_t space = commandLine.find(' ');
    // Without a space, npos makes this the whole line. Only "paste" is judged by this word, so it
    // has to stand at the very start; a leading space would leave the word empty.
    const std::string word = commandLine.substr(0, space);
    if (word == "paste") {
        // The rest of the line after one space, as it is: a text of any length and bytes.
        session_.PasteGame(space == std::string::npos ? std::string()
                                                      : commandLine.substr(space + 1));
        Answer(Json("done").Done());
        // answer_ is a member and no local variable, so without the move the whole list would be
        // copied.
        return std::move(answer_);
    }

    const std::vector<std::string> words = WordsOf(commandLine);
    // An empty list is caught here, because size() is unsigned and taking 1 from 0 would wrap
    // round to a huge number.
    const size_t arguments = words.empty() ? 0 : words.size() - 1;
    // Refuses a wrong number of arguments with the usage text. Each branch asks it before it reads
    // words[1] or words[2], which would otherwise lie past the end.
    const auto takes = [&](size_t count, const char* form) {
        if (arguments == count) return true;
        refuse(std::string("usage: ") + form);
        return false;
    };
    if (words.empty()) {
        refuse("empty line");
    } else if (words[0] == "play") {
        if (takes(1, "play <cell 0-8>")) {
            // Checked here, so that the session is called only with a cell of the board.
            if (const auto cell = NumberIn(words[1], 0, CellCount - 1))
                session_.PlayCell(*cell);
            else
                refuse("no cell " + JsonString(words[1]) + ": 0 to 8");
        }
    } else if (words[0] == "give") {
        if (takes(1, "give <Command>")) {
            const std::optional<Command> command = CommandOfWord(words[1]);
            // An unknown word leaves command empty, and an empty optional equals no entry, so
            // given stays false and *command is read only when there is a value.
            bool given = false;
            for (const CommandEntry& entry : CommandWords)
                if (command == entry.command) given = entry.given;
            // Three outcomes: "Hint" is carried out, "PlayCell" is known but needs a cell, and a
            // word outside the table is no command at all.
            if (given)
                session_.Give(*command);
            else if (command)
                refuse("give takes a command that takes nothing, not " + JsonString(words[1]));
            else
                refuse("no command " + JsonString(words[1]));
        }
    } else if (words[0] == "option") {
        if (takes(2, "option <Option> <0|1>")) {
            const std::optional<Option> option = OptionOfWord(words[1]);
            const std::optional<int> on = NumberIn(words[2], 0, 1);
            // A wrong option is reported before a wrong value, so only one error is written.
            // "Level" is a known word but has a line of its own.
            if (!option || option == Option::Level)
                refuse("no option " + JsonString(words[1]) + " that is on or off");
            else if (!on)
                refuse("an option is 0 or 1, not " + JsonString(words[2]));
            else
                session_.SetOption(*option, *on == 1);
        }
    } else if (words[0] == "level") {
        if (takes(1, "level <1-20>")) {
            // The limits come from the constants, but the usage text and the refusal spell out 1
            // to 20, so a change of the constants has to be carried into both.
            if (const auto level = NumberIn(words[1], MinLevel, MaxLevel))
                session_.SetLevel(*level);
            else
                refuse("no level " + JsonString(words[1]) + ": 1 to 20");
        }
    } else if (words[0] == "copy") {
        if (takes(0, "copy")) {
            // When the session gives no text, no "copied" line is written; the answer then holds
            // only what the session told and "done".
            if (const std::optional<std::string> text = session_.CopyGame())
                Answer(Json("copied").String("text", *text).Done());
        }
    } else if (words[0] == "board") {
        // The answer comes through the narrator's voice, as a "say" line.
        if (takes(0, "board")) narrator_.SayBoard();
    } else if (words[0] == "state") {
        if (takes(0, "state")) Answer(StateLine());
    } else if (words[0] == "commands") {
        if (takes(0, "commands")) Answer(CommandsLine());
    } else {
        refuse("no command line " + JsonString(words[0]));
    }
    // Written after refusals too, so a reader can take lines until this one.
    Answer(Json("done").Done());
    return std::move(answer_);
}

void SessionProtocol::Hear(const Event& event) {
    if (const auto* cell = std::get_if<event::CellChanged>(&event)) {
        // The event carries only the cell's number; the look is read from the session as the line
        // is written.
        Answer(CellLine(cell->cell));
    } else if (std::holds_alternative<event::MarksChanged>(event)) {
        Answer(Json("marks").Done());
    } else if (std::holds_alternative<event::StatusChanged>(event)) {
        // Put together by hand, because the state line holds the same fields and both take them
        // from StatusFields.
        Answer("{\"e\":\"status\"," + StatusFields() + '}');
    } else if (const auto* option = std::get_if<event::OptionChanged>(&event)) {
        Answer(OptionLine(option->option));
    } else if (const auto* line = std::get_if<event::LogLine>(&event)) {
        // Kept here because the session tells only whether its log is empty and does not give its
        // lines back.
        log_.push_back(line->line);
        Answer(Json("log").String("line", line->line).Done());
    } else if (std::holds_alternative<event::LogCleared>(event)) {
        log_.clear();
        Answer(Json("logCleared").Done());
    } else if (const auto* made = std::get_if<event::MoveMade>(&event)) {
        const PlayedMove& move = made->move;
        // A coin from off the board keeps its -1 in "from".
        Answer(Json("move")
                   .Number("no", move.moveNo)
                   .Number("side", move.side)
                   .Number("coin", move.coin)
                   .Number("from", move.from)
                   .Number("to", move.to)
                   .Flag("computer", move.byComputer)
                   .Done());
    } else if (const auto* won = std::get_if<event::GameWon>(&event)) {
        Answer(Json("won").Number("side", won->side).Done());
    } else if (const auto* refused = std::get_if<event::CellRefused>(&event)) {
        Answer(Json("refused").Number("cell", refused->cell).Done());
    } else if (const auto* shown = std::get_if<event::PositionShown>(&event)) {
        Answer(Json("position").Raw("how", JsonString(PositionWord(shown->how))).Done());
    } else if (const auto* told = std::get_if<event::Told>(&event)) {
        // Passed on but not added to log_, which LogLine alone fills.
        Answer(Json("told").String("line", told->line).Done());
    } else if (std::holds_alternative<event::Alert>(event)) {
        Answer(Json("alert").Done());
    }
    // A command's end is the answer's end, "done", which Run writes.
}

std::string SessionProtocol::CellLine(int cell) const {
    const CellShown shown = session_.Shown(cell);
    Json json("cell");
    json.Number("cell", cell);
    // A coin goes before a mark. Coin 3 on cell 4, next to move, gives
    // {"e":"cell","cell":4,"coin":3,"next":true}; a cell with neither coin nor mark gives its
    // number alone.
    if (shown.coin != 0) {
        json.Number("coin", shown.coin).Flag("next", shown.next);
    } else if (const std::optional<Mark>& mark = shown.mark) {
        switch (mark->kind) {
        case Mark::Kind::Hint:
            // Carries the score itself, though a hint is meant to show only its sign; what to draw
            // is left to the reader.
            json.String("mark", "hint").Number("score", mark->score);
            break;
        case Mark::Kind::Score:
            json.String("mark", "score").Number("score", mark->score);
            break;
        case Mark::Kind::Perfect:
            json.String("mark", "perfect").String("verdict", VerdictMark(mark->verdict));
            break;
        }
        // Common to the three kinds: the side for which the mark was written, which tells whose
        // win a positive score is.
        json.Number("side", mark->side);
    }
    return json.Done();
}

std::string SessionProtocol::OptionLine(Option option) const {
    Json json("option");
    json.String("option", OptionWord(option));
    // IsOn is never true for the level, so it gets its number under a field of its own.
    if (option == Option::Level)
        json.Number("level", session_.CurrentOptions().Level);
    else
        json.Flag("on", session_.IsOn(option));
    return json.Done();
}

// The status's fields, without braces: the next coin, the end of the game, the side to move, the
// move's number and the commands of the table whose rule holds now.
std::string SessionProtocol::StatusFields() const {
    const GameState& state = session_.State();
    std::vector<std::string> enabled;
    // Goes through the table and not the enumeration, so the words come in the table's order and a
    // command that the table lacks is not listed.
    for (const CommandInfo& info : CommandTable())
        if (session_.IsEnabled(info.command))
            enabled.push_back(JsonString(CommandWord(info.command)));
    std::string fields = Json()
                             .Number("next", state.NextCoin)
                             .Flag("over", state.GameOver)
                             .Number("side", state.SideToMove)
                             .Number("moveNo", state.MoveNo)
                             .Raw("enabled", Array(enabled))
                             .Done();
    // Cuts off both braces, so the fields can be set into another object: {"a":1} has 7
    // characters, and the 5 from index 1 are "a":1.
    return fields.substr(1, fields.size() - 2);
}

std::string SessionProtocol::StateLine() const {
    std::vector<std::string> cells, log;
    // Each is a full cell line, with its own "e" field, so a reader can treat it like the event.
    for (int cell = 0; cell < CellCount; ++cell)
        cells.push_back(CellLine(cell));
    for (const std::string& line : log_)
        log.push_back(JsonString(line));
    Json options;
    for (const OptionEntry& entry : OptionWords)
        if (entry.option != Option::Level) options.Flag(entry.word, session_.IsOn(entry.option));
    const std::optional<int> puzzle = session_.PuzzlePlies();
    // Two pieces make one object: the status fields come without braces, and substr(1) takes only
    // the opening brace from the rest, whose closing one ends the whole. Without a puzzle the
    // field is null and not left out.
    return "{\"e\":\"state\"," + StatusFields() + ',' +
           Json()
               .Raw("cells", Array(cells))
               .Raw("options", options.Done())
               .Number("level", session_.CurrentOptions().Level)
               .Raw("log", Array(log))
               .Raw("puzzle", puzzle ? std::to_string(*puzzle) : "null")
               .Number("nextPuzzle", session_.NextPuzzlePlies())
               .Done()
               .substr(1);
}

std::string SessionProtocol::CommandsLine() const {
    const Words& words = session_.Language();
    std::vector<std::string> table, groups;
    // The captions and descriptions go through Say and so come in the session's language; the
    // words for command, group, rule and option stay the same in any language, for a program to
    // match.
    for (const CommandInfo& info : CommandTable())
        table.push_back(Json()
                            .String("name", info.name)
                            .String("command", CommandWord(info.command))
                            .String("group", GroupWord(info.group))
                            .String("caption", words.Say(info.caption))
                            .String("keys", info.keys)
                            .String("does", words.Say(info.does))
                            .Flag("guarded", info.guarded)
                            .String("rule", RuleWord(info.rule))
                            .Raw("option", info.option ? JsonString(OptionWord(*info.option))
                                                       : std::string("null"))
                            .Done());
    // Sent apart from the table, in the order of CommandGroups; the "group" word links each title
    // to its commands.
    for (const CommandGroup group : CommandGroups)
        groups.push_back(Json()
                             .String("group", GroupWord(group))
                             .String("title", words.Say(GroupTitle(group)))
                             .Done());
    return Json("commands")
        .Raw("table", Array(table))
        .Raw("groups", Array(groups))
        .String("cellDoes", words.Say(CellCommandDoes()))
        .Done();
}

} // namespace morvanel
