#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <deque>

class QStatusBar;
class QWidget;

// Speaks short sentences through the screen reader while the keyboard focus stays where it is.
// Sentences said one right after the other are spoken in turn, none cutting off the one before.
// Without a screen reader it does nothing that a player could see.
class Announcer final : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void say(const QString& sentence);

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget* window_; // where the announcements come from
#else
    // Each sentence is a notification that appears in an empty status bar of no size; a
    // screen reader speaks a notification when it appears, and in a status bar without the
    // word "notification".
    QStatusBar* bar_ = nullptr;
    std::deque<QPointer<QWidget>> notices_; // the newest last
#endif
};
