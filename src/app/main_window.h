#pragma once

// The game's one window. Each control keeps its name from the window's layout as its
// objectName; this table leads from those names to the code. The window only shows what the
// game session reports; each control's use, and each key, is an action (actions.cpp, from the
// session's table of commands) that gives the session's command:
//
//   layout name     here                      control                   GameSession
//   frmMain         MainWindow                the window                -
//   BoardButtons    BoardView                 nine cells cell0..cell8   PlayCell
//   Label1          BoardView                 "Next Move:"              -
//   Label2          BoardView                 the next coin's number    -
//   btnMoveToStart  a button of ToStart       "«"                       StepToStart
//   btnMoveBack     a button of Back          "<"                       StepBack
//   btnMoveFwd      a button of Forward       ">"                       StepForward
//   btnMoveToEnd    a button of ToEnd         "»"                       StepToEnd
//   btnZiehe        a button of Move          "Move"                    ComputerMove
//   btnHint         a button of Hint          "Hint"                    Hint
//   btnNeu          a button of New           "New"                     NewGame
//   btnZufall       a button of Random        "Random"                  RandomStart
//   mmoLog          log_                      the log panel             ClearLog (double click)
//   chkOrder        a box of OrderedCoins     "Ordered Coins"           SetOption(OrderedCoins)
//   chkExpert       a box of ExpertMode       "Expert Mode"             SetOption(ExpertMode)
//   Panel1, Panel2  separator lines           separator lines           -
//   chkOptimal      a box of BestMove         "Best Move"               SetOption(BestMove)
//   spnLevel        levelBox_                 the level, 1 to 20        SetLevel
//   lblLevel        a ClickableLabel          "Level"                   ResetLevel
//   btnEval         a button of Eval          "Eval"                    Eval
//   chkAnalyze      a box of AnalyzeMode      "Analyze Mode"            SetOption(AnalyzeMode)
//   chkSetup        a box of SetupMode        "Setup Mode"              SetOption(SetupMode)
//   chkDispLog      a box of ShowLog          "Display Log"             SetOption(ShowLog)
//   (none)          announcer_, narrator_     spoken announcements      (every event)
//
// A button is made by addButton for a command, a box by addCheckBox for an option.

#include "session/game_session.h"
#include "session/narrator.h"
#include "session_signals.h"
#include "translation.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Announcer;
class CommandAction;
class HelpDialog;
class LevelBox;
class LogPanel;
class QCheckBox;
class QMenu;
class QPushButton;

// The window: it creates the controls at their places and the actions of its commands,
// connects them to the game session and shows what the session reports.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // Without a seed the game's random source is seeded from the clock, as for a real game.
    explicit MainWindow(std::optional<uint64_t> seed = std::nullopt, QWidget* parent = nullptr);
    ~MainWindow() override;

    morvanel::GameSession& session() { return *game_; }
    const morvanel::GameState& state() const { return game_->State(); }
    const morvanel::Options& options() const { return game_->CurrentOptions(); }

    // The system alert sound played when a game is won; tests count it instead.
    void setBeep(std::function<void()> sound) { beep_ = std::move(sound); }
    // Where the announcements for a screen reader go; tests keep them instead.
    void setVoice(std::function<void(const QString&)> speak) { voice_ = std::move(speak); }

    // The commands that have an action, in the order that the help lists them, and the cells'.
    const QList<CommandAction*>& commands() const { return commandActions_; }
    const std::array<CommandAction*, morvanel::CellCount>& cellCommands() const {
        return cellActions_;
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
    // The actions of every command of the session's table, with their keys (actions.cpp).
    void createActions();
    // What an action of the table does when it is triggered.
    void give(morvanel::Command command);
    // The action of a command of the table.
    CommandAction* actionOf(morvanel::Command command) const;
    // Ctrl+C: the log's selection, or else the game as text, to the clipboard.
    void copy();
    // F1: the rules and every key.
    void showHelp();

    void createControls();
    void connectSession();
    QPushButton* addButton(const char* name, const QString& caption, QRect geometry, QFont font,
                           morvanel::Command command);
    QCheckBox* addCheckBox(const char* name, const QString& caption, QRect geometry,
                           morvanel::Option option);

    // The controls and the action of an option show its value.
    void showOption(morvanel::Option option);
    // Every action is enabled as the session's rule says, and its control with it.
    void showEnabled();

    QtTranslator translator_;
    std::unique_ptr<morvanel::GameSession> game_;
    SessionSignals* events_ = nullptr;
    std::unique_ptr<morvanel::Narrator> narrator_;
    Announcer* announcer_ = nullptr;
    HelpDialog* help_ = nullptr; // made at the first F1
    QPointer<QMenu> shownMenu_;  // the menu of commands shown last
    std::function<void()> beep_;
    std::function<void(const QString&)> voice_;

    std::array<CommandAction*, morvanel::CellCount> cellActions_{};
    QList<CommandAction*> commandActions_;
    // The action and the check box of each option that has them.
    std::map<morvanel::Option, CommandAction*> optionActions_;
    std::map<morvanel::Option, QCheckBox*> optionBoxes_;

    LogPanel* log_ = nullptr;
    LevelBox* levelBox_ = nullptr;
};
