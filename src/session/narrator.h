#pragma once

#include "session/game_session.h"

#include <functional>
#include <string>
#include <vector>

namespace morvanel {

// What a screen reader is told of the game while the keyboard focus stays where it is. All that
// one command of the session does (the player's move and the computer's answer, a win, a step
// through the record, the marks, the options it changed) is gathered into one announcement,
// made as the session says that the command is over: "Blue coin 1 to b2. Red coin 2 to a3. Blue
// to move, coin 3." Commands given one after the other are told one after the other, also those
// whose keys waited while the computer thought.
class Narrator final : public Listener {
public:
    // Where the announcements go: a front end's voice for the screen reader, or a test's list.
    using Voice = std::function<void(const std::string& announcement)>;

    // Listens to `session` until it is destroyed.
    Narrator(GameSession& session, Voice voice);
    ~Narrator() override;
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // The whole board, row by row, and whose move it is (the key W).
    void SayBoard();
    // A sentence of the front end's own command, said at once.
    void TellNow(const std::string& sentence);

    // "a3 Red coin 2, b3 Blue coin 3, c3 empty; a2 ...; Red to move, coin 4."
    static std::string BoardSentence(const GameSession& session);

    void Hear(const Event& event) override;

private:
    void Say(const std::string& sentence);
    void OnMove(const PlayedMove& move);
    void OnRefused(int cell);
    void OnPosition(PositionChange how);
    void OnOption(Option option);
    // Says what the command did, now that it is over.
    void Flush();

    GameSession& session_;
    const Words& words_;
    Voice voice_;
    std::vector<std::string> pending_;
    std::vector<Option> options_;
    bool moved_ = false;
    bool positioned_ = false;
    bool marked_ = false;
};

} // namespace morvanel
