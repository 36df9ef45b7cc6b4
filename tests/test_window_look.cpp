// The game window's look: where every control stands with its caption and font, how the
// captions fit in every language, the window as it starts, drawn at twice the pixels and under a
// dark desktop.

#include "look.h"
#include "support/test_support.h"
#include "support/window_driver.h"
#include "translation.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>

using namespace morvanel;

class TestWindowLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpLook(); }

    void layout_data();
    void layout();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void speaksThePlayersLanguage_data();
    void speaksThePlayersLanguage();
    void startUp();

    void drawnAtTwiceThePixels();
    void wholeAreaOfACheckBoxToggles();
    void levelBoxFrameFillsItsRectangle();
    void looksTheSameUnderADarkDesktop();
};

void TestWindowLook::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    const auto row = [](const char* name, QRect rect, const char* caption, int pixels,
                        bool bold = false) {
        QTest::newRow(name) << QString(name) << rect << QString::fromUtf8(caption) << pixels
                            << bold;
    };
    row("chkOrder", {4, 4, 89, 17}, "Ordered Coins", 11);
    row("btnMoveToStart", {2, 132, 22, 25}, "«", 16, true);
    row("btnMoveBack", {25, 132, 22, 25}, "<", 13, true);
    row("btnMoveFwd", {48, 132, 22, 25}, ">", 13, true);
    row("btnMoveToEnd", {71, 132, 22, 25}, "»", 16, true);
    row("btnZiehe", {2, 161, 45, 25}, "Move", 11);
    row("btnHint", {48, 161, 45, 25}, "Hint", 11);
    row("btnNeu", {2, 190, 45, 25}, "New", 11);
    row("btnZufall", {48, 190, 45, 25}, "Random", 11);
    row("mmoLog", {96, 2, 273, 215}, "", 11);
    row("chkExpert", {374, 8, 89, 17}, "Expert Mode", 11);
    row("Panel1", {374, 33, 89, 2}, "", 11);
    row("chkOptimal", {374, 44, 89, 17}, "Best Move", 11);
    row("spnLevel", {374, 70, 41, 22}, "13", 11);
    row("btnEval", {374, 104, 41, 22}, "Eval", 11);
    row("chkAnalyze", {374, 137, 89, 17}, "Analyze Mode", 11);
    row("chkSetup", {374, 160, 89, 17}, "Setup Mode", 11);
    row("Panel2", {374, 185, 89, 2}, "", 11);
    row("chkDispLog", {374, 195, 89, 17}, "Display Log", 11);
    for (int c = 0; c < CellCount; ++c)
        QTest::addRow("cell %s", CellName(c).c_str())
            << QString("cell%1").arg(c) << QRect(c / 3 * 30 + 3, c % 3 * 30 + 23, 30, 30)
            << QString() << 11 << false;
}

void TestWindowLook::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    Window win;
    QWidget* control = win.w.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(win.placed(control), geometry);
    QCOMPARE(control->focusPolicy() & Qt::TabFocus, 0); // nothing is reached with Tab
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    if (auto* spin = qobject_cast<QSpinBox*>(control)) QCOMPARE(spin->text(), caption);
    if (!name.startsWith("cell")) {
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().family(), QString("Tahoma"));
    }
    QCOMPARE(win.w.size(), QSize(469, 219));
    QCOMPARE(win.w.minimumSize(), win.w.maximumSize());
    QCOMPARE(win.w.windowTitle(), QString("Morvanel"));
}

// The languages of the window: each row's translation is installed for its test and English
// put back after it.
void AddLanguageRows() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("in English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("in German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("in French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("in Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
}

void TestWindowLook::captionsFitTheirControls_data() {
    AddLanguageRows();
}

// Every caption in every language fits the room that its control gives its text.
void TestWindowLook::captionsFitTheirControls() {
    QFETCH(QLocale, locale);
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale::c()); });
    QCOMPARE(InstallTranslations(locale), locale.language() != QLocale::English);
    Window win;
    for (QCheckBox* box : win.w.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const int text = box->fontMetrics().horizontalAdvance(box->text());
        QVERIFY2(text <= contents.width(), qPrintable(box->text()));
    }
    // A button's caption is centred; it must stay inside the button's one-pixel frame.
    for (QPushButton* button : win.w.findChildren<QPushButton*>()) {
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(text + 2 <= button->width(), qPrintable(button->text()));
    }
    for (const char* name : {"Label1", "lblLevel"}) {
        QLabel* label = win.label(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        QVERIFY(win.placed(label).right() < (QString(name) == "Label1" ? 75 : 469));
    }
}

void TestWindowLook::speaksThePlayersLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    // The captions of the left column, the win's log line and announcement, the refusal of a
    // pasted text, the help's heading and its Close button (Qt's own word), and the Copy key's
    // name in the help (Qt's too).
    const QStringList english = {"Move",
                                 "Hint",
                                 "New",
                                 "Random",
                                 "Blue has won!",
                                 "Blue coin 5 to c1. Blue has won!",
                                 "Not a game: move 2 (a1) is on an occupied cell",
                                 "The rules",
                                 "Close",
                                 "Ctrl+C"};
    QTest::newRow("C, in English") << QLocale::c() << english;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << english;
    QTest::newRow("Italian, which the game has no translation for")
        << QLocale(QLocale::Italian, QLocale::Italy) << english;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria)
                            << QStringList{"Zug",
                                           "Tipp",
                                           "Neu",
                                           "Zufall",
                                           "Blau hat gewonnen!",
                                           "Blau: Münze 5 auf c1. Blau hat gewonnen!",
                                           "Keine Partie: Zug 2 (a1) geht auf ein besetztes Feld",
                                           "Die Regeln",
                                           "Schließen",
                                           "Strg+C"};
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::Canada)
                            << QStringList{
                                   "Jouer",
                                   "Indice",
                                   "Rejouer",
                                   "Hasard",
                                   "Bleu a gagné\u00a0!",
                                   "Bleu, pion 5 en c1. Bleu a gagné\u00a0!",
                                   "Pas une partie\u00a0: le coup 2 (a1) va sur une case occupée",
                                   "Les règles",
                                   "Fermer",
                                   "Ctrl+C"};
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Mexico)
                             << QStringList{
                                    "Mover",
                                    "Pista",
                                    "Nueva",
                                    "Azar",
                                    "¡Azul ha ganado!",
                                    "Azul, ficha 5 a c1. ¡Azul ha ganado!",
                                    "No es una partida: la jugada 2 (a1) va a una casilla ocupada",
                                    "Las reglas",
                                    "Cerrar",
                                    "Control+C"};
}

// The window speaks the desktop's language, a country's variant of it included, and English
// where it has none; Qt's own words come in the same language.
void TestWindowLook::speaksThePlayersLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    const auto restore = qScopeGuard([] { InstallTranslations(QLocale::c()); });
    InstallTranslations(locale);
    Window win;
    QStringList spoken;
    win.w.setVoice([&spoken](const QString& sentence) { spoken << sentence; });
    QStringList shown;
    for (const char* name : {"btnZiehe", "btnHint", "btnNeu", "btnZufall"})
        shown << win.button(name)->text();
    win.setUp();
    win.play({"a3", "b3", "b2", "c3", "c1"});
    shown << win.logLines().value(1) << spoken.value(spoken.size() - 1);
    QGuiApplication::clipboard()->setText("morvanel/1 free moves a1 a1");
    win.press(Qt::Key_V, Qt::ControlModifier);
    shown << win.logLines().last();
    win.press(Qt::Key_F1);
    QPointer<QDialog> help = win.w.findChild<QDialog*>("help");
    QVERIFY(help);
    const auto* list = help->findChild<QListWidget*>();
    shown << list->item(1)->text()
          << help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(QLatin1String("+C")))
            shown << list->item(i)->text().section(QLatin1Char(':'), 0, 0).trimmed();
    help->close();
    QCOMPARE(shown, texts);
}

void TestWindowLook::startUp() {
    Window win;
    QCOMPARE(win.label("Label1")->text(), QString("Next Move:"));
    QCOMPARE(win.label("Label2")->text(), QString("1"));
    QCOMPARE(win.textColour(win.label("Label2"), QPalette::WindowText), BlueInk);
    QVERIFY(win.logLines().isEmpty());
    QCOMPARE(win.level()->value(), 13);
    QCOMPARE(win.options().Level, 13);
    for (QCheckBox* box : win.w.findChildren<QCheckBox*>())
        QVERIFY(!box->isChecked());
    for (const char* name : {"btnZiehe", "btnNeu"})
        QVERIFY(win.button(name)->isEnabled());
    for (const char* name : {"chkOrder", "chkExpert"})
        QVERIFY(win.box(name)->isEnabled());
    for (const char* name : {"btnMoveToStart", "btnMoveBack", "btnMoveFwd", "btnMoveToEnd",
                             "btnHint", "btnZufall", "btnEval"})
        QVERIFY2(!win.button(name)->isEnabled(), name);
    for (const char* name : {"chkOptimal", "chkAnalyze", "chkSetup", "chkDispLog"})
        QVERIFY2(!win.box(name)->isEnabled(), name);
    QVERIFY(!win.level()->isEnabled());
    QVERIFY(!win.label("lblLevel")->isEnabled());
    QCOMPARE(win.captions(), QStringList(9, QString()));
    QCOMPARE(ViewFault(win), QString());
    QVERIFY(!win.w.windowIcon().pixmap(32, 32).isNull()); // the game's own board icon
}

namespace {

// The largest difference of the average colour of any 8 x 8 tile of two pictures of one size:
// small where only the smoothing of edges differs, large where something is missing or moved.
double LargestTileDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double largest = 0;
    for (int top = 0; top + 8 <= x.height(); top += 4) {
        for (int left = 0; left + 8 <= x.width(); left += 4) {
            double sum[2][3] = {};
            for (int dy = 0; dy < 8; ++dy) {
                for (int dx = 0; dx < 8; ++dx) {
                    const QRgb p = x.pixel(left + dx, top + dy), q = y.pixel(left + dx, top + dy);
                    sum[0][0] += qRed(p), sum[0][1] += qGreen(p), sum[0][2] += qBlue(p);
                    sum[1][0] += qRed(q), sum[1][1] += qGreen(q), sum[1][2] += qBlue(q);
                }
            }
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(sum[0][c] - sum[1][c]) / 64 / 255);
        }
    }
    return largest;
}

} // namespace

// The whole window drawn at a device pixel ratio of 2 is the 96-dpi window at twice the pixels:
// every control, caption and mark in its place, nothing grown on its own. Run with
// QT_SCALE_FACTOR=2 the window itself has that ratio; otherwise it is rendered at it.
void TestWindowLook::drawnAtTwiceThePixels() {
    Window win;
    win.setUp(1);
    win.play({"a3", "b3", "b2", "c3"});
    win.click("btnEval");
    QPixmap twice;
    if (win.w.devicePixelRatio() == 2) {
        twice = win.w.grab();
    } else {
        twice = QPixmap(win.w.size() * 2);
        twice.setDevicePixelRatio(2);
        win.w.render(&twice);
    }
    QCOMPARE(twice.size(), QSize(938, 438));
    QPixmap once(win.w.size());
    once.setDevicePixelRatio(1);
    win.w.render(&once);
    QCOMPARE(once.size(), QSize(469, 219));

    const QImage halved =
        twice.toImage().scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = LargestTileDifference(once.toImage(), halved);
    QVERIFY2(difference < 0.12, qPrintable(QString::number(difference)));
    // Crisp, not the 96-dpi picture blown up: the edges have detail that an enlargement lacks.
    const QImage enlarged =
        once.toImage().scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double detail = LargestTileDifference(twice.toImage(), enlarged);
    QVERIFY2(detail > 0.05, qPrintable(QString::number(detail)));

    // The coins' 13 points are 17 pixels at 96 dpi and stay so whatever the scale.
    QCOMPARE(QFontInfo(win.cell("b2")->font()).pixelSize(), 17);
    QCOMPARE(QFontInfo(win.button("btnNeu")->font()).pixelSize(), 11);
}

void TestWindowLook::wholeAreaOfACheckBoxToggles() {
    Window win;
    for (const char* name : {"chkOrder", "chkExpert"}) {
        QCheckBox* box = win.box(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
        QVERIFY2(box->isChecked(), name);
    }
    for (const char* name : {"chkOptimal", "chkAnalyze", "chkSetup", "chkDispLog"}) {
        QCheckBox* box = win.box(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() - 2));
        QVERIFY2(box->isChecked(), name);
    }
}

void TestWindowLook::levelBoxFrameFillsItsRectangle() {
    Window win;
    const QImage image = win.w.grab().toImage();
    const int ratio = int(image.devicePixelRatio());
    const auto at = [&](int x, int y) { return image.pixelColor(x * ratio, y * ratio); };
    const QColor face = at(380, 66);
    // The frame's top and bottom lines lie on rows 70 and 91, the rows outside it are the face.
    for (const int x : {380, 390, 400}) {
        QVERIFY2(at(x, 70) != face, qPrintable(QString("top at %1").arg(x)));
        QVERIFY2(image.pixelColor(x * ratio, 92 * ratio - 1) != face,
                 qPrintable(QString("bottom at %1").arg(x)));
        QCOMPARE(image.pixelColor(x * ratio, 70 * ratio - 1), face);
        QCOMPARE(at(x, 92), face);
    }
}

namespace {

// A desktop's dark palette: light text on dark faces in every role a control may read.
QPalette DarkDesktopPalette() {
    QPalette dark(QColor(53, 53, 53));
    for (const auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, QColor(35, 35, 35));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

// The help as it opens on F1, drawn, and closed again.
QImage HelpPicture(Window& win) {
    win.press(Qt::Key_F1);
    QPointer<QDialog> help = win.w.findChild<QDialog*>("help");
    if (!help) return {};
    const QImage picture = help->grab().toImage();
    help->close();
    return picture;
}

} // namespace

// The window keeps its own light face whatever the desktop's palette: under a dark one every
// control, the board and the log look as they do under the default palette, and so does the
// help with its Close button.
void TestWindowLook::looksTheSameUnderADarkDesktop() {
    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
    Window win;
    win.setUp();
    win.play({"b2", "a3"});
    win.click("btnHint");
    QCoreApplication::processEvents(); // the log's last lines are written
    const QImage window = win.w.grab().toImage();
    const QImage help = HelpPicture(win);
    QVERIFY(!help.isNull());

    QApplication::setPalette(DarkDesktopPalette());
    QCoreApplication::processEvents();
    QVERIFY(win.w.grab().toImage() == window);
    QVERIFY(HelpPicture(win) == help);
}

QTEST_MAIN(TestWindowLook)
#include "test_window_look.moc"
