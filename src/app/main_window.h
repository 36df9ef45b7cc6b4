#pragma once

// The game's one window. Each control keeps its name from the window's layout as its
// objectName; this table leads from those names to the code. The window only shows what the
// game session reports and passes each control's use on to the session's command:
//
//   layout name     here                      control                   GameSession
//   frmMain         MainWindow                the window                -
//   BoardButtons    BoardView                 nine cells cell0..cell8   playCell
//   Label1          BoardView                 "Next Move:"              -
//   Label2          BoardView                 the next coin's number    -
//   btnMoveToStart  toStartButton             "«"                       stepToStart
//   btnMoveBack     backButton                "<"                       stepBack
//   btnMoveFwd      forwardButton             ">"                       stepForward
//   btnMoveToEnd    toEndButton               "»"                       stepToEnd
//   btnZiehe        moveButton                "Move"                    computerMove
//   btnHint         hintButton                "Hint"                    hint
//   btnNeu          newButton                 "New"                     newGame
//   btnZufall       randomButton              "Random"                  randomStart
//   mmoLog          log                       the log panel             clearLog (double click)
//   chkOrder        orderedCoinsBox           "Ordered Coins"           setOrderedCoins
//   chkExpert       expertModeBox             "Expert Mode"             setExpertMode
//   Panel1, Panel2  upperRule, lowerRule      separator lines           -
//   chkOptimal      bestMoveBox               "Best Move"               setBestMove
//   spnLevel        levelBox                  the level, 1 to 20        setLevel
//   lblLevel        levelLabel                "Level"                   resetLevel
//   btnEval         evalButton                "Eval"                    eval
//   chkAnalyze      analyzeModeBox            "Analyze Mode"            setAnalyzeMode
//   chkSetup        setupModeBox              "Setup Mode"              setSetupMode
//   chkDispLog      displayLogBox             "Display Log"             setShowLog
//   (none)          announcer, narrator       spoken announcements      (every signal)

#include "game_session.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Announcer;
class BoardView;
class Narrator;
class ClickableLabel;
class LevelBox;
class LogPanel;
class QCheckBox;
class QFrame;
class QPushButton;

// The window: it creates the controls at their places, connects them to the game session and
// shows what the session reports.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // Without a seed the game's random source is seeded from the clock, as for a real game.
    explicit MainWindow(std::optional<uint64_t> seed = std::nullopt, QWidget* parent = nullptr);

    GameSession& session() { return *game; }
    const GameState& state() const { return game->state(); }

    // The system alert sound played when a game is won; tests count it instead.
    void setBeep(std::function<void()> sound) { beep = std::move(sound); }
    // Where the announcements for a screen reader go; tests keep them instead.
    void setVoice(std::function<void(const QString&)> speak) { voice = std::move(speak); }

protected:
    // The keyboard (keyboard.cpp): the keys of the commands and of the cells.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Ctrl+C: the log's selection, or else the game as text, to the clipboard.
    void copy();
    // F1: the list of every key.
    void showKeys();
    void createControls();
    void describeControls();
    void connectSession();
    QPushButton* addButton(const char* name, const QString& caption, QRect geometry, QFont font,
                           GameSession::Control control, void (GameSession::*command)());
    QCheckBox* addCheckBox(const char* name, const QString& caption, QRect geometry,
                           GameSession::Control control, GameSession::Option option);

    // The control of an option shows its value.
    void showOption(GameSession::Option option);
    // Every control is enabled as the session's rule says.
    void showEnabled();

    GameSession* game = nullptr;
    Narrator* narrator = nullptr;
    Announcer* announcer = nullptr;
    std::function<void()> beep;
    std::function<void(const QString&)> voice;
    // The controls whose enabled state follows the game, with the rule each follows.
    std::vector<std::pair<QWidget*, GameSession::Control>> ruled;
    // The check box of each option that has one.
    std::array<QCheckBox*, size_t(GameSession::Option::PerfectPlay) + 1> optionBoxes{};

    BoardView* board = nullptr;
    QPushButton* toStartButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* forwardButton = nullptr;
    QPushButton* toEndButton = nullptr;
    QPushButton* moveButton = nullptr;
    QPushButton* hintButton = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* randomButton = nullptr;
    LogPanel* log = nullptr;
    QCheckBox* orderedCoinsBox = nullptr;
    QCheckBox* expertModeBox = nullptr;
    QFrame* upperRule = nullptr;
    QCheckBox* bestMoveBox = nullptr;
    LevelBox* levelBox = nullptr;
    ClickableLabel* levelLabel = nullptr;
    QPushButton* evalButton = nullptr;
    QCheckBox* analyzeModeBox = nullptr;
    QCheckBox* setupModeBox = nullptr;
    QFrame* lowerRule = nullptr;
    QCheckBox* displayLogBox = nullptr;
};
