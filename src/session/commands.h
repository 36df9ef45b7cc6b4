#pragma once

// The table of the game's commands: what each is called, the keys that give it, what it does,
// its group and the rule that enables it. Every front end makes its controls, keys, tooltips,
// menus and help from it.

#include "session/game_session.h"
#include "session/text.h"

#include <optional>
#include <vector>

namespace morvanel {

// The groups of the commands, in the order in which the help and the menu of commands show
// them.
enum class CommandGroup { Game, Record, Options, Study, Text, Window };

struct CommandInfo {
    const char* name; // the front end's name for it: "actionNew"
    Command command;  // what it gives
    CommandGroup group;
    Text caption;     // "New"
    const char* keys; // the keys, in Qt's portable notation, "; " between them: "Left; Ctrl+Z"
    Text does;        // a sentence without its stop: "Starts a new game"
    // Whether the session's rule for the command enables it; the others are always there (a
    // front end's own commands, and Copy, which copies the log's selection too).
    bool guarded;
    // When the session carries the command out: always, at the opening or in Expert Mode, or
    // in Expert Mode only. Move is there for the computer to open the game, or always in Expert
    // Mode.
    Rule rule;
    std::optional<Option> option; // the option that the command switches over, if it is one
};

// Every command but the cells', group by group, in the order of the help.
const std::vector<CommandInfo>& CommandTable();

// The command of a cell: its caption is the cell's name, its key the keypad's digit.
Text CellCommandDoes();

// A group's title in the help and the menu: "The game", "The move record", ...
Text GroupTitle(CommandGroup group);

// The groups in their order.
inline constexpr CommandGroup CommandGroups[] = {CommandGroup::Game,    CommandGroup::Record,
                                                 CommandGroup::Options, CommandGroup::Study,
                                                 CommandGroup::Text,    CommandGroup::Window};

} // namespace morvanel
