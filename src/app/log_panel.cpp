#include "log_panel.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace {
// While the event loop waits for an analysis, a repaint at most this often keeps the progress
// line moving without slowing the analysis down.
constexpr qint64 RepaintIntervalMs = 40;
} // namespace

LogPanel::LogPanel(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
    sinceRepaint_.start();
}

void LogPanel::AddLog(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (lineCount_ > 0) cursor.insertBlock();
    cursor.insertText(line);
    ++lineCount_;
    ShowChange();
}

void LogPanel::ClearLog() {
    clear();
    lineCount_ = 0;
    ShowChange();
}

QStringList LogPanel::lines() const {
    QStringList lines;
    if (lineCount_ == 0) return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

void LogPanel::ShowChange() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    if (isVisible() && sinceRepaint_.elapsed() >= RepaintIntervalMs) {
        viewport()->repaint();
        sinceRepaint_.restart();
    }
}

void LogPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit doubleClicked();
}

void LogPanel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && !textCursor().hasSelection()) {
        event->ignore(); // nothing to copy here: the window's copy
    } else if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll) ||
               event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
               event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        QPlainTextEdit::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Escape) {
        clearFocus();
    } else {
        event->ignore();
    }
}
