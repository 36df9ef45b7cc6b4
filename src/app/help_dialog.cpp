/*
 * Fills one list with the rules and the keys in the constructor, then shows that same list at each
 * opening. Headings are rows of the list too, set apart only by bold type, so the current row
 * passes through everything in reading order. The list is kept in a member because reopening has
 * to rewind it.
 */
#include "help_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

QStringList HelpDialog::Rules() {
    return {
        tr("Blue and Red play on a board of three by three cells, named a to c "
           "from left to right and 3 to 1 from top to bottom."),
        tr("There are six coins, played in turn in the order 1, 2, 3, 4, 5, 6, 1, "
           "2 and so on: the odd coins are Blue's, the even ones Red's, and Blue "
           "moves first. \"Next Move:\" shows the coin to play."),
        tr("A coin that is not on the board yet goes onto an empty cell. Once all "
           "six are down, each move lifts the mover's oldest coin, shown bold and "
           "underlined, and puts it onto another empty cell."),
        tr("Three of a side's coins in a row, a column or a diagonal win. With "
           "\"Ordered Coins\" only its three coins in order win: 1, 3, 5 for Blue "
           "and 2, 4, 6 for Red, the middle coin in the middle of the line. There is "
           "no draw: the game goes on until a side wins."),
        tr("Play a cell and the computer answers at once. It looks as many plies "
           "deep as its level says (a ply is one move of one side), 13 or with "
           "\"Ordered Coins\" 17, and misses no win that it can force within them. "
           "\"Move\" lets it open the game; \"Expert Mode\" unlocks the levels from 1 "
           "to 20 and the tools to study a game."),
    };
}

HelpDialog::HelpDialog(const QList<KeyGroupHelp>& keys, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(tr("Help"));
    auto* list = lines_ = new QListWidget(this);
    list->setObjectName(QStringLiteral("helpLines"));
    list->setAccessibleName(tr("Help"));
    list->setWordWrap(true);
    list->setSpacing(2);
    // An item made with the list as its parent is appended at once and owned by it, so the order
    // of the calls is the order of the rows.
    const auto heading = [list](const QString& text) {
        auto* item = new QListWidgetItem(text, list);
        QFont font = list->font();
        font.setBold(true);
        item->setFont(font);
    };
    // The line the list opens on, which a screen reader does not read on its own; Down reads
    // the rules' heading.
    list->addItem(tr("Morvanel's rules, then every key: Up and Down read them, "
                     "Escape closes the help."));
    heading(tr("The rules"));
    list->addItems(Rules());
    heading(tr("The keys"));
    for (const KeyGroupHelp& group : keys) {
        heading(group.title);
        // Keys "F1" with the text "Help" give the row "F1: Help."; a group without lines leaves
        // just its heading.
        for (const KeyHelp& key : group.lines)
            list->addItem(tr("%1: %2.").arg(key.keys, key.text));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button and Escape both end in reject(), which hides the
    // dialog and keeps it for the next opening.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(560, 620);
}

void HelpDialog::showFromTheTop() {
    // The list of a help opened anew starts on its first line by itself.
    if (lines_->currentRow() > 0) lines_->setCurrentRow(0);
    // The view can be scrolled away while the first row is still current, so it is reset
    // separately.
    lines_->scrollToTop();
    lines_->setFocus();
    // Returns at once, with the dialog modal to its parent window.
    open();
}
