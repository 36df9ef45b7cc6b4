#include "level_box.h"

#include "game/game_state.h"

#include <QKeyEvent>
#include <QRegularExpression>

int LevelFromText(const QString& text, int lowest, int highest) {
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*([+-]?)([0-9]+)\\s*$"));
    QString ascii = text;
    for (QChar& c : ascii)
        if (c.isDigit()) c = QChar(u'0' + c.digitValue()); // "١٣" and "۱۳" are 13 too
    const auto match = wholeNumber.match(ascii);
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

QString LevelBox::textFromValue(int value) const {
    return QString::number(value);
}

void LevelBox::fixup(QString& text) const {
    text = QString::number(LevelFromText(text, minimum(), maximum()));
}
