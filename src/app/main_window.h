#pragma once

// The game's one window. Each control keeps its name from the window's layout as its
// objectName; this table leads from those names to the code:
//
//   layout name     here                      control                   handler
//   frmMain         MainWindow                the window                (constructor)
//   BoardButtons    BoardView                 nine cells cell0..cell8   onCellClicked
//   Label1          nextMoveCaption           "Next Move:"              -
//   Label2          BoardView                 the next coin's number    -
//   btnMoveToStart  toStartButton             "«"                       onToStartClicked
//   btnMoveBack     backButton                "<"                       onBackClicked
//   btnMoveFwd      forwardButton             ">"                       onForwardClicked
//   btnMoveToEnd    toEndButton               "»"                       onToEndClicked
//   btnZiehe        moveButton                "Move"                    onMoveClicked
//   btnHint         hintButton                "Hint"                    onHintClicked
//   btnNeu          newButton                 "New"                     onNewClicked
//   btnZufall       randomButton              "Random"                  onRandomClicked
//   mmoLog          log                       the log panel             onLogDoubleClicked
//   chkOrder        orderedCoinsBox           "Ordered Coins"           onOrderedCoinsToggled
//   chkExpert       expertModeBox             "Expert Mode"             onExpertModeToggled
//   Panel1, Panel2  upperRule, lowerRule      separator lines           -
//   chkOptimal      bestMoveBox               "Best Move"               onBestMoveToggled
//   spnLevel        levelBox                  the level, 1 to 20        onLevelChanged
//   lblLevel        levelLabel                "Level"                   onLevelLabelClicked
//   btnEval         evalButton                "Eval"                    onEvalClicked
//   chkAnalyze      analyzeModeBox            "Analyze Mode"            onAnalyzeModeToggled
//   chkSetup        setupModeBox              "Setup Mode"              onSetupModeToggled
//   chkDispLog      displayLogBox             "Display Log"             onDisplayLogToggled

#include "board_view.h"
#include "game/game_state.h"
#include "game/random_source.h"

#include <QWidget>

#include <functional>
#include <optional>

class ClickableLabel;
class LevelBox;
class LogPanel;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The window owns the game state and drives it through the core; it keeps only what it shows.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // Without a seed the random generator is seeded from the clock, as for a real game.
    explicit MainWindow(std::optional<uint64_t> seed = std::nullopt, QWidget* parent = nullptr);

    const GameState& state() const { return game; }

    // The system alert sound played when a game is won; tests count it instead.
    void setBeep(std::function<void()> sound) { beep = std::move(sound); }

protected:
    // The keyboard (keyboard.cpp): the keys of the commands and of the cells.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // Playing (game_commands.cpp): the human's move and the computer's answer, "Move", "New",
    // the move record and the random start.
    void onCellClicked(int cell);
    void onMoveClicked();
    void onNewClicked();
    void onToStartClicked();
    void onBackClicked();
    void onForwardClicked();
    void onToEndClicked();
    void onRandomClicked();

    // Hints and scores (hints.cpp).
    void onHintClicked();
    void onEvalClicked();
    void onAnalyzeModeToggled(bool checked);

    // Options (options.cpp).
    void onExpertModeToggled(bool checked);
    void onBestMoveToggled(bool checked);
    void onLevelChanged(int level);
    void onLevelLabelClicked();
    void onOrderedCoinsToggled(bool checked);
    void onSetupModeToggled(bool checked);
    void onDisplayLogToggled(bool checked);

    // The log (main_window.cpp).
    void onLogDoubleClicked();

private:
    // Building the window (main_window.cpp).
    void createControls();
    void describeControls();
    QPushButton* addButton(const char* name, const QString& caption, QRect geometry, QFont font,
                           void (MainWindow::*handler)());
    QCheckBox* addCheckBox(const char* name, const QString& caption, QRect geometry,
                           void (MainWindow::*handler)(bool));

    // Playing (game_commands.cpp).
    void playWholeMove(int cell);
    void announceWin(int32_t side);
    void think(bool play);
    void stepThroughRecord(bool back, bool all);
    void updateStatus();
    bool moveEnabled() const;

    // Hints and scores (hints.cpp).
    void toggleMarks(BoardView::MarkKind kind);
    void markCells(BoardView::MarkKind kind);
    void showEvaluation();

    // Perfect play (keyboard.cpp).
    void writePerfectPlay();

    // Options (options.cpp).
    void updateExpertControls();

    GameState game = StartUpState();
    SeededRandom random;
    std::function<void()> beep;

    BoardView* board = nullptr;
    QLabel* nextMoveCaption = nullptr;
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
