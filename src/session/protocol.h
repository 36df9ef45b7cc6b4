#pragma once

// The game session driven by lines of text: one command line in, the lines of the events it
// caused out, each a JSON object on one line. The command-line driver, the browser's module and
// the tests all speak it, so that two builds of the game can be compared byte for byte.

#include "session/game_session.h"
#include "session/narrator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvanel {

// A session with its narrator, told what to do by command lines:
//
//   play <cell 0-8>              a click on the cell
//   give <Command>               a command that takes nothing, by its enumerator's name (New,
//                                Move, Hint, ..., the options' commands switch them over)
//   option <Option> <0|1>        an option on or off, by its enumerator's name (ShowLog, ...)
//   level <1-20>                 the level box
//   paste <text>                 a game read from its text: the rest of the line, as it is
//   copy                         the game as text ({"e":"copied",...})
//   board                        the board in words, as the narrator says it
//   state                        everything a front end draws, at once
//   commands                     the table of commands in the session's language, each with
//                                the rule that enables it (Always, OpeningOrExpert, Expert)
//
// Every event of the session is one line ({"e":"cell",...}, {"e":"log",...}, ...), the
// narrator's announcement one more ({"e":"say",...}), and the last line of every answer is
// {"e":"done"}. A line that is none of these answers "error <why>" before it.
class SessionProtocol final : public Listener {
public:
    // The words come in the language of `translator`, which outlives the protocol; the game's
    // random choices from `seed`.
    SessionProtocol(const Translator& translator, uint64_t seed);
    ~SessionProtocol() override;
    SessionProtocol(const SessionProtocol&) = delete;
    SessionProtocol& operator=(const SessionProtocol&) = delete;

    // Carries out one command line and returns the lines that it caused, in order.
    std::vector<std::string> Run(const std::string& commandLine);
    // `sink` hears each line of an answer at once, as the command writes it, so that a front
    // end can show the log's progress lines while the computer thinks; Run still returns the
    // whole answer. An empty sink hears nothing.
    void SetLineSink(std::function<void(const std::string&)> sink);

    const GameSession& Session() const { return session_; }

    void Hear(const Event& event) override;

private:
    void Answer(std::string line);
    std::string CellLine(int cell) const;
    std::string OptionLine(Option option) const;
    std::string StatusFields() const;
    std::string StateLine() const;
    std::string CommandsLine() const;

    GameSession session_;
    Narrator narrator_;
    std::function<void(const std::string&)> sink_; // hears each line as it is written
    std::vector<std::string> answer_;              // the lines of the command under way
    std::vector<std::string> log_;                 // the log's lines as a front end holds them
};

// `text` as a JSON string, quotes included: quotes and backslashes escaped, control characters
// as \uXXXX, UTF-8 kept, and a byte that is not part of valid UTF-8 as \ufffd.
std::string JsonString(const std::string& text);

// The names in the protocol's lines: a command's or an option's enumerator's name, or nothing
// for a name that is none.
const char* CommandWord(Command command);
std::optional<Command> CommandOfWord(const std::string& word);
const char* OptionWord(Option option);
std::optional<Option> OptionOfWord(const std::string& word);

} // namespace morvanel
