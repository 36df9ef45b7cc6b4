#include "words.h"

#include "game/game_text.h"
#include "game/record.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A count with its noun: the translation's plural form, or untranslated the English "1 mistake"
// or "2 mistakes".
QString Counted(int count, const QString& translated, const char* one, const char* many) {
    const QString number = QString::number(count);
    if (translated != number + QLatin1Char(' ') + QLatin1String(many)) return translated;
    return number + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

QString SideText(int32_t side) {
    return side == Blue ? QCoreApplication::translate("Words", "Blue")
                        : QCoreApplication::translate("Words", "Red");
}

QString CellText(int cell) {
    return QString::fromStdString(CellName(cell));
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

QString PerfectPlayWords(const std::array<std::optional<Verdict>, CellCount>& cells) {
    QStringList groups;
    for (const VerdictGroup& group : VerdictGroups(cells)) {
        QStringList names;
        for (const int cell : group.cells)
            names << CellText(cell);
        groups << QCoreApplication::translate("Words", "%1 with %2")
                      .arg(VerdictSpoken(group.verdict), names.join(QLatin1Char(' ')));
    }
    return QCoreApplication::translate("Words", "Perfect play: %1")
        .arg(groups.join(QStringLiteral("; ")));
}

QString BestLineWords(const PerfectLine& line, int32_t sideToMove) {
    QStringList cells;
    for (const int cell : line.cells)
        cells << CellText(cell);
    if (line.result.outcome == Verdict::Outcome::Draw)
        return QCoreApplication::translate("Words", "Best line: %1 (drawn)")
            .arg(cells.join(QLatin1Char(' ')));
    const int32_t winner = line.result.outcome == Verdict::Outcome::Win ? sideToMove : -sideToMove;
    return QCoreApplication::translate("Words", "Best line: %1 (%2 wins at ply %3)")
        .arg(cells.join(QLatin1Char(' ')), SideText(winner))
        .arg(line.result.plies);
}

QStringList ReviewWords(const GameReview& review) {
    QStringList lines;
    for (const FlawedMove& flaw : review.flaws) {
        const QString side = SideText(flaw.moveNo % 2 == 1 ? Blue : Red);
        const QString best = VerdictSpoken(flaw.best), played = VerdictSpoken(flaw.played);
        lines << (flaw.mistake
                      ? QCoreApplication::translate("Words", "%1. %2 %3: %4 -> %5 (mistake)")
                      : QCoreApplication::translate("Words", "%1. %2 %3: %4 -> %5 (inaccuracy)"))
                     .arg(QString::number(flaw.moveNo), side, CellText(flaw.cell), best, played);
    }
    if (review.lastMove > HistorySize)
        lines << QCoreApplication::translate(
                     "Words", "Not reviewed: the moves after %1, which the record does not keep")
                     .arg(HistorySize);
    for (const int32_t side : {Blue, Red}) {
        const int mistakes = review.mistakes[side == Blue ? 0 : 1];
        const int inaccuracies = review.inaccuracies[side == Blue ? 0 : 1];
        lines << QCoreApplication::translate("Words", "%1: %2, %3")
                     .arg(SideText(side),
                          Counted(mistakes,
                                  QCoreApplication::translate("Words", "%n mistakes", nullptr,
                                                              mistakes),
                                  "mistake", "mistakes"),
                          Counted(inaccuracies,
                                  QCoreApplication::translate("Words", "%n inaccuracies", nullptr,
                                                              inaccuracies),
                                  "inaccuracy", "inaccuracies"));
    }
    return lines;
}
