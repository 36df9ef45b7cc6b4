#pragma once

#include <QDialog>

// One key of the window (or a group of keys) and what it does.
struct KeyHelp {
    const char* keys;
    const char* does;
};

// Every key of the window, in the order the key list shows them.
extern const KeyHelp KeyList[];
extern const int KeyListSize;

// The list of every key (F1): one line a key, read line by line by a screen reader, closed by
// Escape.
class KeyListDialog final : public QDialog {
    Q_OBJECT

public:
    explicit KeyListDialog(QWidget* parent);
};
