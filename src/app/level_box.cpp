#include "level_box.h"

#include <QRegularExpression>

int LevelFromText(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*([+-]?)(\\d+)\\s*$"));
    const auto match = wholeNumber.match(text);
    if (!match.hasMatch()) return 1;
    if (match.captured(1) == QLatin1String("-")) return 1; // zero or below
    bool fits = false;
    const qlonglong value = match.captured(2).toLongLong(&fits);
    if (!fits || value > 20) return 20; // digits beyond any integer are still above 20
    return value < 1 ? 1 : int(value);
}

LevelBox::LevelBox(QWidget* parent) : QSpinBox(parent) {
    setRange(1, 20);
    setSingleStep(1);
}

QValidator::State LevelBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int LevelBox::valueFromText(const QString& text) const {
    return LevelFromText(text);
}

void LevelBox::fixup(QString& text) const {
    text = QString::number(LevelFromText(text));
}
