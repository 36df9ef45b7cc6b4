#pragma once

#include "session/game_session.h"

#include <QObject>
#include <QString>

// What the widgets follow of the session's events, as Qt signals emitted as the session tells
// them. The screen reader's announcements come from the session's narrator instead.
class SessionSignals final : public QObject, public morvanel::Listener {
    Q_OBJECT

public:
    // Listens to `session`, which outlives it.
    SessionSignals(morvanel::GameSession& session, QObject* parent);
    ~SessionSignals() override;

    void Hear(const morvanel::Event& event) override;

signals:
    void cellChanged(int cell);
    // The next coin, the end of the game or a command's rule may have changed.
    void statusChanged();
    void optionChanged(morvanel::Option option);
    void logLine(const QString& line);
    void logCleared();
    // The system's alert sound, as a game is won.
    void alert();

private:
    morvanel::GameSession& session_;
};
