// The window's layout, its creation and the log panel's operations.

#include "tfrm_main.h"

#include "clickable_label.h"
#include "colours.h"
#include "level_box.h"
#include "log_panel.h"
#include "look.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

#include <chrono>

// The default Beep is the system alert, which SetBeep can replace later. CreateControls has to
// come first, because FormCreate ends by refreshing the display and needs the control pointers
// set. No handler should run in between, as Game gets its starting values in FormCreate.
TfrmMain::TfrmMain(std::optional<uint64_t> seed, QWidget* parent) : QWidget(parent) {
    Beep = [] { QApplication::beep(); };
    CreateControls();
    FormCreate(seed);
}

// Creates the button as a child of the window, which thereby owns and deletes it. With no focus
// policy, a click on it leaves the keyboard focus where it was.
QPushButton* TfrmMain::AddButton(const char* name, const QString& caption, QRect geometry,
                                 int pixels, bool bold, void (TfrmMain::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    // The window's own font is already LayoutFont(11), and a child without a font of its own
    // inherits it, so a plain 11-pixel button needs none.
    if (pixels != 11 || bold) button->setFont(LayoutFont(pixels, bold));
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

QCheckBox* TfrmMain::AddCheckBox(const char* name, const QString& caption, QRect geometry,
                                 void (TfrmMain::*handler)()) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFocusPolicy(Qt::NoFocus);
    // toggled fires on every change of the checked state, by the user or the program.
    connect(box, &QCheckBox::toggled, this, handler);
    return box;
}

// The controls as the window's layout places them; the cell buttons come with FormCreate.
void TfrmMain::CreateControls() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Morvanel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/org.morvanel.Morvanel.svg")));
    // The size is fixed because the controls sit at absolute coordinates with no layout to move
    // them: the log ends at 96 + 273 = 369, and the option column runs from 374 to 463, inside the
    // 469 pixels.
    setFixedSize(469, 219);
    setFont(LayoutFont(11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, clBtnFace);
    palette.setColor(QPalette::Button, clBtnFace);
    setPalette(palette);
    SetEnabledColour(this, {QPalette::WindowText, QPalette::ButtonText}, clWindowText);
    // A widget with a parent does not paint its own background by default; this fills it with the
    // Window colour set above even when the constructor is given a parent.
    setAutoFillBackground(true);

    chkOrder = AddCheckBox("chkOrder", QStringLiteral("Ordered Coins"), {4, 4, 89, 17},
                           &TfrmMain::chkOrderClick);
    chkOrder->setFont(LayoutFont(11, false, true));
    SetTextColour(chkOrder, clBlack);

    Label1 = new QLabel(QStringLiteral("Next Move:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(15, 116, 56, 13);
    Label1->resize(std::max(56, Label1->sizeHint().width()), 13);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(75, 114, 4, 16);
    Label2->setFont(LayoutFont(13));

    btnMoveToStart = AddButton("btnMoveToStart", QStringLiteral("«"), {2, 132, 22, 25}, 16, true,
                               &TfrmMain::btnMoveToStartClick);
    btnMoveBack = AddButton("btnMoveBack", QStringLiteral("<"), {25, 132, 22, 25}, 13, true,
                            &TfrmMain::btnMoveBackClick);
    btnMoveFwd = AddButton("btnMoveFwd", QStringLiteral(">"), {48, 132, 22, 25}, 13, true,
                           &TfrmMain::btnMoveFwdClick);
    btnMoveToEnd = AddButton("btnMoveToEnd", QStringLiteral("»"), {71, 132, 22, 25}, 16, true,
                             &TfrmMain::btnMoveToEndClick);
    btnZiehe = AddButton("btnZiehe", QStringLiteral("Move"), {2, 161, 45, 25}, 11, false,
                         &TfrmMain::btnZieheClick);
    btnHint = AddButton("btnHint", QStringLiteral("Hint"), {48, 161, 45, 25}, 11, false,
                        &TfrmMain::btnHintClick);
    btnNeu = AddButton("btnNeu", QStringLiteral("New"), {2, 190, 45, 25}, 11, false,
                       &TfrmMain::btnNeuClick);
    btnZufall = AddButton("btnZufall", QStringLiteral("Random"), {48, 190, 45, 25}, 11, false,
                          &TfrmMain::btnZufallClick);

    mmoLog = new LogPanel(this);
    mmoLog->setObjectName(QStringLiteral("mmoLog"));
    mmoLog->setGeometry(96, 2, 273, 215);
    mmoLog->setFocusPolicy(Qt::ClickFocus);
    QPalette logPalette = mmoLog->palette();
    logPalette.setColor(QPalette::Base, LogBackground);
    mmoLog->setPalette(logPalette);
    SetEnabledColour(mmoLog, {QPalette::Text}, clWindowText);
    connect(mmoLog, &LogPanel::doubleClicked, this, &TfrmMain::mmoLogDblClick);

    chkExpert = AddCheckBox("chkExpert", QStringLiteral("Expert Mode"), {374, 8, 89, 17},
                            &TfrmMain::chkExpertClick);
    chkExpert->setFont(LayoutFont(11, false, true));

    // At two pixels high with a line width of 1, the frame's upper and lower edges fill the whole
    // panel, so it shows as a thin ridge.
    const auto separator = [this](const char* name, int top) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QLatin1String(name));
        panel->setGeometry(374, top, 89, 2);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        return panel;
    };
    Panel1 = separator("Panel1", 33);

    chkOptimal = AddCheckBox("chkOptimal", QStringLiteral("Best Move"), {374, 44, 89, 17},
                             &TfrmMain::chkOptimalClick);

    spnLevel = new LevelBox(this);
    spnLevel->setObjectName(QStringLiteral("spnLevel"));
    spnLevel->setGeometry(374, 70, 41, 22);
    // Set before the connection below, so that this first value does not run spnLevelChange while
    // Game still lacks its starting values. FormCreate gives Game.Level the same 13; the two have
    // to change together.
    spnLevel->setValue(13);
    spnLevel->setFocusPolicy(Qt::ClickFocus);
    connect(spnLevel, &QSpinBox::valueChanged, this, &TfrmMain::spnLevelChange);

    auto* levelLabel = new ClickableLabel(QStringLiteral("Level"), this);
    levelLabel->setObjectName(QStringLiteral("lblLevel"));
    levelLabel->setGeometry(423, 73, 25, 13);
    // Where the face stands in for a narrower one, the caption still shows whole.
    levelLabel->resize(std::max(25, levelLabel->sizeHint().width()), 13);
    connect(levelLabel, &ClickableLabel::clicked, this, &TfrmMain::lblLevelClick);
    lblLevel = levelLabel;

    btnEval = AddButton("btnEval", QStringLiteral("Eval"), {374, 104, 41, 22}, 11, false,
                        &TfrmMain::btnEvalClick);
    chkAnalyze = AddCheckBox("chkAnalyze", QStringLiteral("Analyze Mode"), {374, 137, 89, 17},
                             &TfrmMain::chkAnalyzeClick);
    chkSetup = AddCheckBox("chkSetup", QStringLiteral("Setup Mode"), {374, 160, 89, 17},
                           &TfrmMain::chkSetupClick);
    Panel2 = separator("Panel2", 185);
    chkDispLog = AddCheckBox("chkDispLog", QStringLiteral("Display Log"), {374, 195, 89, 17},
                             &TfrmMain::chkDispLogClick);
}

// Gives Game its starting values, builds the nine cell buttons and refreshes the display. It is
// meant to run once per window: a second call would add nine more buttons and leave the old ones
// as children. A given seed is passed on in full, without the cut to 32 bits that the clock gets.
void TfrmMain::FormCreate(std::optional<uint64_t> seed) {
    // The low 32 bits of the high-resolution clock differ from run to run.
    Random.emplace(seed.value_or(
        uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count())));

    Game.WinScore = DefaultWinScore;
    Game.Level = 13;
    Game.NextCoin = 1;
    // Both numbers count from 1: MoveNo is the move about to be made, and LineEnd lies one past
    // the last recorded move, so 1 stands for an empty record.
    Game.MoveNo = 1;
    Game.LineEnd = 1;
    Game.SideToMove = Blue;
    Game.GameOver = false;
    Game.AnalyzeMode = false;
    Game.SetupMode = false;
    Game.BestMove = false;
    Game.ShowLog = false;
    Game.OrderedCoins = false;

    // Cells are numbered down the columns: column 2, row 1 is cell 2 * 3 + 1 = 7, placed at x 63,
    // y 53, and CellButton finds it again by 7 / 3 = 2 and 7 % 3 = 1. Numbering and array indices
    // have to stay in step.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            Game.Board[column][row] = 0;
            auto* cell = new QToolButton(this);
            cell->setObjectName(QStringLiteral("cell%1").arg(column * 3 + row));
            cell->setGeometry(column * 30 + 3, row * 30 + 23, 30, 30);
            cell->setFocusPolicy(Qt::NoFocus);
            cell->setAutoRaise(false);
            cell->setProperty("Tag", column * 3 + row);
            // The lambda keeps its own copy of the pointer, so the nine buttons can share
            // BoardOnClick and it still learns which one was pressed.
            connect(cell, &QToolButton::clicked, this, [this, cell] { BoardOnClick(cell); });
            BoardButtons[column][row] = cell;
        }
    }
    // Coins are numbered from 1; -1 means not on the board, matching the zeros written into Board
    // above.
    for (int coin = 1; coin <= CoinCount; ++coin)
        Game.CoinPos[coin] = -1;
    UpdateStatus();
    Game.ExpertMode = false;
    UpdateExpertControls();
}

void TfrmMain::AddLog(const QString& text) {
    mmoLog->AddLine(text);
}

void TfrmMain::ClearLog() {
    mmoLog->ClearLog();
}

// Empties just the panel: the moves recorded in Game are untouched.
void TfrmMain::mmoLogDblClick() {
    ClearLog();
}
