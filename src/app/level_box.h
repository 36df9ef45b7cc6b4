#pragma once

#include <QSpinBox>

// The level a text in the level box stands for: a whole number limited to 1..20; anything that
// is not a whole number (empty, a lone sign, a fraction, letters) counts as 1.
int LevelFromText(const QString& text);

// The level box: it takes any text as typed, its value is always LevelFromText of that text,
// and it shows the limited value at the latest when it loses the focus.
class LevelBox final : public QSpinBox {
    Q_OBJECT

public:
    explicit LevelBox(QWidget* parent);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;
};
