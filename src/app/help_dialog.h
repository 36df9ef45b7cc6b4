#pragma once

#include "command_action.h"

#include <QDialog>

// The help (F1): the rules in a few short paragraphs, then every key, one line each, group by
// group, read line by line by a screen reader; closed by Escape.
class HelpDialog final : public QDialog {
    Q_OBJECT

public:
    HelpDialog(const QList<KeyGroupHelp>& keys, QWidget* parent);

    // The rules as the help tells them, a paragraph a line.
    static QStringList Rules();
};
