#include "log_panel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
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
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(0);
    connect(&writeTimer_, &QTimer::timeout, this, &LogPanel::writeGathered);
    sinceRepaint_.start();
}

void LogPanel::appendLine(const QString& line) {
    gathered_ << line;
    showChange();
}

// The emptied panel is shown with the next line, or when the event loop runs again, so that a
// repaint never catches the log empty between a progress line and the next.
void LogPanel::clearLines() {
    gathered_.clear();
    clearGathered_ = true;
    if (isVisible())
        writeTimer_.start();
    else
        writeGathered();
}

QStringList LogPanel::lines() const {
    QStringList lines;
    if (!clearGathered_ && writtenLines_ > 0)
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            lines << block.text();
    return lines + gathered_;
}

void LogPanel::showChange() {
    if (!isVisible()) {
        writeGathered();
    } else if (sinceRepaint_.elapsed() >= RepaintIntervalMs) {
        writeGathered();
        viewport()->repaint();
        sinceRepaint_.restart();
    } else if (!writeTimer_.isActive()) {
        writeTimer_.start();
    }
}

// One edit of the text: a cleared log's text is replaced whole, else the lines go after the
// last one.
void LogPanel::writeGathered() {
    writeTimer_.stop();
    if (!clearGathered_ && gathered_.isEmpty()) return;
    QTextCursor cursor(document());
    if (clearGathered_) {
        cursor.select(QTextCursor::Document);
        writtenLines_ = 0;
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    QString text = gathered_.join(QChar::ParagraphSeparator);
    if (writtenLines_ > 0 && !gathered_.isEmpty()) text.prepend(QChar::ParagraphSeparator);
    cursor.insertText(text);
    writtenLines_ += int(gathered_.size());
    gathered_.clear();
    clearGathered_ = false;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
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

void LogPanel::contextMenuEvent(QContextMenuEvent* event) {
    emit menuAsked(createStandardContextMenu(event->pos()), event->globalPos(),
                   event->reason() == QContextMenuEvent::Keyboard);
}
