/*
 * Turns one command's text, keys and description into everything the player reads about it:
 * tooltip, control description, help lines and menu entries. The strings are built on demand from
 * the action's own fields, so the key wording is the same in all of them. Both the help and the
 * menu first sort the commands into groups, then lay out each group in the order the commands came
 * in. Controls and menus work from the same actions, so enabling an action shows wherever it
 * appears.
 */
#include "command_action.h"

#include "board_view.h"
#include "translation.h"

#include <QMenu>
#include <QWidget>

#include <algorithm>

using namespace morvanel;

CommandAction::CommandAction(CommandGroup group, const QString& text,
                             const QList<QKeySequence>& keys, const QString& does, Command command,
                             bool guarded, QObject* parent)
    : QAction(text, parent), group_(group), keys_(keys), does_(does), command_(command),
      guarded_(guarded) {
    QList<QKeySequence> shortcuts = keys;
    // Only a single unmodified letter gets a Shift twin: N also answers to Shift+N, while Ctrl+Z
    // or Left is left as given. The twins go into the shortcuts but not into keys_, so no tooltip
    // or help line lists them.
    for (const QKeySequence& key : keys)
        if (key.count() == 1 && key[0].keyboardModifiers() == Qt::NoModifier &&
            key[0].key() >= Qt::Key_A && key[0].key() <= Qt::Key_Z)
            shortcuts << QKeySequence(Qt::ShiftModifier | key[0].key());
    setShortcuts(shortcuts);
    setToolTip(toolTipText());
    setWhatsThis(does);
}

QString CommandAction::keysText() const {
    QStringList names;
    for (const QKeySequence& key : keys_)
        names << key.toString(QKeySequence::NativeText);
    // No key gives an empty string and one key its bare name. With three, the last is taken off
    // first: "Right, Ctrl+Shift+Z" and then " or Ctrl+Y".
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + tr(" or ") + last;
}

bool CommandAction::needsExpertMode() const {
    // An unguarded command answers false whatever rule the session has for it.
    return guarded_ && GameSession::RuleOf(command_) == Rule::Expert;
}

QString CommandAction::toolTipText() const {
    if (keys_.isEmpty()) return text() + tr(": ") + does_;
    return tr("%1 (%2)").arg(text(), keysText());
}

QString CommandAction::descriptionText() const {
    if (keys_.isEmpty()) return does_;
    return tr("%1 (%2)").arg(does_, keysText());
}

void CommandAction::describe(QWidget* control, bool named) const {
    if (named) control->setAccessibleName(text());
    control->setAccessibleDescription(descriptionText());
    control->setToolTip(toolTipText());
    // enabledChanged reports only later changes, so the present state has to be copied once before
    // connecting.
    control->setEnabled(isEnabled());
    connect(this, &QAction::enabledChanged, control, &QWidget::setEnabled);
}

namespace {

// The groups in their order, each with the commands of `commands` that belong to it.
QList<QPair<CommandGroup, QList<CommandAction*>>> Grouped(const QList<CommandAction*>& commands) {
    // A group without commands keeps its entry with an empty list, so callers must skip it
    // themselves. KeyHelpOf relies on the entry to place the cells' line.
    QList<QPair<CommandGroup, QList<CommandAction*>>> groups;
    for (const CommandGroup group : CommandGroups) {
        QList<CommandAction*> members;
        for (CommandAction* command : commands)
            if (command->group() == group) members << command;
        groups.append({group, members});
    }
    return groups;
}

// A command's name in the help, with what it is: "Best Move on or off (Expert Mode)".
QString HelpName(const CommandAction& command) {
    // The double test comes first, since a checkable expert command would also match either single
    // test below.
    if (command.isCheckable() && command.needsExpertMode())
        return CommandAction::tr("%1 on or off (Expert Mode)").arg(command.text());
    if (command.isCheckable()) return CommandAction::tr("%1 on or off").arg(command.text());
    if (command.needsExpertMode()) return CommandAction::tr("%1 (Expert Mode)").arg(command.text());
    return command.text();
}

} // namespace

QList<KeyGroupHelp> KeyHelpOf(const std::array<CommandAction*, CellCount>& cells,
                              const QList<CommandAction*>& commands) {
    // The cells as the keys lie: "7 8 9 = a3 b3 c3, 4 5 6 = a2 b2 c2, 1 2 3 = a1 b1 c1".
    QStringList rows, keys;
    for (int row = 0; row < 3; ++row) {
        QStringList rowKeys, rowCells;
        for (int column = 0; column < 3; ++column) {
            // Cells are numbered down the columns, so row 0 reads cells 0, 3 and 6, whose keys are
            // 7, 8 and 9.
            const CommandAction* cell = cells[size_t(column * 3 + row)];
            rowKeys << cell->keysText();
            rowCells << cell->text();
        }
        rows << rowKeys.join(QLatin1Char(' ')) + QStringLiteral(" = ") +
                    rowCells.join(QLatin1Char(' '));
        keys << rowKeys;
    }
    // The rows gave the keys from 7 down to 3; sorted, the first and last are 1 and 9 for the "1
    // to 9" range. Text order is enough for single digits, and the rows are already joined, so
    // they keep their layout.
    std::sort(keys.begin(), keys.end());

    QList<KeyGroupHelp> groups;
    for (const auto& [group, members] : Grouped(commands)) {
        KeyGroupHelp help{QtText(GroupTitle(group)), {}};
        if (group == CommandGroup::Game)
            help.lines.append(
                {CommandAction::tr("%1 to %2").arg(keys.first(), keys.last()),
                 CommandAction::tr("The cells, laid out like a keypad: %1. Each plays the next "
                                   "coin there")
                     .arg(rows.join(QStringLiteral(", ")))});
        for (const CommandAction* command : members)
            if (!command->keys().isEmpty())
                help.lines.append({command->keysText(),
                                   CommandAction::tr("%1. %2", "a command, then what it does")
                                       .arg(HelpName(*command), command->does())});
        // A group in which no command has a key would leave a bare title, so it is dropped.
        if (!help.lines.isEmpty()) groups << help;
    }
    return groups;
}

namespace {

// A separator after what the menu shows, unless it shows nothing or ends in one.
void Separate(QMenu& menu) {
    const QList<QAction*> entries = menu.actions();
    // Searches from the end past invisible entries, because a separator followed only by hidden
    // ones would otherwise get a second separator right beneath it on screen.
    const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                   [](const QAction* entry) { return entry->isVisible(); });
    if (last != entries.rend() && !(*last)->isSeparator()) menu.addSeparator();
}

} // namespace

void AddCommands(QMenu& menu, const QList<CommandAction*>& commands) {
    for (const auto& [group, members] : Grouped(commands)) {
        if (members.isEmpty()) continue;
        // The game's commands and the window's at the top level, the others a menu per group,
        // so that the menu fits a small screen.
        if (group == CommandGroup::Game || group == CommandGroup::Window) {
            Separate(menu);
            // The menu takes the actions themselves, not copies, so ticks and enabled states stay
            // in step. The list is rebuilt because a list of CommandAction pointers does not
            // convert to one of QAction pointers.
            menu.addActions(QList<QAction*>(members.begin(), members.end()));
            continue;
        }
        // Only this group asks for a separator before its submenu; if it has no commands, the
        // check above skips the separator with it.
        if (group == CommandGroup::Record) Separate(menu);
        QMenu* groupMenu = menu.addMenu(QtText(GroupTitle(group)));
        groupMenu->setAccessibleName(groupMenu->title());
        groupMenu->setPalette(menu.palette());
        groupMenu->addActions(QList<QAction*>(members.begin(), members.end()));
    }
}
