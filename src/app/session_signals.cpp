/*
 * Passes the session's events on as Qt signals: the object registers itself as a listener for its
 * whole lifetime, and Hear emits the signal that matches the event's type.
 */
#include "session_signals.h"

using namespace morvanel;

SessionSignals::SessionSignals(GameSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    session_.AddListener(*this);
}

SessionSignals::~SessionSignals() {
    // Calls into the session, which must therefore still exist here.
    session_.RemoveListener(*this);
}

// An event of a type not tested here is dropped without a signal.
void SessionSignals::Hear(const Event& event) {
    if (const auto* cell = std::get_if<event::CellChanged>(&event))
        emit cellChanged(cell->cell);
    else if (std::holds_alternative<event::StatusChanged>(event))
        emit statusChanged();
    else if (const auto* option = std::get_if<event::OptionChanged>(&event))
        emit optionChanged(option->option);
    else if (const auto* line = std::get_if<event::LogLine>(&event))
        emit logLine(QString::fromStdString(line->line));
    else if (std::holds_alternative<event::LogCleared>(event))
        emit logCleared();
    else if (std::holds_alternative<event::Alert>(event))
        emit alert();
}
