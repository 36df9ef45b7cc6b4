#include "level_box.h"

#include "game/game_state.h"

#include <QKeyEvent>
#include <QRegularExpression>

int LevelFromText(const QString& text, int lowest, int highest) {
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*([+-]?)(\\d+)\\s*$"));
    const auto match = wholeNumber.match(text);
    if (!match.hasMatch()) return lowest;
    if (match.captured(1) == QLatin1String("-")) return lowest; // zero or below
    bool fits = false;
    const qlonglong value = match.captured(2).toLongLong(&fits);
    if (!fits || value > highest) return highest; // digits beyond any integer are still above
    return value < lowest ? lowest : int(value);
}

LevelBox::LevelBox(QWidget* parent) : QSpinBox(parent) {
    setRange(MinLevel, MaxLevel);
    setSingleStep(1);
}

void LevelBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        clearFocus();
        return;
    default:
        QSpinBox::keyPressEvent(event);
    }
}

QValidator::State LevelBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int LevelBox::valueFromText(const QString& text) const {
    return LevelFromText(text, minimum(), maximum());
}

void LevelBox::fixup(QString& text) const {
    text = QString::number(LevelFromText(text, minimum(), maximum()));
}
