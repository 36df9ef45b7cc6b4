// The window's commands, each one action with its keys, made from the session's table of
// commands: the cells, the buttons, the options, the expert's tools of the solved game and the
// window's own commands. The tooltips, the controls' descriptions, the help and the menu of
// commands are made from these actions.

#include "board_view.h"
#include "command_action.h"
#include "help_dialog.h"
#include "level_box.h"
#include "log_panel.h"
#include "main_window.h"
#include "session/commands.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace morvanel;

void MainWindow::createActions() {
    for (int cell = 0; cell < CellCount; ++cell) {
        auto* action =
            new CommandAction(CommandGroup::Game, QString::fromStdString(Words::Cell(cell)),
                              {QKeySequence(Qt::Key_0 + KeypadDigitOfCell(cell))},
                              QtText(CellCommandDoes()), Command::PlayCell, true, this);
        action->setObjectName(QStringLiteral("actionCell%1").arg(cell));
        connect(action, &QAction::triggered, this, [this, cell] { game_->PlayCell(cell); });
        addAction(action);
        cellActions_[size_t(cell)] = action;
    }
    for (const CommandInfo& info : CommandTable()) {
        const QString keys = QString::fromLatin1(info.keys);
        QList<QKeySequence> sequences;
        if (!keys.isEmpty())
            sequences = QKeySequence::listFromString(keys, QKeySequence::PortableText);
        auto* action = new CommandAction(info.group, QtText(info.caption), sequences,
                                         QtText(info.does), info.command, info.guarded, this);
        action->setObjectName(QLatin1String(info.name));
        if (const std::optional<Option> option = info.option) {
            // An option's action is checked while the option is on; its trigger switches the
            // option over.
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, option = *option] {
                game_->SetOption(option, !game_->IsOn(option));
                showOption(option); // also where the rule refused it
            });
            optionActions_[*option] = action;
        } else {
            connect(action, &QAction::triggered, this,
                    [this, command = info.command] { give(command); });
        }
        addAction(action);
        commandActions_ << action;
    }
}

CommandAction* MainWindow::actionOf(Command command) const {
    for (CommandAction* action : commandActions_)
        if (action->command() == command) return action;
    Q_ASSERT(!"every command of the table has its action");
    return nullptr;
}

void MainWindow::give(Command command) {
    switch (command) {
    case Command::SayBoard:
        narrator_->SayBoard();
        return;
    case Command::Level:
        levelBox_->setFocus(Qt::ShortcutFocusReason);
        levelBox_->selectAll();
        return;
    case Command::CopyGame:
        copy();
        return;
    case Command::PasteGame:
        game_->PasteGame(QGuiApplication::clipboard()->text().toStdString());
        return;
    case Command::Help:
        showHelp();
        return;
    case Command::Quit:
        close();
        return;
    default:
        game_->Give(command);
        return;
    }
}

// The log's selection, as ever, or else the game as text.
void MainWindow::copy() {
    if (log_->textCursor().hasSelection()) {
        log_->copy();
        return;
    }
    if (const auto text = game_->CopyGame()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
        narrator_->TellNow(tr("Game copied.").toStdString());
    }
}

void MainWindow::showHelp() {
    if (!help_) {
        help_ = new HelpDialog(KeyHelpOf(cellActions_, commandActions_), this);
        help_->setPalette(palette());
        // Closed, the help gives the keys back to the window, which the desktop may not make
        // active again on its own.
        connect(help_, &QDialog::finished, this, [this] {
            activateWindow();
            raise();
        });
    }
    help_->showFromTheTop();
}
