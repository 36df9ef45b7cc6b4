#pragma once

#include "game_session.h"

#include <QObject>
#include <QStringList>

#include <functional>

// What a screen reader is told of the game while the keyboard focus stays where it is. All that
// one command of the session does (the player's move and the computer's answer, a win, a step
// through the record, the marks, the options it changed) is gathered into one announcement,
// made as the session says that the command is over: "Blue coin 1 to b2. Red coin 2 to a3. Blue
// to move, coin 3." Commands given one after the other are told one after the other, also those
// whose keys waited while the computer thought.
class Narrator final : public QObject {
    Q_OBJECT

public:
    // Where the announcements go: the window's voice for the screen reader, or a test's list.
    using Voice = std::function<void(const QString& announcement)>;

    Narrator(const GameSession& session, Voice voice, QObject* parent);

    // The whole board, row by row, and whose move it is (the key W).
    void sayBoard();
    // A sentence of the window's own command, said at once.
    void tell(const QString& sentence);

    // "a3 Red coin 2, b3 Blue coin 3, c3 empty; a2 ...; Red to move, coin 4."
    static QString BoardSentence(const GameSession& session);

private:
    void say(const QString& sentence);
    void onMove(const PlayedMove& move);
    void onRefused(int cell);
    void onPosition(GameSession::PositionChange how);
    void onOption(GameSession::Option option);
    // Says what the command did, now that it is over.
    void flush();

    const GameSession& session;
    Voice voice;
    QStringList pending;
    QList<GameSession::Option> options;
    bool moved = false;
    bool positioned = false;
    bool marked = false;
};
