#include "key_list.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

const KeyHelp KeyList[] = {
    {"1 to 9", "play the cell laid out like a keypad: 7 8 9 = a3 b3 c3, 4 5 6 = a2 b2 c2, "
               "1 2 3 = a1 b1 c1 (the main row; with a screen reader the keypad is its own)"},
    {"N", "New"},
    {"M", "Move: the computer plays the next move"},
    {"W", "say the whole board and whose move it is"},
    {"O", "Ordered Coins on or off"},
    {"X", "Expert Mode on or off"},
    {"H", "Hint (Expert Mode)"},
    {"E", "Eval (Expert Mode)"},
    {"R", "Random (Expert Mode)"},
    {"Left or Ctrl+Z", "step back (Expert Mode)"},
    {"Right, Ctrl+Shift+Z or Ctrl+Y", "step forward (Expert Mode)"},
    {"Home", "back to the first move (Expert Mode)"},
    {"End", "forward to the last move (Expert Mode)"},
    {"B", "Best Move on or off (Expert Mode)"},
    {"A", "Analyze Mode on or off (Expert Mode)"},
    {"U", "Setup Mode on or off (Expert Mode)"},
    {"D", "Display Log on or off (Expert Mode)"},
    {"L", "into the level box (Expert Mode): digits, Up and Down set the level, Return takes "
          "it, Escape leaves the box"},
    {"S", "perfect play of every empty cell and the best line, into the log (Expert Mode)"},
    {"P", "perfect play on the board on or off (Expert Mode)"},
    {"V", "review of the game's mistakes, into the log (Expert Mode)"},
    {"Ctrl+C", "copy the log's selection, or else the game as text (Expert Mode)"},
    {"Ctrl+V", "read a game from its text (Expert Mode)"},
    {"F1", "this list of keys"},
    {"Ctrl+Q", "close the window"},
};
const int KeyListSize = int(std::size(KeyList));

KeyListDialog::KeyListDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("keyList"));
    setWindowTitle(QStringLiteral("Morvanel keys"));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("keys"));
    list->setAccessibleName(QStringLiteral("Keys"));
    // The line the list opens on, which a screen reader does not read on its own; Down reads
    // the first key.
    list->addItem(QStringLiteral("Every key of the window: Up and Down read them, Escape closes "
                                 "the list."));
    for (const KeyHelp& help : KeyList)
        list->addItem(
            QStringLiteral("%1: %2").arg(QLatin1String(help.keys), QLatin1String(help.does)));
    list->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(480, 560);
    list->setFocus();
}
