/*
 * Holds the commands as data: one row per command ties its identifier to the words and keys that a
 * front end shows and to the rule that the session obeys. GameSession::RuleOf searches these rows
 * and IsEnabled weighs the rule found against Expert Mode and the move number, so a rule edited
 * here changes what the session carries out, not just what is displayed. The cells' sentence and
 * the groups' titles stand in functions of their own beside the table. Wording leaves here as
 * source texts with a context, and a Translator turns them into the player's language later.
 */
#include "commands.h"

namespace morvanel {

// The letters are the commands' initials where they are free; Ctrl+Z and Ctrl+Shift+Z (or
// Ctrl+Y) step through the record like undo and redo, whatever the desktop's own key scheme
// says.
const std::vector<CommandInfo>& CommandTable() {
    using Group = CommandGroup;
    // Rows are filled by position, in the order of CommandInfo's fields. Caption and sentence are
    // both Text, so swapping them would still compile. RuleOf takes the first row whose command
    // matches: for Command::Move it finds Rule::OpeningOrExpert, which IsEnabled grants at MoveNo
    // 1 or in Expert Mode. A command without a row counts as Rule::Always, so leaving out the row
    // of an expert command would open it to everyone. The guarded flag does not loosen the rule:
    // Copy has false there, yet the session's CopyGame still runs only in Expert Mode. Level names
    // no option because SetOption takes on or off, while a level is a number.
    static const std::vector<CommandInfo> table = {
        {"actionNew", Command::New, Group::Game, MORVANEL_TEXT("MainWindow", "New"), "N",
         MORVANEL_TEXT("MainWindow", "Starts a new game"), true, Rule::Always, std::nullopt},
        {"actionMove", Command::Move, Group::Game, MORVANEL_TEXT("MainWindow", "Move"), "M",
         MORVANEL_TEXT("MainWindow", "The computer plays the next move"), true,
         Rule::OpeningOrExpert, std::nullopt},
        {"actionSayBoard", Command::SayBoard, Group::Game,
         MORVANEL_TEXT("MainWindow", "The board in words"), "W",
         MORVANEL_TEXT("MainWindow", "Says the whole board, row by row, and whose move it is"),
         false, Rule::Always, std::nullopt},
        {"actionHint", Command::Hint, Group::Game, MORVANEL_TEXT("MainWindow", "Hint"), "H",
         MORVANEL_TEXT("MainWindow", "Marks each empty cell: plus wins, minus loses"), true,
         Rule::Expert, std::nullopt},
        {"actionEval", Command::Eval, Group::Game, MORVANEL_TEXT("MainWindow", "Eval"), "E",
         MORVANEL_TEXT("MainWindow", "Writes each empty cell's score into it"), true, Rule::Expert,
         std::nullopt},
        {"actionRandom", Command::Random, Group::Game, MORVANEL_TEXT("MainWindow", "Random"), "R",
         MORVANEL_TEXT("MainWindow", "Starts a game with all six coins on random cells"), true,
         Rule::Expert, std::nullopt},

        {"actionBack", Command::Back, Group::Record, MORVANEL_TEXT("MainWindow", "Step back"),
         "Left; Ctrl+Z", MORVANEL_TEXT("MainWindow", "Takes back one move"), true, Rule::Expert,
         std::nullopt},
        {"actionForward", Command::Forward, Group::Record,
         MORVANEL_TEXT("MainWindow", "Step forward"), "Right; Ctrl+Shift+Z; Ctrl+Y",
         MORVANEL_TEXT("MainWindow", "Replays one move"), true, Rule::Expert, std::nullopt},
        {"actionToStart", Command::ToStart, Group::Record,
         MORVANEL_TEXT("MainWindow", "First move"), "Home",
         MORVANEL_TEXT("MainWindow", "Back to the start of the game"), true, Rule::Expert,
         std::nullopt},
        {"actionToEnd", Command::ToEnd, Group::Record, MORVANEL_TEXT("MainWindow", "Last move"),
         "End", MORVANEL_TEXT("MainWindow", "Forward to the last move played"), true, Rule::Expert,
         std::nullopt},

        {"actionOrderedCoins", Command::OrderedCoins, Group::Options,
         MORVANEL_TEXT("GameSession", "Ordered Coins"), "O",
         MORVANEL_TEXT("MainWindow",
                       "Only a side's three coins in order win: 1-3-5 or 2-4-6, the middle coin "
                       "in the middle; the level goes back to its default"),
         true, Rule::Always, Option::OrderedCoins},
        {"actionExpertMode", Command::ExpertMode, Group::Options,
         MORVANEL_TEXT("GameSession", "Expert Mode"), "X",
         MORVANEL_TEXT("MainWindow", "Unlocks the analysis tools and the options below"), true,
         Rule::Always, Option::ExpertMode},
        {"actionBestMove", Command::BestMove, Group::Options,
         MORVANEL_TEXT("GameSession", "Best Move"), "B",
         MORVANEL_TEXT("MainWindow",
                       "The computer picks only among its best-scored cells; switched on, it "
                       "puts the level back to its default"),
         true, Rule::Expert, Option::BestMove},
        {"actionAnalyzeMode", Command::AnalyzeMode, Group::Options,
         MORVANEL_TEXT("GameSession", "Analyze Mode"), "A",
         MORVANEL_TEXT("MainWindow", "Keeps the scores on display after every move"), true,
         Rule::Expert, Option::AnalyzeMode},
        {"actionSetupMode", Command::SetupMode, Group::Options,
         MORVANEL_TEXT("GameSession", "Setup Mode"), "U",
         MORVANEL_TEXT("MainWindow", "The computer does not answer: you move both sides"), true,
         Rule::Expert, Option::SetupMode},
        {"actionDisplayLog", Command::DisplayLog, Group::Options,
         MORVANEL_TEXT("GameSession", "Display Log"), "D",
         MORVANEL_TEXT("MainWindow",
                       "The log shows every move the computer examines; without it the log "
                       "shows where the computer is while it thinks, 13/9 for the ninth cell "
                       "of its 13th pass"),
         true, Rule::Expert, Option::ShowLog},
        {"actionLevel", Command::Level, Group::Options, MORVANEL_TEXT("MainWindow", "Level"), "L",
         MORVANEL_TEXT("MainWindow",
                       "How many plies deep the computer looks, from 1 to 20. In the box a "
                       "typed level counts at once, Up and Down step it, Return keeps the focus "
                       "there and Escape leaves the box and keeps the level"),
         true, Rule::Expert, std::nullopt},
        {"actionResetLevel", Command::ResetLevel, Group::Options,
         MORVANEL_TEXT("MainWindow", "Default level"), "",
         MORVANEL_TEXT("MainWindow", "Puts the level back to its default"), true, Rule::Expert,
         std::nullopt},

        {"actionPerfectPlay", Command::WritePerfectPlay, Group::Study,
         MORVANEL_TEXT("MainWindow", "Perfect play"), "S",
         MORVANEL_TEXT("MainWindow",
                       "Writes every empty cell's perfect-play verdict and the best line into "
                       "the log"),
         true, Rule::Expert, std::nullopt},
        {"actionPerfectPlayOnBoard", Command::PerfectPlay, Group::Study,
         MORVANEL_TEXT("GameSession", "Perfect play on the board"), "P",
         MORVANEL_TEXT("MainWindow", "Shows every empty cell's perfect-play verdict on the board"),
         true, Rule::Expert, Option::PerfectPlay},
        {"actionReview", Command::ReviewGame, Group::Study, MORVANEL_TEXT("MainWindow", "Review"),
         "V", MORVANEL_TEXT("MainWindow", "Writes the review of the game's mistakes into the log"),
         true, Rule::Expert, std::nullopt},
        {"actionPuzzle", Command::Puzzle, Group::Study, MORVANEL_TEXT("MainWindow", "Puzzle"), "T",
         MORVANEL_TEXT("MainWindow",
                       "Sets up a position where the side to move wins and only one move wins "
                       "fastest; you play that side"),
         true, Rule::Expert, std::nullopt},

        {"actionCopy", Command::CopyGame, Group::Text, MORVANEL_TEXT("MainWindow", "Copy"),
         "Ctrl+C",
         MORVANEL_TEXT("MainWindow",
                       "Copies the log's selection, or else in Expert Mode the game as text"),
         false, Rule::Expert, std::nullopt},
        {"actionPaste", Command::PasteGame, Group::Text,
         MORVANEL_TEXT("MainWindow", "Paste a game"), "Ctrl+V",
         MORVANEL_TEXT("MainWindow", "Reads a game from its text on the clipboard"), true,
         Rule::Expert, std::nullopt},
        {"actionClearLog", Command::ClearLog, Group::Text,
         MORVANEL_TEXT("MainWindow", "Clear the log"), "",
         MORVANEL_TEXT("MainWindow", "Empties the log"), true, Rule::Always, std::nullopt},

        {"actionHelp", Command::Help, Group::Window, MORVANEL_TEXT("MainWindow", "Help"), "F1",
         MORVANEL_TEXT("MainWindow", "Shows the rules and every key"), false, Rule::Always,
         std::nullopt},
        {"actionQuit", Command::Quit, Group::Window, MORVANEL_TEXT("MainWindow", "Quit"), "Ctrl+Q",
         MORVANEL_TEXT("MainWindow", "Closes the window"), false, Rule::Always, std::nullopt},
    };
    // The table is built once, on the first call, and every caller gets a reference to that same
    // constant vector. Rows can therefore be read or pointed to without a copy, and they stay put
    // until the program ends.
    return table;
}

// Cells have no row in the table because their command needs a cell number: it goes through
// GameSession::PlayCell(cell), while Give(Command::PlayCell) does nothing. One sentence serves all
// the cells.
Text CellCommandDoes() {
    // Context and wording are both part of the key under which a catalogue holds the translation.
    // Rewording the sentence, or moving it to another context, makes the lookup miss, and the text
    // then stays English until the catalogues follow.
    return MORVANEL_TEXT("MainWindow", "Plays the next coin here");
}

// Gives the title as a source text, still to be translated, so the choice of title does not depend
// on the language in use.
Text GroupTitle(CommandGroup group) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a group added to CommandGroup without a title here.
    switch (group) {
    case CommandGroup::Game:
        return MORVANEL_TEXT("CommandAction", "The game");
    case CommandGroup::Record:
        return MORVANEL_TEXT("CommandAction", "The move record");
    case CommandGroup::Options:
        return MORVANEL_TEXT("CommandAction", "The options");
    case CommandGroup::Study:
        return MORVANEL_TEXT("CommandAction", "Studying the solved game");
    case CommandGroup::Text:
        return MORVANEL_TEXT("CommandAction", "The game as text");
    case CommandGroup::Window:
        // The last group leaves the switch and takes its title from the final return, which gives
        // the function a result on every path.
        break;
    }
    // A value that no case handles ends up here too, so a new group without its own case would
    // silently appear under this title.
    return MORVANEL_TEXT("CommandAction", "Help and the window");
}

} // namespace morvanel
