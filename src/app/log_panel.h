#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>

class QMenu;

// The log panel: a read-only, selectable, wrapping text panel that only the game writes to, one
// line at a time. It repaints itself while an analysis keeps the event loop waiting, so that the
// analysis's progress line is seen.
// Lines that come faster than the panel repaints are gathered and written into the text in one
// edit, just before the next repaint or when the event loop runs again; so the player sees the
// same text as ever, and a screen reader hears one change per repaint instead of a flood.
class LogPanel final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LogPanel(QWidget* parent);

    // Appends one line after the last one, whatever is selected; an empty text is an empty line.
    void appendLine(const QString& line);
    void clearLines();

    // The lines as the panel holds them, also those not yet written into its text.
    QStringList lines() const;

signals:
    void doubleClicked();
    // A right click asks for a menu: `menu` holds the panel's own entries (Copy, Select All).
    void menuAsked(QMenu* menu, QPoint at, bool byKeyboard);

protected:
    // A double click with the left button empties the log.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The panel keeps only the keys that read it (scrolling, copying a selection, selecting
    // all); every other key goes on to the window, and Escape leaves the panel.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showChange();
    // Writes the gathered lines into the text and scrolls the last one into view.
    void writeGathered();

    int writtenLines_ = 0;       // the lines in the text
    bool clearGathered_ = false; // the text is to be emptied before the gathered lines
    QStringList gathered_;
    QTimer writeTimer_;
    QElapsedTimer sinceRepaint_;
};
