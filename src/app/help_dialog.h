#pragma once

#include "command_action.h"

#include <QDialog>

class QListWidget;

// The help (F1): the rules in a few short paragraphs, then every key, one line each, group by
// group, read line by line by a screen reader; closed by Escape.
class HelpDialog final : public QDialog {
    Q_OBJECT

public:
    HelpDialog(const QList<KeyGroupHelp>& keys, QWidget* parent);

    // Opens the help on its first line. The same dialog serves every time: a screen reader that
    // saw it close keeps its objects, and so finds its way back to the window.
    void showFromTheTop();

    // The rules as the help tells them, a paragraph a line.
    static QStringList Rules();

private:
    QListWidget* lines_ = nullptr;
};
