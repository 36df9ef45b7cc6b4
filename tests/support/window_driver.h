#pragma once

// Drives the game window as a player does and reads back what it shows.

#include "level_box.h"
#include "log_panel.h"
#include "main_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace morvanel {

// One window with a fixed random seed and a counted beep.
class Window {
public:
    explicit Window(uint64_t seed = 1) : w(seed) {
        w.setBeep([this] { ++beeps; });
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowExposed(&w)) throw std::runtime_error("window not exposed");
    }

    QToolButton* cell(const char* name) const {
        return w.findChild<QToolButton*>(QStringLiteral("cell%1").arg(CellFromName(name)));
    }
    QToolButton* cellAt(int cell) const {
        return w.findChild<QToolButton*>(QStringLiteral("cell%1").arg(cell));
    }
    QPushButton* button(const char* name) const { return w.findChild<QPushButton*>(name); }
    QCheckBox* box(const char* name) const { return w.findChild<QCheckBox*>(name); }
    LevelBox* level() const { return w.findChild<LevelBox*>("spnLevel"); }
    QLabel* label(const char* name) const { return w.findChild<QLabel*>(name); }
    LogPanel* log() const { return w.findChild<LogPanel*>("mmoLog"); }
    QStringList logLines() const { return log()->lines(); }
    const GameState& state() const { return w.state(); }
    const Options& options() const { return w.options(); }

    void click(QAbstractButton* target) { QTest::mouseClick(target, Qt::LeftButton); }
    // A key as the keyboard delivers it: to the control that has the focus, else the window.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &w, Qt::Key(key), modifiers);
    }
    void click(const char* name) { click(button(name)); }
    void play(std::initializer_list<const char*> cells) {
        for (const char* name : cells)
            click(cell(name));
    }
    void setBox(const char* name, bool on) {
        if (box(name)->isChecked() != on) click(box(name));
    }
    void setLevel(int level) {
        QLineEdit* edit = this->level()->findChild<QLineEdit*>();
        this->level()->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(level));
        this->level()->clearFocus();
    }
    // Expert mode with the computer kept out of the way, for setting up positions by hand.
    void setUp(int level = 3) {
        setBox("chkExpert", true);
        setBox("chkSetup", true);
        setLevel(level);
    }

    QStringList captions() const {
        QStringList list;
        for (int c = 0; c < CellCount; ++c)
            list << cellAt(c)->text();
        return list;
    }
    QList<int> highlighted() const {
        QList<int> cells;
        for (int c = 0; c < CellCount; ++c)
            if (cellAt(c)->font().bold() && cellAt(c)->font().underline() &&
                !cellAt(c)->text().isEmpty())
                cells << c;
        return cells;
    }
    // Where a control stands in the window, whatever widget holds it.
    QRect placed(QWidget* control) const { return {control->mapTo(&w, QPoint()), control->size()}; }
    QColor textColour(QWidget* widget, QPalette::ColorRole role) const {
        return widget->palette().color(QPalette::Active, role);
    }

    MainWindow w;
    int beeps = 0;
};

const QColor BlueInk(0, 0, 255);
const QColor RedInk(255, 0, 0);
const QColor BlackInk(0, 0, 0);

// Every caption of the board view agrees with the position: coins shown with their digits in
// their colours, only the next coin highlighted, Label2 and "Move" as the status says.
inline QString ViewFault(const Window& win) {
    const GameState& s = win.state();
    for (int c = 0; c < CellCount; ++c) {
        int coin = 0;
        for (int k = 1; k <= CoinCount; ++k)
            if (s.CoinPos[k] == c) coin = k;
        QToolButton* b = win.cellAt(c);
        if (coin) {
            if (b->text() != QString::number(coin)) return QString("cell %1 caption").arg(c);
            if (win.textColour(b, QPalette::ButtonText) != (coin % 2 ? BlueInk : RedInk))
                return QString("cell %1 colour").arg(c);
            const bool next = coin == s.NextCoin && !s.GameOver;
            if (b->font().bold() != next || b->font().underline() != next)
                return QString("cell %1 highlight").arg(c);
        }
    }
    const QString status = s.GameOver ? QString() : QString::number(s.NextCoin);
    if (win.label("Label2")->text() != status) return "Label2 caption";
    if (win.textColour(win.label("Label2"), QPalette::WindowText) !=
        (s.NextCoin % 2 ? BlueInk : RedInk))
        return "Label2 colour";
    if (win.button("btnZiehe")->isEnabled() != (win.options().ExpertMode || s.MoveNo == 1))
        return "Move enabled state";
    return {};
}

// The captions of the empty cells are empty or marks: a hint sign, a score or a perfect-play
// verdict.
inline QString MarkFault(const Window& win) {
    static const QRegularExpression verdict("^(W[0-9]+|D|L[0-9]+)$");
    for (int c = 0; c < CellCount; ++c) {
        if (BoardAt(win.state(), c) != 0) continue;
        const QString caption = win.cellAt(c)->text();
        if (caption.isEmpty() || caption == " " || caption == "+" || caption == "-") continue;
        if (verdict.match(caption).hasMatch()) continue;
        bool number = false;
        const int score = caption.toInt(&number);
        if (!number || (score != 0 && (std::abs(score) < 80 || std::abs(score) > 99)))
            return QString("cell %1 shows '%2'").arg(c).arg(caption);
    }
    return {};
}

// Every option flag equals its box, and the level equals the level box, within 1 to 20.
inline QString OptionFault(const Window& win) {
    const Options& s = win.options();
    const std::pair<const char*, bool> boxes[] = {{"chkExpert", s.ExpertMode},
                                                  {"chkOptimal", s.BestMove},
                                                  {"chkOrder", win.state().OrderedCoins},
                                                  {"chkAnalyze", s.AnalyzeMode},
                                                  {"chkSetup", s.SetupMode},
                                                  {"chkDispLog", s.ShowLog}};
    for (const auto& [name, flag] : boxes)
        if (win.box(name)->isChecked() != flag)
            return QString("%1 differs from its flag").arg(name);
    if (s.Level < 1 || s.Level > 20) return QString("Level %1").arg(s.Level);
    if (win.level()->value() != s.Level) return "the level box differs from Level";
    return {};
}

} // namespace morvanel
