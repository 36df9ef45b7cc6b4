#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>

// The log panel: a read-only, selectable, wrapping text panel that only the game writes to, one
// line at a time. It repaints itself while an analysis keeps the event loop waiting, so that the
// analysis's progress line is seen.
class LogPanel final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LogPanel(QWidget* parent);

    // Appends one line after the last one, whatever is selected; an empty text is an empty line.
    void AddLog(const QString& line);
    void ClearLog();

    // The lines as the panel holds them.
    QStringList lines() const;

signals:
    void doubleClicked();

protected:
    // A double click with the left button empties the log.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The panel keeps only the keys that read it (scrolling, copying a selection, selecting
    // all); every other key goes on to the window, and Escape leaves the panel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowChange();

    int lineCount_ = 0;
    QElapsedTimer sinceRepaint_;
};
