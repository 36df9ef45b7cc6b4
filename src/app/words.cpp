/*
 * Turns game states, solver verdicts, reviews and text faults into sentences for display,
 * translated by Qt under the context "Words". Small pieces for a side, a cell or a verdict are
 * made first and then put into the numbered placeholders of whole sentences, so that a translation
 * can change the word order. Counts go through Counted, which picks singular or plural. The
 * functions keep no state and look texts up when called, so a change of translator shows in words
 * made afterwards, not in strings already made.
 */
#include "words.h"

#include "game/game_text.h"
#include "game/quoted.h"
#include "game/record.h"

#include <QCoreApplication>
#include <QStringList>

using namespace morvanel;

namespace {

// A text with a count in it, in the translation's plural form; untranslated, the English
// plural `many` or, for one, the singular `one`: "1 mistake", "2 mistakes".
QString Counted(int count, const char* one, const char* many) {
    // The plural text is the lookup key. Without a translation Qt returns it with %n filled in, so
    // a result equal to the English plural counts as untranslated: for a count of 1 that is "1
    // mistakes", and the last line then gives "1 mistake" from `one`. This is why callers mark
    // `many` for translation and leave `one` bare.
    const QString translated = QCoreApplication::translate("Words", many, nullptr, count);
    const QString number = QString::number(count);
    if (translated != QString::fromLatin1(many).replace(QLatin1String("%n"), number))
        return translated;
    return QString::fromLatin1(count == 1 ? one : many).replace(QLatin1String("%n"), number);
}

} // namespace

// Anything other than Blue reads as Red. The two sides are each other's negative, which lets
// callers pass -SideToMove for the opponent.
QString SideText(int32_t side) {
    return side == Blue ? QCoreApplication::translate("Words", "Blue")
                        : QCoreApplication::translate("Words", "Red");
}

QString CellText(int cell) {
    return QString::fromStdString(CellName(cell));
}

QString GroupSeparator() {
    return QCoreApplication::translate("Words", "; ", "between the groups of a sentence");
}

QString VerdictSpoken(const Verdict& verdict) {
    switch (verdict.outcome) {
    case Verdict::Outcome::Win:
        return QCoreApplication::translate("Words", "win in %1").arg(verdict.plies);
    case Verdict::Outcome::Loss:
        return QCoreApplication::translate("Words", "loss in %1").arg(verdict.plies);
    case Verdict::Outcome::Draw:
        break;
    }
    return QCoreApplication::translate("Words", "draw");
}

QString TurnWords(const GameState& state) {
    return QCoreApplication::translate("Words", "%1 to move, coin %2.")
        .arg(SideText(state.SideToMove))
        .arg(state.NextCoin);
}

// The running-game text equals that of TurnWords in English, but the third argument makes it a
// separate entry, so a language can word or capitalise it differently inside a sentence. Unlike
// TurnWords, this also covers a won game.
QString TurnWordsInSentence(const GameState& state) {
    if (state.GameOver)
        return QCoreApplication::translate("Words", "%1 has won.", "after other words")
            .arg(SideText(-state.SideToMove));
    return QCoreApplication::translate("Words", "%1 to move, coin %2.", "after other words")
        .arg(SideText(state.SideToMove))
        .arg(state.NextCoin);
}

QString PositionWords(const GameState& state) {
    // The turn has already passed on when a game is won, so the winner is the side not to move:
    // after Blue wins with move 5, MoveNo is 6 and SideToMove is Red, which gives "Move 6, Blue
    // has won."
    if (state.GameOver)
        return QCoreApplication::translate("Words", "Move %1, %2 has won.")
            .arg(state.MoveNo)
            .arg(SideText(-state.SideToMove));
    return QCoreApplication::translate("Words", "Move %1, %2 to move, coin %3.")
        .arg(state.MoveNo)
        .arg(SideText(state.SideToMove))
        .arg(state.NextCoin);
}

QString GameReadWords(const GameState& state) {
    const QString rules = state.OrderedCoins ? QCoreApplication::translate("Words", "Ordered Coins")
                                             : QCoreApplication::translate("Words", "free rules");
    // LineEnd is one past the last recorded move: 5 gives 4 moves. This counts the whole record,
    // while PositionWords tells which move is shown.
    const int moves = state.LineEnd - 1;
    // Coin 1 off the board at the record's start means an empty board; a random start has its six
    // coins placed, so looking at one coin settles it.
    const QString record =
        RecordStart(state).CoinPos[1] == -1
            ? Counted(moves, "%n move", QT_TRANSLATE_N_NOOP("Words", "%n moves"))
            : Counted(moves, "a random start and %n move",
                      QT_TRANSLATE_N_NOOP("Words", "a random start and %n moves"));
    return QCoreApplication::translate("Words", "Game read: %1, %2.").arg(rules, record) +
           QLatin1Char(' ') + PositionWords(state);
}

QString PerfectPlayWords(const std::array<std::optional<Verdict>, CellCount>& cells) {
    QStringList groups;
    // The order of groups and cells is taken over from VerdictGroups. With no groups, the sentence
    // ends after its colon.
    for (const VerdictGroup& group : VerdictGroups(cells)) {
        QStringList names;
        for (const int cell : group.cells)
            names << CellText(cell);
        groups << QCoreApplication::translate("Words", "%1 with %2")
                      .arg(VerdictSpoken(group.verdict), names.join(QLatin1Char(' ')));
    }
    return QCoreApplication::translate("Words", "Perfect play: %1")
        .arg(groups.join(GroupSeparator()));
}

QString BestLineWords(const PerfectLine& line, int32_t sideToMove) {
    QStringList cells;
    for (const int cell : line.cells)
        cells << CellText(cell);
    if (line.result.outcome == Verdict::Outcome::Draw)
        return QCoreApplication::translate("Words", "Best line: %1 (drawn)")
            .arg(cells.join(QLatin1Char(' ')));
    // The verdict is seen from the side to move at the line's start: with Red to move, a loss in
    // 12 reads "Blue wins at ply 12". Draws have returned above, so anything but a win is a loss
    // here.
    const int32_t winner = line.result.outcome == Verdict::Outcome::Win ? sideToMove : -sideToMove;
    return QCoreApplication::translate("Words", "Best line: %1 (%2 wins at ply %3)")
        .arg(cells.join(QLatin1Char(' ')), SideText(winner))
        .arg(line.result.plies);
}

// Writes the flaws in the review's order, then a note if moves were not kept, then one total per
// side, so even a flawless game gives two lines.
QStringList ReviewWords(const GameReview& review) {
    QStringList lines;
    for (const FlawedMove& flaw : review.flaws) {
        // Blue makes the odd-numbered moves, as a game begins with Blue at move 1: move 7 is
        // Blue's, move 8 Red's.
        const QString side = SideText(flaw.moveNo % 2 == 1 ? Blue : Red);
        const QString best = VerdictSpoken(flaw.best), played = VerdictSpoken(flaw.played);
        lines << (flaw.mistake
                      ? QCoreApplication::translate("Words", "%1. %2 %3: %4 -> %5 (mistake)")
                      : QCoreApplication::translate("Words", "%1. %2 %3: %4 -> %5 (inaccuracy)"))
                     .arg(QString::number(flaw.moveNo), side, CellText(flaw.cell), best, played);
    }
    // A game of exactly HistorySize moves is recorded in full and gets no note.
    if (review.lastMove > HistorySize)
        lines << QCoreApplication::translate(
                     "Words", "Not reviewed: the moves after %1, which the record does not keep")
                     .arg(HistorySize);
    for (const int32_t side : {Blue, Red}) {
        const int mistakes = review.mistakes[side == Blue ? 0 : 1];
        const int inaccuracies = review.inaccuracies[side == Blue ? 0 : 1];
        lines << QCoreApplication::translate("Words", "%1: %2, %3")
                     .arg(SideText(side),
                          Counted(mistakes, "%n mistake",
                                  QT_TRANSLATE_N_NOOP("Words", "%n mistakes")),
                          Counted(inaccuracies, "%n inaccuracy",
                                  QT_TRANSLATE_N_NOOP("Words", "%n inaccuracies")));
    }
    return lines;
}

QString FaultWords(const GameTextFault& fault) {
    using Kind = GameTextFault::Kind;
    // The literals reach translate through a parameter, where the tool that collects texts cannot
    // see them; hence QT_TRANSLATE_NOOP around each one below.
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("Words", text);
    };
    const QString word = QString::fromStdString(fault.word);
    const QString quoted = QString::fromStdString(Quoted(fault.word));
    QString text;
    // Which fields of the fault are read depends on its kind: limit, number, side or the word.
    // There is no default case, so a new kind without a case here would give an empty text.
    switch (fault.kind) {
    case Kind::RecordTooLong:
        text = translated(QT_TRANSLATE_NOOP("Words", "the record keeps only the first %1 moves"))
                   .arg(fault.limit);
        break;
    case Kind::EmptyText:
        text = translated(QT_TRANSLATE_NOOP("Words", "the text is empty"));
        break;
    case Kind::WrongVersion:
        text = translated(QT_TRANSLATE_NOOP("Words", "the version must be morvanel/1"));
        break;
    case Kind::NoVersion:
        text = translated(QT_TRANSLATE_NOOP("Words", "it does not begin with morvanel/1"));
        break;
    case Kind::NoRuleSet:
        text = translated(QT_TRANSLATE_NOOP("Words", "the rule set must be free or ordered"));
        break;
    case Kind::UnknownWord:
        text = translated(QT_TRANSLATE_NOOP("Words", "unknown word %1")).arg(quoted);
        break;
    case Kind::OutOfPlace:
        text = translated(QT_TRANSLATE_NOOP("Words", "%1 is out of place")).arg(quoted);
        break;
    case Kind::AtWithoutNumber:
        text = translated(QT_TRANSLATE_NOOP("Words", "at needs a move number"));
        break;
    case Kind::NotAMoveNumber:
        text = translated(QT_TRANSLATE_NOOP("Words", "%1 is not a move number")).arg(quoted);
        break;
    case Kind::StartNotSix:
        text = translated(QT_TRANSLATE_NOOP("Words", "the start needs six cells"));
        break;
    case Kind::StartNotACell:
        text = translated(QT_TRANSLATE_NOOP("Words", "%1 in the start is not a cell")).arg(quoted);
        break;
    case Kind::StartRepeatsCells:
        text = translated(QT_TRANSLATE_NOOP("Words", "the start needs six different cells"));
        break;
    case Kind::StartAlreadyWon:
        text = translated(QT_TRANSLATE_NOOP("Words", "the start is already won by %1"))
                   .arg(SideText(fault.side));
        break;
    case Kind::MoveNotACell:
        // Both values go in with one call, so a percent sign followed by a digit in the player's
        // word is not taken for a placeholder.
        text = translated(QT_TRANSLATE_NOOP("Words", "move %1 (%2) is not a cell"))
                   .arg(QString::number(fault.number), quoted);
        break;
    case Kind::MoveAfterWin:
        text = translated(QT_TRANSLATE_NOOP("Words", "move %1 (%2) comes after the game was won"))
                   .arg(QString::number(fault.number), word);
        break;
    case Kind::MoveOnOccupied:
        text = translated(QT_TRANSLATE_NOOP("Words", "move %1 (%2) is on an occupied cell"))
                   .arg(QString::number(fault.number), word);
        break;
    case Kind::AtOutside:
        text = translated(QT_TRANSLATE_NOOP("Words", "at %1 lies outside moves 1 to %2"))
                   .arg(fault.number)
                   .arg(fault.limit);
        break;
    case Kind::AtTooLong:
        text = translated(QT_TRANSLATE_NOOP("Words", "at needs a game of at most %1 moves"))
                   .arg(fault.limit);
        break;
    }
    if (!fault.underSelectedRules) return text;
    // The texts above are fragments without a full stop, so that they can follow these opening
    // words as well as stand alone.
    return QCoreApplication::translate("Words", "under the rules now selected, %1").arg(text);
}
