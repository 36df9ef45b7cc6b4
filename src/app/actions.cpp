// The window's commands, each one action with its keys: the cells, the buttons, the options, the
// expert's tools of the solved game and the window's own commands. This is the one place that
// names the keys; the tooltips, the controls' descriptions and the help are made from it.

#include "board_view.h"
#include "command_action.h"
#include "help_dialog.h"
#include "level_box.h"
#include "log_panel.h"
#include "main_window.h"
#include "narrator.h"
#include "words.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace morvanel;

CommandAction* MainWindow::addCommand(const char* name, CommandGroup group, const QString& text,
                                      const QString& keys, const QString& does,
                                      std::optional<GameSession::Command> rule,
                                      std::function<void()> run) {
    QList<QKeySequence> sequences;
    if (!keys.isEmpty()) sequences = QKeySequence::listFromString(keys, QKeySequence::PortableText);
    auto* action = new CommandAction(group, text, sequences, does, rule, this);
    action->setObjectName(QLatin1String(name));
    if (run) connect(action, &QAction::triggered, this, std::move(run));
    addAction(action);
    commandActions << action;
    return action;
}

// An option's action is checked while the option is on; its trigger switches the option over.
CommandAction* MainWindow::addOption(const char* name, CommandGroup group,
                                     GameSession::Option option, const QString& keys,
                                     const QString& does) {
    CommandAction* action = addCommand(name, group, GameSession::OptionName(option), keys, does,
                                       GameSession::CommandOf(option), nullptr);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, option] {
        game->setOption(option, !game->isOn(option));
        showOption(option); // also where the rule refused it
    });
    optionActions[size_t(option)] = action;
    return action;
}

// The commands group by group, in the order in which the help lists their keys and the menu of
// commands shows them. The letters are the commands' initials where they are free; Ctrl+Z and
// Ctrl+Shift+Z (or Ctrl+Y) step through the record like undo and redo, whatever the desktop's
// own key scheme says.
void MainWindow::createActions() {
    using Command = GameSession::Command;
    using Option = GameSession::Option;
    using Group = CommandGroup;
    for (int cell = 0; cell < CellCount; ++cell) {
        cellActions[size_t(cell)] = new CommandAction(
            Group::Game, CellText(cell), {QKeySequence(Qt::Key_0 + KeypadDigitOfCell(cell))},
            tr("Plays the next coin here"), Command::PlayCell, this);
        cellActions[size_t(cell)]->setObjectName(QStringLiteral("actionCell%1").arg(cell));
        connect(cellActions[size_t(cell)], &QAction::triggered, game,
                [this, cell] { game->playCell(cell); });
        addAction(cellActions[size_t(cell)]);
    }
    GameSession* session = game;
    const auto command = [session](void (GameSession::*member)()) {
        return [session, member] { (session->*member)(); };
    };

    newAction = addCommand("actionNew", Group::Game, tr("New"), QStringLiteral("N"),
                           tr("Starts a new game"), Command::New, command(&GameSession::newGame));
    moveAction = addCommand("actionMove", Group::Game, tr("Move"), QStringLiteral("M"),
                            tr("The computer plays the next move"), Command::Move,
                            command(&GameSession::computerMove));
    addCommand("actionSayBoard", Group::Game, tr("The board in words"), QStringLiteral("W"),
               tr("Says the whole board, row by row, and whose move it is"), std::nullopt,
               [this] { narrator->sayBoard(); });
    hintAction = addCommand("actionHint", Group::Game, tr("Hint"), QStringLiteral("H"),
                            tr("Marks each empty cell: plus wins, minus loses"), Command::Hint,
                            command(&GameSession::hint));
    evalAction = addCommand("actionEval", Group::Game, tr("Eval"), QStringLiteral("E"),
                            tr("Writes each empty cell's score into it"), Command::Eval,
                            command(&GameSession::eval));
    randomAction = addCommand("actionRandom", Group::Game, tr("Random"), QStringLiteral("R"),
                              tr("Starts a game with all six coins on random cells"),
                              Command::Random, command(&GameSession::randomStart));

    backAction =
        addCommand("actionBack", Group::Record, tr("Step back"), QStringLiteral("Left; Ctrl+Z"),
                   tr("Takes back one move"), Command::Back, command(&GameSession::stepBack));
    forwardAction =
        addCommand("actionForward", Group::Record, tr("Step forward"),
                   QStringLiteral("Right; Ctrl+Shift+Z; Ctrl+Y"), tr("Replays one move"),
                   Command::Forward, command(&GameSession::stepForward));
    toStartAction = addCommand("actionToStart", Group::Record, tr("First move"),
                               QStringLiteral("Home"), tr("Back to the start of the game"),
                               Command::ToStart, command(&GameSession::stepToStart));
    toEndAction = addCommand("actionToEnd", Group::Record, tr("Last move"), QStringLiteral("End"),
                             tr("Forward to the last move played"), Command::ToEnd,
                             command(&GameSession::stepToEnd));

    addOption("actionOrderedCoins", Group::Options, Option::OrderedCoins, QStringLiteral("O"),
              tr("Only a side's three coins in order win: 1-3-5 or 2-4-6, the middle coin in "
                 "the middle; the level goes back to its default"));
    addOption("actionExpertMode", Group::Options, Option::ExpertMode, QStringLiteral("X"),
              tr("Unlocks the analysis tools and the options below"));
    addOption("actionBestMove", Group::Options, Option::BestMove, QStringLiteral("B"),
              tr("The computer picks only among its best-scored cells; switched on, it puts the "
                 "level back to its default"));
    addOption("actionAnalyzeMode", Group::Options, Option::AnalyzeMode, QStringLiteral("A"),
              tr("Keeps the scores on display after every move"));
    addOption("actionSetupMode", Group::Options, Option::SetupMode, QStringLiteral("U"),
              tr("The computer does not answer: you move both sides"));
    addOption("actionDisplayLog", Group::Options, Option::ShowLog, QStringLiteral("D"),
              tr("The log shows every move the computer examines; without it the log shows "
                 "where the computer is while it thinks, 13/9 for the ninth cell of its 13th "
                 "pass"));
    levelAction = addCommand("actionLevel", Group::Options, tr("Level"), QStringLiteral("L"),
                             tr("How many plies deep the computer looks, from 1 to 20. In the "
                                "box a typed level counts at once, Up and Down step it, Return "
                                "keeps the focus there and Escape leaves the box and keeps the "
                                "level"),
                             Command::Level, [this] {
                                 levelBox->setFocus(Qt::ShortcutFocusReason);
                                 levelBox->selectAll();
                             });
    resetLevelAction = addCommand("actionResetLevel", Group::Options, tr("Default level"),
                                  QString(), tr("Puts the level back to its default"),
                                  Command::ResetLevel, command(&GameSession::resetLevel));

    addCommand("actionPerfectPlay", Group::Study, tr("Perfect play"), QStringLiteral("S"),
               tr("Writes every empty cell's perfect-play verdict and the best line "
                  "into the log"),
               Command::WritePerfectPlay, command(&GameSession::writePerfectPlay));
    addOption("actionPerfectPlayOnBoard", Group::Study, Option::PerfectPlay, QStringLiteral("P"),
              tr("Shows every empty cell's perfect-play verdict on the board"));
    addCommand("actionReview", Group::Study, tr("Review"), QStringLiteral("V"),
               tr("Writes the review of the game's mistakes into the log"), Command::ReviewGame,
               command(&GameSession::reviewGame));
    addCommand("actionPuzzle", Group::Study, tr("Puzzle"), QStringLiteral("T"),
               tr("Sets up a position where the side to move wins and only one "
                  "move wins fastest; you play that side"),
               Command::Puzzle, command(&GameSession::startPuzzle));

    addCommand("actionCopy", Group::Text, tr("Copy"), QStringLiteral("Ctrl+C"),
               tr("Copies the log's selection, or else in Expert Mode the game as "
                  "text"),
               std::nullopt, [this] { copy(); });
    addCommand("actionPaste", Group::Text, tr("Paste a game"), QStringLiteral("Ctrl+V"),
               tr("Reads a game from its text on the clipboard"), Command::PasteGame,
               [this] { game->pasteGame(QGuiApplication::clipboard()->text()); });
    clearLogAction =
        addCommand("actionClearLog", Group::Text, tr("Clear the log"), QString(),
                   tr("Empties the log"), Command::ClearLog, command(&GameSession::clearLog));

    addCommand("actionHelp", Group::Window, tr("Help"), QStringLiteral("F1"),
               tr("Shows the rules and every key"), std::nullopt, [this] { showHelp(); });
    addCommand("actionQuit", Group::Window, tr("Quit"), QStringLiteral("Ctrl+Q"),
               tr("Closes the window"), std::nullopt, [this] { close(); });
}

// The log's selection, as ever, or else the game as text.
void MainWindow::copy() {
    if (log->textCursor().hasSelection()) {
        log->copy();
        return;
    }
    if (const auto text = game->copyGame()) {
        QGuiApplication::clipboard()->setText(*text);
        narrator->tell(tr("Game copied."));
    }
}

void MainWindow::showHelp() {
    if (!help) {
        help = new HelpDialog(KeyHelpOf(cellActions, commandActions), this);
        help->setPalette(palette());
        // Closed, the help gives the keys back to the window, which the desktop may not make
        // active again on its own.
        connect(help, &QDialog::finished, this, [this] {
            activateWindow();
            raise();
        });
    }
    help->showFromTheTop();
}
