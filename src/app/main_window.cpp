// Building the window: every control at its place with its caption and font, connected to the
// game session.

#include "main_window.h"

#include "accessibility.h"
#include "announcer.h"
#include "board_view.h"
#include "clickable_label.h"
#include "colours.h"
#include "level_box.h"
#include "log_panel.h"
#include "look.h"
#include "narrator.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QPushButton>

MainWindow::MainWindow(std::optional<uint64_t> seed, QWidget* parent)
    : QWidget(parent), game(new GameSession(seed, this)), beep([] { QApplication::beep(); }),
      voice([this](const QString& sentence) { announcer->say(sentence); }) {
    ShowAsFrame(this);
    createControls();
    describeControls();
    connectSession();
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption, QRect geometry,
                                   QFont font, GameSession::Control control,
                                   void (GameSession::*command)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    connect(button, &QPushButton::clicked, game, command);
    ruled.emplace_back(button, control);
    return button;
}

QCheckBox* MainWindow::addCheckBox(const char* name, const QString& caption, QRect geometry,
                                   GameSession::Control control, GameSession::Option option) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFocusPolicy(Qt::NoFocus);
    // toggled fires on every change of the checked state, by the player or by the game.
    connect(box, &QCheckBox::toggled, game,
            [this, option](bool on) { game->setOption(option, on); });
    ruled.emplace_back(box, control);
    optionBoxes[size_t(option)] = box;
    return box;
}

// The controls as the window's layout places them: the left column, the log, the right column.
void MainWindow::createControls() {
    using Control = GameSession::Control;
    using Option = GameSession::Option;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Morvanel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/org.morvanel.Morvanel.svg")));
    setFixedSize(469, 219);
    // The board's columns a to c run from left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFont(LayoutFont(11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, clBtnFace);
    palette.setColor(QPalette::Button, clBtnFace);
    setPalette(palette);
    SetEnabledColour(this, {QPalette::WindowText, QPalette::ButtonText}, clWindowText);
    setAutoFillBackground(true);

    orderedCoinsBox = addCheckBox("chkOrder", QStringLiteral("Ordered Coins"), {4, 4, 89, 17},
                                  Control::OrderedCoins, Option::OrderedCoins);
    orderedCoinsBox->setFont(LayoutFont(11, false, true));
    SetTextColour(orderedCoinsBox, clBlack);

    board = new BoardView(*game, this);
    connect(board, &BoardView::cellClicked, game, &GameSession::playCell);

    const QFont plain = LayoutFont(11);
    toStartButton = addButton("btnMoveToStart", QStringLiteral("«"), {2, 132, 22, 25},
                              LayoutFont(16, true), Control::ToStart, &GameSession::stepToStart);
    backButton = addButton("btnMoveBack", QStringLiteral("<"), {25, 132, 22, 25},
                           LayoutFont(13, true), Control::Back, &GameSession::stepBack);
    forwardButton = addButton("btnMoveFwd", QStringLiteral(">"), {48, 132, 22, 25},
                              LayoutFont(13, true), Control::Forward, &GameSession::stepForward);
    toEndButton = addButton("btnMoveToEnd", QStringLiteral("»"), {71, 132, 22, 25},
                            LayoutFont(16, true), Control::ToEnd, &GameSession::stepToEnd);
    moveButton = addButton("btnZiehe", QStringLiteral("Move"), {2, 161, 45, 25}, plain,
                           Control::Move, &GameSession::computerMove);
    hintButton = addButton("btnHint", QStringLiteral("Hint"), {48, 161, 45, 25}, plain,
                           Control::Hint, &GameSession::hint);
    newButton = addButton("btnNeu", QStringLiteral("New"), {2, 190, 45, 25}, plain, Control::New,
                          &GameSession::newGame);
    randomButton = addButton("btnZufall", QStringLiteral("Random"), {48, 190, 45, 25}, plain,
                             Control::Random, &GameSession::randomStart);

    log = new LogPanel(this);
    log->setObjectName(QStringLiteral("mmoLog"));
    log->setGeometry(96, 2, 273, 215);
    log->setFocusPolicy(Qt::ClickFocus);
    QPalette logPalette = log->palette();
    logPalette.setColor(QPalette::Base, LogBackground);
    log->setPalette(logPalette);
    SetEnabledColour(log, {QPalette::Text}, clWindowText);
    connect(log, &LogPanel::doubleClicked, game, &GameSession::clearLog);

    expertModeBox = addCheckBox("chkExpert", QStringLiteral("Expert Mode"), {374, 8, 89, 17},
                                Control::ExpertMode, Option::ExpertMode);
    expertModeBox->setFont(LayoutFont(11, false, true));

    const auto rule = [this](const char* name, int top) {
        auto* line = new QFrame(this);
        line->setObjectName(QLatin1String(name));
        line->setGeometry(374, top, 89, 2);
        line->setFrameStyle(QFrame::Panel | QFrame::Raised);
        line->setLineWidth(1);
        return line;
    };
    upperRule = rule("Panel1", 33);

    bestMoveBox = addCheckBox("chkOptimal", QStringLiteral("Best Move"), {374, 44, 89, 17},
                              Control::BestMove, Option::BestMove);

    levelBox = new LevelBox(this);
    levelBox->setObjectName(QStringLiteral("spnLevel"));
    levelBox->setGeometry(374, 70, 41, 22);
    levelBox->setValue(game->state().Level);
    levelBox->setFocusPolicy(Qt::ClickFocus);
    connect(levelBox, &QSpinBox::valueChanged, game, &GameSession::setLevel);
    ruled.emplace_back(levelBox, Control::Level);

    levelLabel = new ClickableLabel(QStringLiteral("Level"), this);
    levelLabel->setObjectName(QStringLiteral("lblLevel"));
    levelLabel->setGeometry(423, 73, 25, 13);
    // Where the face stands in for a narrower one, the caption still shows whole.
    levelLabel->resize(std::max(25, levelLabel->sizeHint().width()), 13);
    connect(levelLabel, &ClickableLabel::clicked, game, &GameSession::resetLevel);
    ruled.emplace_back(levelLabel, Control::LevelLabel);

    evalButton = addButton("btnEval", QStringLiteral("Eval"), {374, 104, 41, 22}, plain,
                           Control::Eval, &GameSession::eval);
    analyzeModeBox = addCheckBox("chkAnalyze", QStringLiteral("Analyze Mode"), {374, 137, 89, 17},
                                 Control::AnalyzeMode, Option::AnalyzeMode);
    setupModeBox = addCheckBox("chkSetup", QStringLiteral("Setup Mode"), {374, 160, 89, 17},
                               Control::SetupMode, Option::SetupMode);
    lowerRule = rule("Panel2", 185);
    displayLogBox = addCheckBox("chkDispLog", QStringLiteral("Display Log"), {374, 195, 89, 17},
                                Control::DisplayLog, Option::ShowLog);
    // The separator lines are mere decoration to a screen reader.
    HideFromScreenReaders(upperRule);
    HideFromScreenReaders(lowerRule);
    // Unseen: where the announcements for a screen reader appear.
    announcer = new Announcer(this);
}

// The window follows the session: the log's lines, the sound of a win, the options' controls
// and every control's enabled state.
void MainWindow::connectSession() {
    connect(game, &GameSession::logLine, log, &LogPanel::AddLog);
    connect(game, &GameSession::logCleared, log, &LogPanel::ClearLog);
    connect(game, &GameSession::alert, this, [this] { beep(); });
    narrator = new Narrator(
        *game, [this](const QString& text) { voice(text); }, this);
    connect(game, &GameSession::optionChanged, this, &MainWindow::showOption);
    connect(game, &GameSession::statusChanged, this, &MainWindow::showEnabled);
    showEnabled();
}

void MainWindow::showOption(GameSession::Option option) {
    if (option == GameSession::Option::Level) {
        // While the player types, the box already holds the level of its text; writing it back
        // would replace what is being typed.
        if (levelBox->value() != game->state().Level) levelBox->setValue(game->state().Level);
    } else if (QCheckBox* box = optionBoxes[size_t(option)]) {
        box->setChecked(game->isOn(option));
    }
}

void MainWindow::showEnabled() {
    for (const auto& [control, rule] : ruled)
        control->setEnabled(game->isEnabled(rule));
}

// What a screen reader says of each control beyond its caption, and the key that works it,
// which its tooltip names too ("New (N)"); the board view describes the cells itself.
void MainWindow::describeControls() {
    struct Description {
        QWidget* control;
        const char* name;
        const char* keys; // nullptr: the control has no key
        const char* description;
    };
    const Description descriptions[] = {
        {orderedCoinsBox, "Ordered Coins", "O",
         "Only a side's three coins in order win: 1-3-5 or 2-4-6, the middle coin in the middle"},
        {toStartButton, "First move", "Home", "Back to the start of the game"},
        {backButton, "Step back", "Left or Ctrl+Z", "Takes back one move"},
        {forwardButton, "Step forward", "Right or Ctrl+Shift+Z", "Replays one move"},
        {toEndButton, "Last move", "End", "Forward to the last move played"},
        {moveButton, "Move", "M", "The computer plays the next move"},
        {hintButton, "Hint", "H", "Marks each empty cell: plus wins, minus loses"},
        {newButton, "New", "N", "Starts a new game"},
        {randomButton, "Random", "R", "Starts a game with all six coins on random cells"},
        {log, "Game log", nullptr, "The computer's moves and analysis; a double click empties it"},
        {expertModeBox, "Expert Mode", "X", "Unlocks the analysis tools and the options below"},
        {bestMoveBox, "Best Move", "B", "The computer picks only among its best-scored cells"},
        {levelBox, "Level (search depth)", "L", "How many plies deep the computer looks, 1 to 20"},
        {levelLabel, "Level", nullptr, "Puts the level back to its default"},
        {evalButton, "Eval", "E", "Writes each empty cell's score into it"},
        {analyzeModeBox, "Analyze Mode", "A", "Keeps the scores on display after every move"},
        {setupModeBox, "Setup Mode", "U", "The computer does not answer: you move both sides"},
        {displayLogBox, "Display Log", "D", "The log shows every move the computer examines"},
    };
    for (const Description& d : descriptions) {
        const QString name = QString::fromUtf8(d.name);
        const QString description = QString::fromUtf8(d.description);
        d.control->setAccessibleName(name);
        if (d.keys) {
            const QString keys = QStringLiteral(" (%1)").arg(QLatin1String(d.keys));
            d.control->setAccessibleDescription(description + keys);
            d.control->setToolTip(name + keys);
        } else {
            d.control->setAccessibleDescription(description);
            d.control->setToolTip(name + QStringLiteral(": ") + description);
        }
    }
}
