#include "command_action.h"

#include "board_view.h"

#include <QWidget>

#include <algorithm>

CommandAction::CommandAction(const QString& text, const QList<QKeySequence>& keys,
                             const QString& does, std::optional<GameSession::Command> rule,
                             QObject* parent)
    : QAction(text, parent), keys_(keys), does_(does), rule_(rule) {
    QList<QKeySequence> shortcuts = keys;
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
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + tr(" or ") + last;
}

bool CommandAction::needsExpertMode() const {
    return rule_ && GameSession::RuleOf(*rule_) == GameSession::Rule::Expert;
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
    control->setEnabled(isEnabled());
    connect(this, &QAction::enabledChanged, control, &QWidget::setEnabled);
}

QList<KeyHelp> KeyHelpOf(const std::array<CommandAction*, CellCount>& cells,
                         const QList<CommandAction*>& commands) {
    // The cells as the keys lie: "7 8 9 = a3 b3 c3, 4 5 6 = a2 b2 c2, 1 2 3 = a1 b1 c1".
    QStringList rows, keys;
    for (int row = 0; row < 3; ++row) {
        QStringList rowKeys, rowCells;
        for (int column = 0; column < 3; ++column) {
            const CommandAction* cell = cells[size_t(column * 3 + row)];
            rowKeys << cell->keysText();
            rowCells << cell->text();
        }
        rows << rowKeys.join(QLatin1Char(' ')) + QStringLiteral(" = ") +
                    rowCells.join(QLatin1Char(' '));
        keys << rowKeys;
    }
    std::sort(keys.begin(), keys.end());
    QList<KeyHelp> lines = {
        {CommandAction::tr("%1 to %2").arg(keys.first(), keys.last()),
         CommandAction::tr("The cells, laid out like a keypad: %1. Each plays the next coin there")
             .arg(rows.join(QStringLiteral(", ")))}};

    for (const CommandAction* command : commands) {
        if (command->keys().isEmpty()) continue;
        QString text = command->text();
        if (command->isCheckable()) text += CommandAction::tr(" on or off");
        if (command->needsExpertMode()) text += CommandAction::tr(" (Expert Mode)");
        lines.append({command->keysText(), text + QStringLiteral(". ") + command->does()});
    }
    return lines;
}
