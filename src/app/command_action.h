#pragma once

#include "session/commands.h"
#include "session/game_session.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class QMenu;
class QWidget;

// One command of the window: its name, the keys that give it, what it does and the rule of the
// game session that enables it. The keyboard, the tooltips, the controls' descriptions and the
// help's list of keys are all made from these actions.
class CommandAction final : public QAction {
    Q_OBJECT

public:
    // The keys are those the player reads; a plain letter works with Shift too. Unless it is
    // `guarded`, the action is always enabled; else as the session's rule of its command says.
    CommandAction(morvanel::CommandGroup group, const QString& text,
                  const QList<QKeySequence>& keys, const QString& does, morvanel::Command command,
                  bool guarded, QObject* parent);

    morvanel::CommandGroup group() const { return group_; }
    const QList<QKeySequence>& keys() const { return keys_; }
    // "N", "Left or Ctrl+Z", "Right, Ctrl+Shift+Z or Ctrl+Y"; empty without a key.
    QString keysText() const;
    // What the command does, as a sentence without its stop: "Starts a new game".
    const QString& does() const { return does_; }
    morvanel::Command command() const { return command_; }
    // The command whose rule enables the action, if one does.
    std::optional<morvanel::Command> rule() const {
        return guarded_ ? std::optional(command_) : std::nullopt;
    }
    // Whether the command is one of Expert Mode's.
    bool needsExpertMode() const;
    // The action's tooltip: "New (N)", or without a key "Level: Puts the level back to its
    // default".
    QString toolTipText() const;
    // What a screen reader says of the action's control beyond its name: "Starts a new game (N)".
    QString descriptionText() const;

    // Makes `control` show this action: its tooltip and description, and its enabled state,
    // which follows the action's. With `named`, the action's text is also the control's name
    // for a screen reader.
    void describe(QWidget* control, bool named = true) const;

private:
    morvanel::CommandGroup group_;
    QList<QKeySequence> keys_;
    QString does_;
    morvanel::Command command_;
    bool guarded_;
};

// One line of the help's list of keys: the keys and what they do, without a stop.
struct KeyHelp {
    QString keys;
    QString text;
};

// The keys of one group of commands, under its title.
struct KeyGroupHelp {
    QString title;
    QList<KeyHelp> lines;
};

// The help's list of keys, group by group: the nine cells in one line first, then every command
// that has a key, in the order given.
QList<KeyGroupHelp> KeyHelpOf(const std::array<CommandAction*, morvanel::CellCount>& cells,
                              const QList<CommandAction*>& commands);

// Adds every command to `menu`, group by group: the game's first, then a menu for each group of
// the move record, the options, the study of the solved game and the game as text, then the
// window's own; each with its key, enabled and checked as its action is.
void AddCommands(QMenu& menu, const QList<CommandAction*>& commands);
