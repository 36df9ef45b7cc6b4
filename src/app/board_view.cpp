// The board view: the coins on the cells, the highlight of the coin to play next, the hint and
// score marks on the empty cells, and the number of the next coin.

#include "board_view.h"

#include "accessibility.h"
#include "colours.h"
#include "engine/solver.h"
#include "look.h"

#include <QLabel>
#include <QToolButton>

using namespace morvanel;

namespace {

// The look of a coin on the board, and of its digit when it is the next to play.
constexpr CellLook CoinLook{13, false, false};
constexpr CellLook NextCoinLook{13, true, true};

// Gives a control a new accessible name; Qt tells a screen reader of the change.
void Announce(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

// What a screen reader says of a cell after its name: its coin or its mark.
QString Spoken(const Words& words, const CellShown& shown) {
    if (shown.coin != 0) {
        QString text = BoardView::tr("%1 coin %2")
                           .arg(QString::fromStdString(words.Side(CoinOwner(shown.coin))))
                           .arg(shown.coin);
        return shown.next ? text + BoardView::tr(", moves next") : text;
    }
    if (!shown.mark) return BoardView::tr("empty");
    const Mark& mark = *shown.mark;
    if (mark.kind == Mark::Kind::Score) return BoardView::tr("empty, score %1").arg(mark.score);
    if (mark.kind == Mark::Kind::Perfect)
        return BoardView::tr("empty, %1").arg(QString::fromStdString(words.Verdict(mark.verdict)));
    if (mark.score > 0) return BoardView::tr("empty, wins");
    if (mark.score < 0) return BoardView::tr("empty, loses");
    return BoardView::tr("empty, undecided");
}

} // namespace

BoardView::BoardView(const GameSession& session, const SessionSignals& events, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("board"));
    ShowAsGroup(this);
    setAccessibleName(tr("Board"));
    setGeometry(Origin.x(), Origin.y(), 3 * CellSize, 107);
    for (int cell = 0; cell < CellCount; ++cell) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cell%1").arg(cell));
        button->setGeometry(CellRect(cell));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(false);
        connect(button, &QToolButton::clicked, this, [this, cell] { emit cellClicked(cell); });
        cells_[size_t(cell)] = button;
        showCell(cell);
    }

    // "Next Move:" stands at (15, 116) in the window, the coin's number at (75, 114).
    //: The caption before the next coin's number: at most 60 pixels.
    nextMoveCaption_ = new QLabel(tr("Next Move:"), this);
    nextMoveCaption_->setObjectName(QStringLiteral("Label1"));
    nextMoveCaption_->setGeometry(15 - Origin.x(), 116 - Origin.y(), 56, 13);
    nextMoveCaption_->resize(std::max(56, nextMoveCaption_->sizeHint().width()), 13);
    // The next coin's name says the caption's words too.
    HideFromScreenReaders(nextMoveCaption_);
    nextCoinLabel_ = new QLabel(this);
    nextCoinLabel_->setObjectName(QStringLiteral("Label2"));
    nextCoinLabel_->setGeometry(75 - Origin.x(), 114 - Origin.y(), 4, 16);
    nextCoinLabel_->setFont(LayoutFont(13));
    showNextCoin();

    connect(&events, &SessionSignals::cellChanged, this, &BoardView::showCell);
    connect(&events, &SessionSignals::statusChanged, this, &BoardView::showNextCoin);
}

QRect BoardView::CellRect(int cell) {
    return {cell / 3 * CellSize, cell % 3 * CellSize, CellSize, CellSize};
}

QWidget* BoardView::cellButton(int cell) const {
    return cells_[size_t(cell)];
}

void BoardView::setCell(int cell, CellLook look, const QColor& colour, const QString& caption) {
    QToolButton* button = cells_[size_t(cell)];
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

// A coin in its colour, bold and underlined when it moves next. A hint is a sign in the colour
// of the side it was judged for ("+" wins, "-" loses) or, for an undecided cell, an invisible
// " "; a score is the number itself in small black digits, and a perfect-play verdict ("W13",
// "D", "L12") is written like a score, a win in the side's colour. An empty cell keeps its font.
void BoardView::showCell(int cell) {
    const CellShown shown = session_.Shown(cell);
    if (shown.coin != 0) {
        setCell(cell, shown.next ? NextCoinLook : CoinLook, CoinColour(shown.coin),
                QString::number(shown.coin));
    } else if (!shown.mark) {
        cells_[size_t(cell)]->setText(QString());
    } else if (const Mark& mark = *shown.mark; mark.kind == Mark::Kind::Score) {
        setCell(cell, {8, false, false}, BlackColour, QString::number(mark.score));
    } else if (mark.kind == Mark::Kind::Perfect) {
        const bool win = mark.verdict.outcome == Verdict::Outcome::Win;
        setCell(cell, {8, false, false}, win ? SideColour(mark.side) : BlackColour,
                QString::fromStdString(VerdictMark(mark.verdict)));
    } else if (mark.score > 0) {
        setCell(cell, {14, true, false}, SideColour(mark.side), QStringLiteral("+"));
    } else if (mark.score < 0) {
        setCell(cell, {24, false, false}, SideColour(mark.side), QStringLiteral("-"));
    } else {
        setCell(cell, {8, false, false}, BlackColour, QStringLiteral(" "));
    }
    Announce(cells_[size_t(cell)], QString::fromStdString(Words::Cell(cell)) +
                                       QStringLiteral(", ") + Spoken(session_.Language(), shown));
}

void BoardView::showNextCoin() {
    const GameState& state = session_.State();
    SetTextColour(nextCoinLabel_, CoinColour(state.NextCoin));
    nextCoinLabel_->setText(state.GameOver ? QString() : QString::number(state.NextCoin));
    nextCoinLabel_->adjustSize();
    Announce(nextCoinLabel_, state.GameOver
                                 ? tr("Next move: none, the game is over")
                                 : tr("Next move: coin %1, %2")
                                       .arg(state.NextCoin)
                                       .arg(QString::fromStdString(
                                           session_.Language().Side(CoinOwner(state.NextCoin)))));
}
