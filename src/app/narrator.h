#pragma once

#include "game_session.h"

#include <QObject>
#include <QStringList>

#include <functional>

// What a screen reader is told of the game while the keyboard focus stays where it is. All that
// one command of the session does (the player's move and the computer's answer, a win, a step
// through the record, the marks, the options it changed) is gathered into one announcement,
// made once the command is over: "Blue coin 1 to b2. Red coin 2 to a3. Blue to move, coin 3."
class Narrator final : public QObject {
    Q_OBJECT

public:
    // Where the announcements go: the window's voice for the screen reader, or a test's list.
    using Voice = std::function<void(const QString& announcement)>;

    Narrator(const GameSession& session, Voice voice, QObject* parent);

    // The whole board, row by row, and whose move it is (the key W).
    void sayBoard();
    // A sentence of the window's own, with the rest of the running command's.
    void say(const QString& sentence);

    // The texts, for the keys' list and the tests.
    static QString MoveSentence(const PlayedMove& move);
    static QString TurnSentence(const GameState& state);
    static QString PositionSentence(const GameState& state);
    static QString BoardSentence(const GameSession& session);
    static QString MarksSentence(const GameSession& session);

private:
    void onMove(const PlayedMove& move);
    void onRefused(int cell);
    void onPosition(GameSession::PositionChange how);
    void onOption(GameSession::Option option);
    // Says what the command did, once it is over.
    void flush();
    void schedule();

    const GameSession& session;
    Voice voice;
    QStringList pending;
    QList<GameSession::Option> options;
    bool moved = false;
    bool positioned = false;
    bool marked = false;
    bool scheduled = false;
};
