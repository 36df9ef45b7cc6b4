#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class LevelBox;
class LogPanel;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// The game's one window: the board, the commands, the options and the log. It owns the game
// state and drives it through the core; what it keeps itself is only what it shows. Every
// control carries its name as its object name.
class TfrmMain final : public QWidget {
    Q_OBJECT

public:
    // Without a seed the random generator is seeded from the clock, as for a real game.
    explicit TfrmMain(std::optional<uint64_t> seed = std::nullopt, QWidget* parent = nullptr);

    const GameState& State() const { return Game; }

    // The system alert sound played when a game is won; tests count it instead.
    void SetBeep(std::function<void()> beep) { Beep = std::move(beep); }

private:
    // The handlers.
    void FormCreate(std::optional<uint64_t> seed);
    void BoardOnClick(QAbstractButton* sender);
    void btnNeuClick();
    void btnZieheClick();
    void btnHintClick();
    void btnZufallClick();
    void btnMoveBackClick();
    void btnMoveToStartClick();
    void btnMoveFwdClick();
    void btnMoveToEndClick();
    void chkDispLogClick();
    void mmoLogDblClick();
    void chkOptimalClick();
    void spnLevelChange();
    void lblLevelClick();
    void btnEvalClick();
    void chkAnalyzeClick();
    void chkSetupClick();
    void chkOrderClick();
    void chkExpertClick();

    // Layout.
    void CreateControls();
    QPushButton* AddButton(const char* name, const QString& caption, QRect geometry, int pixels,
                           bool bold, void (TfrmMain::*handler)());
    QCheckBox* AddCheckBox(const char* name, const QString& caption, QRect geometry,
                           void (TfrmMain::*handler)());

    // Log.
    void AddLog(const QString& text);
    void ClearLog();

    // Board view.
    QToolButton* CellButton(int cell) const { return BoardButtons[cell / 3][cell % 3]; }
    void SetCellLook(int cell, int points, bool bold, bool underline, QColor colour,
                     const QString& caption);
    void ShowMove(int cell);
    void MarkNextCoin();
    void AnnounceWin(int32_t side);
    void RedrawBoard();
    void ClearMarks();
    void UpdateStatus();

    // The computer player and the whole move shared with the human's.
    void PlayWholeMove(int cell);
    void Think(bool play);
    void ExecuteMove(int column, int row);

    // The four record buttons: one step or all the way, back or forward; when the guard refuses,
    // only the status is refreshed.
    void StepThroughRecord(bool back, bool all);

    // Hints and scores.
    enum class MarkKind { Hint, Score };
    int EmptyCaptionCount() const;
    void WriteMarks(MarkKind kind);
    void ToggleMarks(MarkKind kind);
    void ShowEvaluation();

    // Options.
    void UpdateExpertControls();

    GameState Game;
    std::optional<SeededRandom> Random;
    std::function<void()> Beep;

    QPushButton* btnNeu = nullptr;
    QPushButton* btnZiehe = nullptr;
    QPushButton* btnHint = nullptr;
    QPushButton* btnZufall = nullptr;
    QPushButton* btnMoveBack = nullptr;
    QPushButton* btnMoveToStart = nullptr;
    QPushButton* btnMoveFwd = nullptr;
    QPushButton* btnMoveToEnd = nullptr;
    QCheckBox* chkDispLog = nullptr;
    LogPanel* mmoLog = nullptr;
    QCheckBox* chkOptimal = nullptr;
    LevelBox* spnLevel = nullptr;
    QLabel* lblLevel = nullptr;
    QPushButton* btnEval = nullptr;
    QCheckBox* chkAnalyze = nullptr;
    QCheckBox* chkSetup = nullptr;
    QCheckBox* chkOrder = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QCheckBox* chkExpert = nullptr;
    std::array<std::array<QToolButton*, 3>, 3> BoardButtons{};
};
