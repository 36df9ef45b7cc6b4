#include "level_box.h"

#include "game/game_state.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

using namespace morvanel;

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
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        clearFocus();
        return;
    }
    QSpinBox::keyPressEvent(event);
    // A spin box keeps the focus on Return, the level it took shown, so that Up and Down go on
    // stepping it; the key goes no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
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

void LevelBox::contextMenuEvent(QContextMenuEvent* event) {
    emit menuAsked(lineEdit()->createStandardContextMenu(), event->globalPos(),
                   event->reason() == QContextMenuEvent::Keyboard);
}
