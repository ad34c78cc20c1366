/*
 * Tests the simulation tool window by opening it through a test shell, checking its controls and
 * layout in each language, and running the cart by calling animationStep() directly rather than
 * waiting for the timer. They then check what a run leaves in the lab's motion record, in the
 * shared picture and in the tables window. Each test builds its own shell, so no lab state carries
 * from one test to the next. Printing goes to a PDF in a temporary folder, and help requests are
 * read from the shell's list.
 */
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "../core/support/motions.h"
#include "gui/simulation/simulation_window.h"
#include "gui/simulation/up_down.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

gui::SimulationWindow* openSimulation(test::TestShell& shell)
{
    // The width is set before the window opens, so the window is created against a 1024-pixel
    // screen.
    shell.lab().screenWidth = 1024;
    shell.openOrRaise(WindowSimulation);
    // qobject_cast gives null when the opened window is not a SimulationWindow.
    return qobject_cast<gui::SimulationWindow*>(shell.toolWindow(WindowSimulation));
}

// qFatal ends the whole test run, not just the current test, so a renamed control stops every test
// after it.
template <class T = QWidget>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

QString boxText(QWidget* window, const char* name) { return child<QLineEdit>(window, name)->text(); }
QString panelText(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }
// Unlike child(), this returns null when no timer has that name.
QTimer* cadenza(QWidget* window) { return window->findChild<QTimer*>(QStringLiteral("cadenza")); }

void clickArrow(QWidget* window, const char* spinner, int step, int times = 1)
{
    // Only the sign of step counts: a positive step clicks the up button `times` times, and zero
    // or a negative step clicks the down button.
    auto* arrows = child<gui::UpDown>(window, spinner);
    for (int i = 0; i < times; ++i) {
        QTest::mouseClick(step > 0 ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
    }
}

// Steps the timer's handler until the run ends (at most `limit` ticks).
int runToTheEnd(gui::SimulationWindow* window, int limit = 5000)
{
    int ticks = 0;
    // The loop ends once the timer has stopped itself. A return equal to `limit` means the run
    // never ended.
    while (cadenza(window)->isActive() && ticks < limit) {
        window->animationStep();
        ++ticks;
    }
    return ticks;
}

// Shared image 4 is the picture these tests compare with the window's own grab.
QColor picturePixel(test::TestShell& shell, int x, int y) { return shell.sharedBitmap(4).pixelColor(x, y); }

// How dark the arrow of a spinner's up button is drawn (the grey of its darkest pixel, inside the frame).
int arrowGrey(QWidget* window, const char* spinner)
{
    const QImage image = child<gui::UpDown>(window, spinner)->upButton()->grab().toImage();
    // This starts at white, so a button with nothing drawn inside its margin gives 255. A lower
    // result means a darker arrow.
    int darkest = 255;
    // The 3-pixel margin on every side keeps the button's frame out of the search.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

} // namespace

class SimulationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsControlsInEveryLanguage();
    void aRunRecordsTheMotionTheTablesShow();
    void pauseFreezesTheCartAndResumes();
    void nuovoPreparesAFreshRailWithTheChosenValues();
    void aStillCartRecordsNothing();
    void printsTheInvertedPictureAndOpensHelp();
};

void SimulationWindowTest::opensWithItsControlsInEveryLanguage()
{
    // There is one row per language. Tooltips are compared exactly, so the trailing space of the
    // Italian initial-speed text and the leading space of the French one both matter.
    struct Expected {
        int language;
        QString caption;
        QString pause;
        QString speed;
        QString acceleration;
        QString velocity;
        QString position;
        QString start;
        QString fresh;
        QString help;
    };
    const Expected cases[] = {
        {Italian, "Simulazione", "pausa", "velocità d'esecuzione", "accelerazione", "velocità iniziale ",
         "posizione iniziale", "via", "nuovo", "aiuto"},
        {English, "Simulation", "pause", "execution speed", "acceleration", "initial speed", "initial position",
         "start", "new", "help"},
        {French, "Simulation", "pause", "vitesse d'exécution", "accélération", " vitesse initiale",
         "position initiale", "départ", "nouveau", "aide"},
    };
    for (const Expected& c : cases) {
        test::TestShell shell;
        Lab& lab = shell.lab();
        // The lab is filled in before opening, because the window reads it as it opens. Metric
        // units and ready conclusions are set first so the test can see that opening changes them.
        lab.language = static_cast<std::uint8_t>(c.language);
        lab.barHeight = 30;
        lab.controlHeight = 19;
        lab.controlInset = 5;
        lab.motion.setUnits(true);
        lab.motion.conclusionsReady = true;
        gui::SimulationWindow* window = openSimulation(shell);
        QVERIFY(window != nullptr);
        // The shell's openOrRaise sets the flag to 0 for a window it has opened.
        QCOMPARE(int(lab.windowAvailable[WindowSimulation]), 0);
        QCOMPARE(window->size(), QSize(519, 364));
        QCOMPARE(window->windowTitle(), c.caption);
        // Opening relabels the current motion in cgs units and voids its conclusions.
        QCOMPARE(lab.motion.lengthUnit, std::string("(cm)"));
        QCOMPARE(lab.motion.accelerationUnit, std::string("(cm/s²)"));
        QVERIFY(!lab.motion.conclusionsReady);

        QCOMPARE(child(window, "paus")->toolTip(), c.pause);
        QCOMPARE(child(window, "veloesec")->toolTip(), c.speed);
        QCOMPARE(child(window, "adue")->toolTip(), c.acceleration);
        QCOMPARE(child(window, "padue")->toolTip(), c.acceleration);
        QCOMPARE(child(window, "vdue")->toolTip(), c.velocity);
        QCOMPARE(child(window, "pvdue")->toolTip(), c.velocity);
        QCOMPARE(child(window, "psdue")->toolTip(), c.position);
        QCOMPARE(child(window, "partenza")->toolTip(), c.start);
        QCOMPARE(child(window, "aggiorna")->toolTip(), c.fresh);
        // The print tooltip is expected to be the same text in every language.
        QCOMPARE(child(window, "stampa")->toolTip(), QStringLiteral("stampa"));
        QCOMPARE(child(window, "aiuto")->toolTip(), c.help);

        auto* slider = child<QSlider>(window, "veloesec");
        QCOMPARE(slider->minimum(), 5);
        QCOMPARE(slider->maximum(), 195);
        QCOMPARE(slider->value(), 170);
        // This interval of 26 at slider value 170, and the interval of 1 at 195 in the pause test,
        // both fit interval = 196 − slider value.
        QCOMPARE(cadenza(window)->interval(), 26);
        QVERIFY(!cadenza(window)->isActive());
        // The leading spaces are part of the expected box texts.
        QCOMPARE(boxText(window, "vdue"), QStringLiteral(" 10"));
        QCOMPARE(boxText(window, "adue"), QStringLiteral(" 5"));
        QCOMPARE(boxText(window, "sdue"), QStringLiteral("0"));
        QCOMPARE(child<gui::UpDown>(window, "padue")->minimum(), 0);
        QCOMPARE(child<gui::UpDown>(window, "padue")->maximum(), 6);
        QCOMPARE(panelText(window, "Panel1"), QStringLiteral("S = s + v t + ½ a t²"));
        QCOMPARE(panelText(window, "dsdue"), QStringLiteral("s = 0"));
        QCOMPARE(panelText(window, "dvdue"), QStringLiteral("v = 10"));
        QCOMPARE(panelText(window, "dadue"), QStringLiteral("a = 5"));
        // Before any run, start, new and all three spinners are enabled.
        for (const char* name : {"partenza", "aggiorna", "padue", "pvdue", "psdue"}) {
            QVERIFY2(child(window, name)->isEnabled(), name);
        }
        // A bitmap cursor shape means the control carries its own cursor image.
        QCOMPARE(child(window, "partenza")->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(child(window, "veloesec")->cursor().shape(), Qt::BitmapCursor);

        // The bottom strip from the shell's layout metrics, each panel in its bevel.
        QCOMPARE(child(window, "sotto")->geometry(), QRect(0, 364 - 30, 519, 30));
        const QRect panel = child(window, "dsdue")->geometry();
        // The panel top is controlInset (5) and its height is controlHeight (19). The bevel adds 2
        // pixels on every side.
        QCOMPARE(panel.top(), 5);
        QCOMPARE(panel.size(), QSize(60, 19));
        QCOMPARE(child(window, "Bevel2")->geometry(), panel.adjusted(-2, -2, 2, 2));
        QCOMPARE(child(window, "alto")->geometry(), QRect(0, 0, 519, 30));
        QCOMPARE(child(window, "Panel2")->geometry(), QRect(0, 30, 519, 20));

        // The rail reaches the window: the grey ruler band across its middle.
        QTRY_COMPARE(window->grab().toImage().pixelColor(3, 180), QColor(128, 128, 128));
        QCOMPARE(window->grab().toImage().pixelColor(3, 100), QColor(Qt::black));
    }
}

void SimulationWindowTest::aRunRecordsTheMotionTheTablesShow()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(8);
    gui::SimulationWindow* window = openSimulation(shell);
    // Five down clicks take the acceleration from its default of 5 to 0.
    clickArrow(window, "padue", -1, 5);
    QCOMPARE(boxText(window, "adue"), QStringLiteral(" 0"));
    // The panel is read after windowActivated(), not straight after the clicks.
    window->windowActivated();
    QCOMPARE(panelText(window, "dadue"), QStringLiteral("a = 0"));

    // Starting disables the start button and starts the timer.
    child<QToolButton>(window, "partenza")->click();
    QVERIFY(!child(window, "partenza")->isEnabled());
    QVERIFY(cadenza(window)->isActive());
    QVERIFY(runToTheEnd(window) < 5000);
    // After the run, start stays disabled while new and the spinners come back.
    QVERIFY(!child(window, "partenza")->isEnabled());
    for (const char* name : {"aggiorna", "padue", "pvdue", "psdue"}) {
        QVERIFY2(child(window, name)->isEnabled(), name);
    }

    const MotionRecord& m = shell.lab().motion;
    QVERIFY(m.dataConfirmed);
    QVERIFY(m.sourceSimulation);
    QCOMPARE(int(m.simulationRowCount), 14); // 519 pixels wide: the 13th second is still inside
    // The marks of seconds 1 and 2 stay on the picture, 40 pixels apart, and show in the window.
    const int markY = 182 + 2 * 6;
    QCOMPARE(picturePixel(shell, 50, markY), QColor(Qt::white));
    QCOMPARE(picturePixel(shell, 90, markY), QColor(Qt::white));
    QCOMPARE(picturePixel(shell, 70, markY), QColor(Qt::black));
    QCOMPARE(window->grab().toImage().pixelColor(50, markY), QColor(Qt::white));

    // The tables window opens in the same shell, so it reads the motion the run has just recorded.
    shell.openOrRaise(WindowTables);
    QWidget* tables = shell.toolWindow(WindowTables);
    QVERIFY(tables != nullptr);
    auto cell = [&](int grid, int row, int column) {
        return tables->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(grid))->item(row, column)->text();
    };
    QCOMPARE(cell(1, 0, 0), QStringLiteral("0.00"));
    // Row 13 at 10 cm/s with no acceleration gives 10 × 13 = 130.00.
    QCOMPARE(cell(1, 13, 0), QStringLiteral("130.00"));
    QCOMPARE(cell(1, 1, 2), QStringLiteral("1"));
    QCOMPARE(cell(2, 0, 2), QStringLiteral("0.0"));
    QCOMPARE(cell(2, 1, 2), QStringLiteral("1.0"));
    QCOMPARE(cell(3, 0, 0), QStringLiteral(" 0"));
    QCOMPARE(cell(3, 2, 2), QStringLiteral("2"));
    // No message means the tables window accepted the recorded motion.
    QVERIFY(shell.messages.empty());
}

void SimulationWindowTest::pauseFreezesTheCartAndResumes()
{
    test::TestShell shell;
    gui::SimulationWindow* window = openSimulation(shell);
    child<QToolButton>(window, "partenza")->click();
    // Sixty steps take the cart into the middle of a run before the pause.
    for (int i = 0; i < 60; ++i) {
        window->animationStep();
    }
    auto* paus = child<QToolButton>(window, "paus");
    paus->click();
    QVERIFY(paus->isChecked());
    // copy() keeps a snapshot of its own to compare with the image after the paused steps.
    const QImage frozen = shell.sharedBitmap(4).copy();
    const float time = window->rail().time();
    for (int i = 0; i < 30; ++i) {
        window->animationStep();
    }
    // While paused the timer keeps running, but neither the rail's time nor the picture changes.
    QVERIFY(cadenza(window)->isActive());
    QCOMPARE(window->rail().time(), time);
    QCOMPARE(shell.sharedBitmap(4), frozen);

    paus->click();
    QVERIFY(!paus->isChecked());
    window->animationStep();
    // The 30 paused steps added no ticks, so a single step after resuming gives 60 + 1.
    QCOMPARE(window->rail().tick(), 61);
    QVERIFY(shell.sharedBitmap(4) != frozen);

    child<QSlider>(window, "veloesec")->setValue(195);
    QCOMPARE(cadenza(window)->interval(), 1);
}

void SimulationWindowTest::nuovoPreparesAFreshRailWithTheChosenValues()
{
    test::TestShell shell;
    gui::SimulationWindow* window = openSimulation(shell);
    child<QToolButton>(window, "partenza")->click();
    runToTheEnd(window);
    const int markY = 182 + 2 * 6;
    // With the default values, second 0 is marked at x = 10.
    QCOMPARE(picturePixel(shell, 10, markY), QColor(Qt::white)); // the mark of second 0

    // A cart at rest accelerates forwards up to 8; once it starts moving, 8 becomes 6.
    clickArrow(window, "pvdue", -1, 10);
    QCOMPARE(boxText(window, "vdue"), QStringLiteral("0"));
    // Four up clicks from 5 stop at 8, not 9. Only this box text carries a leading space.
    clickArrow(window, "padue", 1, 4);
    QCOMPARE(boxText(window, "adue"), QStringLiteral(" 8"));
    // One click to v = 1 sets the cart moving, which brings the acceleration down to 6 and its
    // lower limit to −6.
    clickArrow(window, "pvdue", 1);
    QCOMPARE(boxText(window, "adue"), QStringLiteral("6"));
    QCOMPARE(child<gui::UpDown>(window, "padue")->minimum(), -6);
    clickArrow(window, "psdue", 1, 3);
    QCOMPARE(boxText(window, "sdue"), QStringLiteral("3"));

    // The grey is measured before the refresh so it can be compared with the disabled arrow
    // afterwards.
    const int enabledArrow = arrowGrey(window, "padue");
    // The refresh clears the old marks, redraws the grey band, shows the new values in the panels,
    // enables only start, and disables new and the spinners.
    child<QToolButton>(window, "aggiorna")->click();
    // The spinners wait for the end of the next run, and look it.
    QVERIFY2(arrowGrey(window, "padue") > enabledArrow + 40,
             "the disabled arrows fade");
    QCOMPARE(picturePixel(shell, 10, markY), QColor(Qt::black));
    QCOMPARE(picturePixel(shell, 3, 180), QColor(128, 128, 128));
    QCOMPARE(panelText(window, "dvdue"), QStringLiteral("v = 1"));
    QCOMPARE(panelText(window, "dadue"), QStringLiteral("a = 6"));
    QCOMPARE(panelText(window, "dsdue"), QStringLiteral("s = 3"));
    QVERIFY(child(window, "partenza")->isEnabled());
    for (const char* name : {"aggiorna", "padue", "pvdue", "psdue"}) {
        QVERIFY2(!child(window, name)->isEnabled(), name);
    }
    child<QToolButton>(window, "partenza")->click();
    window->animationStep();
    // Twelve pixels is 4 pixels per cm times the 3 cm start position.
    QCOMPARE(window->rail().runStartPixels(), 12);
    // The first mark stands at the starting position: X0 + 4 x 3 cm.
    QCOMPARE(picturePixel(shell, 22, markY), QColor(Qt::white));
}

void SimulationWindowTest::aStillCartRecordsNothing()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(8);
    gui::SimulationWindow* window = openSimulation(shell);
    // Speed and acceleration both go to 0, so the cart cannot move.
    clickArrow(window, "pvdue", -1, 10);
    clickArrow(window, "padue", -1, 5);
    window->windowActivated();
    child<QToolButton>(window, "partenza")->click();
    // A single step is enough for the run to end.
    window->animationStep();
    QVERIFY(!cadenza(window)->isActive());
    QVERIFY(child(window, "aggiorna")->isEnabled());
    const MotionRecord& m = shell.lab().motion;
    QVERIFY(m.dataConfirmed);
    // The earlier typed motion stays as it was, with its 8 rows, and the row of t = 2 still reads
    // 4.00.
    QVERIFY(!m.sourceSimulation);
    QCOMPARE(int(m.rowCount), 8);
    QCOMPARE(m.text(MotionColumn::position, 3), std::string("4.00"));
    QVERIFY(shell.messages.empty());
}

void SimulationWindowTest::printsTheInvertedPictureAndOpensHelp()
{
    QTemporaryDir dir;
    test::TestShell shell;
    const QString pdf = dir.filePath(QStringLiteral("rail.pdf"));
    // Printing goes to this file because the shell's printer writes PDF.
    shell.printer().setOutputFileName(pdf);
    gui::SimulationWindow* window = openSimulation(shell);
    child<QToolButton>(window, "stampa")->click();
    QVERIFY(QFile(pdf).size() > 0);
    QVERIFY(shell.messages.empty());

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The page is only examined when pdftoppm can be found. Without it, just the file's size is
    // checked.
    if (!tool.isEmpty()) {
        // At screen size on the page's top left: a white ground with the grey band turned light.
        QProcess process;
        // Rendering at 96 dpi makes one page pixel match one screen pixel of the picture.
        process.start(tool, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        QVERIFY(process.waitForFinished(30000));
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        // The picture starts at the printable area's corner.
        const QPoint corner =
            (shell.printer().pageLayout().paintRect(QPageLayout::Inch).topLeft() * 96).toPoint();
        QCOMPARE(page.pixelColor(corner + QPoint(3, 100)), QColor(Qt::white));
        // The inverted ground turns black into white and the grey band's 128 into 255 − 128 = 127.
        QCOMPARE(page.pixelColor(corner + QPoint(3, 180)), QColor(127, 127, 127));
        // At x = 600 the point lies beyond the 519-pixel-wide picture.
        QCOMPARE(page.pixelColor(corner + QPoint(600, 180)), QColor(Qt::white)); // right of the picture
    }

    child<QToolButton>(window, "aiuto")->click();
    QCOMPARE(shell.helpContexts, std::vector<int>{800});
}

QTEST_MAIN(SimulationWindowTest)
#include "simulation_window_test.moc"
