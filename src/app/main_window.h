#pragma once

// The game's one window. Each control keeps its name from the window's layout as its
// objectName; this table leads from those names to the code. The window only shows what the
// game session reports; each control's use, and each key, is an action (actions.cpp) that
// gives the session's command:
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
//   chkOrder        orderedCoinsBox           "Ordered Coins"           setOption(OrderedCoins)
//   chkExpert       expertModeBox             "Expert Mode"             setOption(ExpertMode)
//   Panel1, Panel2  upperRule, lowerRule      separator lines           -
//   chkOptimal      bestMoveBox               "Best Move"               setOption(BestMove)
//   spnLevel        levelBox                  the level, 1 to 20        setLevel
//   lblLevel        levelLabel                "Level"                   resetLevel
//   btnEval         evalButton                "Eval"                    eval
//   chkAnalyze      analyzeModeBox            "Analyze Mode"            setOption(AnalyzeMode)
//   chkSetup        setupModeBox              "Setup Mode"              setOption(SetupMode)
//   chkDispLog      displayLogBox             "Display Log"             setOption(ShowLog)
//   (none)          announcer, narrator       spoken announcements      (every signal)

#include "game_session.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class Announcer;
class BoardView;
class CommandAction;
class HelpDialog;
enum class CommandGroup;
class Narrator;
class ClickableLabel;
class LevelBox;
class LogPanel;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;

// The window: it creates the controls at their places and the actions of its commands,
// connects them to the game session and shows what the session reports.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // Without a seed the game's random source is seeded from the clock, as for a real game.
    explicit MainWindow(std::optional<uint64_t> seed = std::nullopt, QWidget* parent = nullptr);

    GameSession& session() { return *game; }
    const morvanel::GameState& state() const { return game->state(); }
    const Options& options() const { return game->options(); }

    // The system alert sound played when a game is won; tests count it instead.
    void setBeep(std::function<void()> sound) { beep = std::move(sound); }
    // Where the announcements for a screen reader go; tests keep them instead.
    void setVoice(std::function<void(const QString&)> speak) { voice = std::move(speak); }

    // The commands that have an action, in the order that the help lists them, and the cells'.
    const QList<CommandAction*>& commands() const { return commandActions; }
    const std::array<CommandAction*, morvanel::CellCount>& cellCommands() const {
        return cellActions;
    }

protected:
    // A right click anywhere shows the menu of every command.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A right click on a disabled control shows that menu too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the tooltips of the board and the log add: where the other commands are.
    static QString MoreCommandsTip();
    // Shows `menu` at `at` with every command after what it holds: a control's own entries, or
    // nothing.
    void showCommandMenu(QMenu* menu, QPoint at, bool byKeyboard);
    // The actions of every command, with their keys (actions.cpp).
    void createActions();
    CommandAction* addCommand(const char* name, CommandGroup group, const QString& text,
                              const QString& keys, const QString& does,
                              std::optional<GameSession::Command> rule, std::function<void()> run);
    CommandAction* addOption(const char* name, CommandGroup group, GameSession::Option option,
                             const QString& keys, const QString& does);
    // Ctrl+C: the log's selection, or else the game as text, to the clipboard.
    void copy();
    // F1: the rules and every key.
    void showHelp();

    void createControls();
    void connectSession();
    QPushButton* addButton(const char* name, const QString& caption, QRect geometry, QFont font,
                           CommandAction* action);
    QCheckBox* addCheckBox(const char* name, const QString& caption, QRect geometry,
                           GameSession::Option option);

    // The controls and the action of an option show its value.
    void showOption(GameSession::Option option);
    // Every action is enabled as the session's rule says, and its control with it.
    void showEnabled();

    GameSession* game = nullptr;
    Narrator* narrator = nullptr;
    Announcer* announcer = nullptr;
    HelpDialog* help = nullptr; // made at the first F1
    QPointer<QMenu> shownMenu;  // the menu of commands shown last
    std::function<void()> beep;
    std::function<void(const QString&)> voice;

    std::array<CommandAction*, morvanel::CellCount> cellActions{};
    QList<CommandAction*> commandActions;
    // The action and the check box of each option that has them.
    std::array<CommandAction*, size_t(GameSession::Option::PerfectPlay) + 1> optionActions{};
    std::array<QCheckBox*, size_t(GameSession::Option::PerfectPlay) + 1> optionBoxes{};
    CommandAction* newAction = nullptr;
    CommandAction* moveAction = nullptr;
    CommandAction* hintAction = nullptr;
    CommandAction* evalAction = nullptr;
    CommandAction* randomAction = nullptr;
    CommandAction* toStartAction = nullptr;
    CommandAction* backAction = nullptr;
    CommandAction* forwardAction = nullptr;
    CommandAction* toEndAction = nullptr;
    CommandAction* levelAction = nullptr;
    CommandAction* resetLevelAction = nullptr;
    CommandAction* clearLogAction = nullptr;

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
