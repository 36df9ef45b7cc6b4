#pragma once

#include <QSpinBox>

class QMenu;

// The level a text in the level box stands for: a whole number, in any script's decimal digits,
// limited to lowest..highest; anything that is not a whole number (empty, a lone sign, a
// fraction, letters) counts as the lowest.
int LevelFromText(const QString& text, int lowest, int highest);

// The level box, MinLevel to MaxLevel: it takes any text as typed, its value is always
// LevelFromText of that text within its range, and it shows the limited value at the latest
// when it loses the focus. It writes the level in ASCII digits in every locale, as the window
// writes every other number, and reads it back in those or in the locale's own.
class LevelBox final : public QSpinBox {
    Q_OBJECT

public:
    explicit LevelBox(QWidget* parent);

signals:
    // A right click asks for a menu: `menu` holds the box's own entries (Copy, Paste, ...).
    void menuAsked(QMenu* menu, QPoint at, bool byKeyboard);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Return shows the level the text stands for and keeps the focus; Escape leaves the box,
    // which then shows the level it holds.
    void keyPressEvent(QKeyEvent* event) override;
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void fixup(QString& text) const override;
};
