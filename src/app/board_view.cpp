// The board view: the coins on the cell buttons, the highlight of the coin to play next, the
// hint and score marks on the empty cells, and the number of the next coin.

#include "board_view.h"

#include "colours.h"
#include "look.h"

#include <QLabel>
#include <QToolButton>

namespace {

// The look of a coin on the board, and of its digit when it is the next to play.
constexpr CellLook CoinLook{13, false, false};
constexpr CellLook NextCoinLook{13, true, true};

QString Digit(int coin) {
    return QString::number(coin);
}

// Gives a control a new accessible name; Qt tells a screen reader of the change.
void Announce(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

} // namespace

BoardView::BoardView(QWidget* window) : QObject(window) {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const int cell = column * 3 + row;
            auto* button = new QToolButton(window);
            button->setObjectName(QStringLiteral("cell%1").arg(cell));
            button->setGeometry(column * 30 + 3, row * 30 + 23, 30, 30);
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoRaise(false);
            button->setProperty("Tag", cell);
            button->setAccessibleDescription(
                QStringLiteral("Plays the next coin here (key %1)").arg(KeypadDigitOfCell(cell)));
            connect(button, &QToolButton::clicked, this, [this, cell] { emit cellClicked(cell); });
            cells[size_t(cell)] = button;
        }
    }
    nextCoinLabel = new QLabel(window);
    nextCoinLabel->setObjectName(QStringLiteral("Label2"));
    nextCoinLabel->setGeometry(75, 114, 4, 16);
    nextCoinLabel->setFont(LayoutFont(13));
    for (int cell = 0; cell < CellCount; ++cell)
        setShown(cell, {});
}

void BoardView::setCell(int cell, CellLook look, const QColor& colour, const QString& caption) {
    QToolButton* button = cells[size_t(cell)];
    QFont font = button->font();
    font.setPointSize(look.points);
    font.setBold(look.bold);
    font.setUnderline(look.underline);
    font.setItalic(false);
    font.setStrikeOut(false);
    button->setFont(font);
    SetEnabledColour(button, {QPalette::ButtonText}, colour);
    button->setText(caption);
}

void BoardView::setShown(int cell, const Shown& now) {
    shown[size_t(cell)] = now;
    QString name = QString::fromStdString(CellName(cell)) + QStringLiteral(", ");
    if (now.coin != 0) {
        name += QStringLiteral("%1 coin %2")
                    .arg(CoinOwner(now.coin) == Blue ? "Blue" : "Red")
                    .arg(now.coin);
        if (now.highlighted) name += QStringLiteral(", moves next");
    } else if (now.mark.isEmpty()) {
        name += QStringLiteral("empty");
    } else if (now.mark == QLatin1String(" ")) {
        name += QStringLiteral("empty, marked undecided");
    } else if (now.mark == QLatin1String("+") || now.mark == QLatin1String("-")) {
        name += QStringLiteral("empty, marked ") + now.mark;
    } else {
        name += QStringLiteral("empty, score ") + now.mark;
    }
    Announce(cells[size_t(cell)], name);
}

void BoardView::empty(int cell) {
    cells[size_t(cell)]->setText(QString());
    setShown(cell, {});
}

void BoardView::click(int cell) {
    cells[size_t(cell)]->click();
}

void BoardView::showMove(const GameState& state, int cell) {
    const int coin = state.NextCoin;
    const int from = state.CoinPos[coin];
    setCell(cell, CoinLook, CoinColour(coin), Digit(coin));
    setShown(cell, {coin, false, {}});
    if (from != -1) empty(from);
}

void BoardView::markNextCoin(const GameState& state) {
    const int coin = state.NextCoin;
    const int cell = state.CoinPos[coin];
    if (cell == -1 || state.GameOver) return;
    QToolButton* button = cells[size_t(cell)];
    QFont font = button->font();
    font.setBold(true);
    font.setUnderline(true);
    button->setFont(font);
    button->setText(Digit(coin));
    setShown(cell, {coin, true, {}});
}

void BoardView::redraw(const GameState& state) {
    std::array<int, CellCount> coinAt{};
    for (int coin = 1; coin <= CoinCount; ++coin)
        if (state.CoinPos[coin] != -1) coinAt[size_t(state.CoinPos[coin])] = coin;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int coin = coinAt[size_t(cell)];
        const bool next = coin == state.NextCoin && !state.GameOver;
        setCell(cell, next ? NextCoinLook : CoinLook, CoinColour(coin),
                coin ? Digit(coin) : QString());
        setShown(cell, {coin, next, {}});
    }
}

void BoardView::clearMarks(const GameState& state) {
    if (state.GameOver) return;
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(state, cell) == 0) empty(cell);
}

void BoardView::clearAll() {
    for (int cell = 0; cell < CellCount; ++cell)
        empty(cell);
}

// A hint is a sign in the side's colour ("+" wins, "-" loses) or, for an undecided cell, an
// invisible " "; a score is the number itself in small black digits.
void BoardView::writeMarks(const GameState& state, MarkKind kind) {
    const QColor sideColour = state.SideToMove == Blue ? clBlue : clRed;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (BoardAt(state, cell) != 0) continue;
        const int32_t score = state.RootEval[size_t(cell)];
        QString caption;
        if (kind == MarkKind::Score) {
            caption = QString::number(score);
            setCell(cell, {8, false, false}, clBlack, caption);
        } else if (score > 0) {
            caption = QStringLiteral("+");
            setCell(cell, {14, true, false}, sideColour, caption);
        } else if (score < 0) {
            caption = QStringLiteral("-");
            setCell(cell, {24, false, false}, sideColour, caption);
        } else {
            caption = QStringLiteral(" ");
            setCell(cell, {8, false, false}, clBlack, caption);
        }
        setShown(cell, {0, false, caption});
    }
}

int BoardView::unmarkedEmptyCells(const GameState& state) const {
    int count = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        if (BoardAt(state, cell) == 0 && shown[size_t(cell)].mark.isEmpty()) ++count;
    return count;
}

void BoardView::showNextCoin(const GameState& state) {
    SetTextColour(nextCoinLabel, CoinColour(state.NextCoin));
    nextCoinLabel->setText(state.GameOver ? QString() : Digit(state.NextCoin));
    nextCoinLabel->adjustSize();
    Announce(nextCoinLabel, state.GameOver
                                ? QStringLiteral("Next move: none, the game is over")
                                : QStringLiteral("Next move: coin %1, %2")
                                      .arg(state.NextCoin)
                                      .arg(CoinOwner(state.NextCoin) == Blue ? "Blue" : "Red"));
}
