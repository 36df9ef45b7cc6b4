// Building the window: every control at its place with its caption and font, connected to the
// game session.

#include "main_window.h"

#include "accessibility.h"
#include "announcer.h"
#include "board_view.h"
#include "clickable_label.h"
#include "colours.h"
#include "command_action.h"
#include "level_box.h"
#include "log_panel.h"
#include "look.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

using namespace morvanel;

MainWindow::MainWindow(std::optional<uint64_t> seed, QWidget* parent)
    : QWidget(parent), game_(std::make_unique<GameSession>(translator_, seed)),
      events_(new SessionSignals(*game_, this)), beep_([] { QApplication::beep(); }),
      voice_([this](const QString& sentence) { announcer_->say(sentence); }) {
    ShowAsFrame(this);
    createActions();
    createControls();
    connectSession();
}

// The listeners go before the session they listen to.
MainWindow::~MainWindow() {
    narrator_.reset();
    delete events_;
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption, QRect geometry,
                                   QFont font, Command command) {
    CommandAction* action = actionOf(command);
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    action->describe(button);
    return button;
}

QCheckBox* MainWindow::addCheckBox(const char* name, const QString& caption, QRect geometry,
                                   Option option) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFocusPolicy(Qt::NoFocus);
    // toggled fires on every change of the checked state, by the player or by the game.
    connect(box, &QCheckBox::toggled, this,
            [this, option](bool on) { game_->SetOption(option, on); });
    optionActions_.at(option)->describe(box);
    optionBoxes_[option] = box;
    return box;
}

// The controls as the window's layout places them: the left column, the log, the right column.
// Each shows its action's tooltip and description and is enabled with it.
void MainWindow::createControls() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Morvanel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/org.morvanel.Morvanel.svg")));
    setFixedSize(469, 219);
    // A window of fixed size has nothing to maximise: a title, its menu, minimise and close.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The board's columns a to c run from left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFont(LayoutFont(11));
    setPalette(WindowPalette());
    setAutoFillBackground(true);

    QCheckBox* orderedCoinsBox =
        addCheckBox("chkOrder",
                    //: A check box caption of at most 72 pixels, like the others in the window.
                    tr("Ordered Coins"), {4, 4, 89, 17}, Option::OrderedCoins);
    orderedCoinsBox->setFont(LayoutFont(11, false, true));
    SetTextColour(orderedCoinsBox, BlackColour);

    auto* board = new BoardView(*game_, *events_, this);
    connect(board, &BoardView::cellClicked, this,
            [this](int cell) { cellActions_[size_t(cell)]->trigger(); });
    for (int cell = 0; cell < CellCount; ++cell) {
        QWidget* button = board->cellButton(cell);
        cellActions_[size_t(cell)]->describe(button, false);
        button->setToolTip(button->toolTip() + QLatin1Char('\n') + MoreCommandsTip());
    }
    board->setToolTip(MoreCommandsTip());

    const QFont plain = LayoutFont(11);
    addButton("btnMoveToStart", QStringLiteral("«"), {2, 132, 22, 25}, LayoutFont(16, true),
              Command::ToStart);
    addButton("btnMoveBack", QStringLiteral("<"), {25, 132, 22, 25}, LayoutFont(13, true),
              Command::Back);
    addButton("btnMoveFwd", QStringLiteral(">"), {48, 132, 22, 25}, LayoutFont(13, true),
              Command::Forward);
    addButton("btnMoveToEnd", QStringLiteral("»"), {71, 132, 22, 25}, LayoutFont(16, true),
              Command::ToEnd);
    addButton("btnZiehe",
              //: A button caption of at most 43 pixels: the computer moves.
              tr("Move"), {2, 161, 45, 25}, plain, Command::Move);
    addButton("btnHint", tr("Hint"), {48, 161, 45, 25}, plain, Command::Hint);
    addButton("btnNeu", tr("New"), {2, 190, 45, 25}, plain, Command::New);
    addButton("btnZufall", tr("Random"), {48, 190, 45, 25}, plain, Command::Random);

    log_ = new LogPanel(this);
    log_->setObjectName(QStringLiteral("mmoLog"));
    log_->setGeometry(96, 2, 273, 215);
    log_->setFocusPolicy(Qt::ClickFocus);
    QPalette logPalette = log_->palette();
    logPalette.setColor(QPalette::Base, LogBackground);
    log_->setPalette(logPalette);
    SetEnabledColour(log_, {QPalette::Text}, WindowTextColour);
    connect(log_, &LogPanel::doubleClicked, actionOf(Command::ClearLog), &QAction::trigger);
    connect(log_, &LogPanel::menuAsked, this, &MainWindow::showCommandMenu);
    log_->setAccessibleName(tr("Game log"));
    log_->setAccessibleDescription(
        tr("The computer's moves and analysis; a double click empties it"));
    log_->setToolTip(log_->accessibleName() + tr(": ") + log_->accessibleDescription() +
                     QLatin1Char('\n') + MoreCommandsTip());

    QCheckBox* expertModeBox =
        addCheckBox("chkExpert", tr("Expert Mode"), {374, 8, 89, 17}, Option::ExpertMode);
    expertModeBox->setFont(LayoutFont(11, false, true));

    const auto rule = [this](const char* name, int top) {
        auto* line = new QFrame(this);
        line->setObjectName(QLatin1String(name));
        line->setGeometry(374, top, 89, 2);
        line->setFrameStyle(QFrame::Panel | QFrame::Raised);
        line->setLineWidth(1);
        return line;
    };
    QFrame* upperRule = rule("Panel1", 33);

    addCheckBox("chkOptimal", tr("Best Move"), {374, 44, 89, 17}, Option::BestMove);

    levelBox_ = new LevelBox(this);
    levelBox_->setObjectName(QStringLiteral("spnLevel"));
    levelBox_->setGeometry(374, 70, 41, 22);
    levelBox_->setValue(game_->CurrentOptions().Level);
    levelBox_->setFocusPolicy(Qt::ClickFocus);
    connect(levelBox_, &QSpinBox::valueChanged, this,
            [this](int level) { game_->SetLevel(level); });
    connect(levelBox_, &LevelBox::menuAsked, this, &MainWindow::showCommandMenu);
    actionOf(Command::Level)->describe(levelBox_);
    // The label beside it says "Level" already.
    levelBox_->setAccessibleName(tr("Level (search depth)"));

    auto* levelLabel = new ClickableLabel(tr("Level"), this);
    levelLabel->setObjectName(QStringLiteral("lblLevel"));
    levelLabel->setGeometry(423, 73, 25, 13);
    // Where the face stands in for a narrower one, the caption still shows whole.
    levelLabel->resize(std::max(25, levelLabel->sizeHint().width()), 13);
    CommandAction* resetLevelAction = actionOf(Command::ResetLevel);
    connect(levelLabel, &ClickableLabel::clicked, resetLevelAction, &QAction::trigger);
    // The label is named by its caption; what a click on it does is the action's.
    resetLevelAction->describe(levelLabel, false);
    levelLabel->setAccessibleName(levelLabel->text());
    levelLabel->setToolTip(levelLabel->text() + tr(": ") + resetLevelAction->does());

    addButton("btnEval",
              //: A button caption of at most 39 pixels: writes the scores.
              tr("Eval"), {374, 104, 41, 22}, plain, Command::Eval);
    addCheckBox("chkAnalyze", tr("Analyze Mode"), {374, 137, 89, 17}, Option::AnalyzeMode);
    addCheckBox("chkSetup", tr("Setup Mode"), {374, 160, 89, 17}, Option::SetupMode);
    QFrame* lowerRule = rule("Panel2", 185);
    addCheckBox("chkDispLog", tr("Display Log"), {374, 195, 89, 17}, Option::ShowLog);
    // The separator lines are mere decoration to a screen reader.
    HideFromScreenReaders(upperRule);
    HideFromScreenReaders(lowerRule);
    // Unseen: where the announcements for a screen reader appear.
    announcer_ = new Announcer(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

QString MainWindow::MoreCommandsTip() {
    return tr("The right mouse button shows every command, F1 the rules and keys.");
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    showCommandMenu(new QMenu(this), event->globalPos(),
                    event->reason() == QContextMenuEvent::Keyboard);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A disabled control takes no right click, and Qt passes it on to nobody.
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->isEnabled()) {
        const auto* click = static_cast<QContextMenuEvent*>(event);
        showCommandMenu(new QMenu(this), click->globalPos(),
                        click->reason() == QContextMenuEvent::Keyboard);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showCommandMenu(QMenu* menu, QPoint at, bool byKeyboard) {
    // The last menu stays until the next one is shown: a screen reader that saw it close still
    // finds its objects, and so its way back to the window.
    delete shownMenu_;
    shownMenu_ = menu;
    menu->setObjectName(QStringLiteral("commands"));
    menu->setAccessibleName(tr("Commands"));
    menu->setPalette(palette());
    AddCommands(*menu, commandActions_);
    menu->popup(at);
    // Opened from the keyboard, the menu starts on its first entry, which a screen reader reads.
    if (byKeyboard) {
        for (QAction* entry : menu->actions()) {
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                menu->setActiveAction(entry);
                break;
            }
        }
    }
}

// The window follows the session: the log's lines, the sound of a win, the options' controls
// and every control's enabled state.
void MainWindow::connectSession() {
    connect(events_, &SessionSignals::logLine, log_, &LogPanel::appendLine);
    connect(events_, &SessionSignals::logCleared, log_, &LogPanel::clearLines);
    connect(events_, &SessionSignals::alert, this, [this] { beep_(); });
    narrator_ = std::make_unique<Narrator>(
        *game_, [this](const std::string& text) { voice_(QString::fromStdString(text)); });
    connect(events_, &SessionSignals::optionChanged, this, &MainWindow::showOption);
    connect(events_, &SessionSignals::statusChanged, this, &MainWindow::showEnabled);
    showEnabled();
}

void MainWindow::showOption(Option option) {
    if (option == Option::Level) {
        // While the player types, the box already holds the level of its text; writing it back
        // would replace what is being typed.
        const int level = game_->CurrentOptions().Level;
        if (levelBox_->value() != level) levelBox_->setValue(level);
        return;
    }
    const bool on = game_->IsOn(option);
    if (const auto box = optionBoxes_.find(option); box != optionBoxes_.end())
        box->second->setChecked(on);
    if (const auto action = optionActions_.find(option); action != optionActions_.end())
        action->second->setChecked(on);
}

void MainWindow::showEnabled() {
    for (CommandAction* action : cellActions_)
        action->setEnabled(game_->IsEnabled(*action->rule()));
    for (CommandAction* action : commandActions_)
        if (action->rule()) action->setEnabled(game_->IsEnabled(*action->rule()));
}
