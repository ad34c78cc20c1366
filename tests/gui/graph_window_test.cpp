/*
 * Drives the graph windows through a test shell: it clicks tool buttons and sets spinners found by
 * object name, then checks labels, layout, shared bitmaps, grabbed pixels and lab state. The shell
 * holds the lab, opens and closes tool windows, collects messages and fit errors, and exposes
 * shared bitmaps by index; confirmMotion loads a confirmed motion into the lab. Most tests confirm
 * data, open a window and act. Where the lab changes afterwards, they call windowActivated so the
 * window rereads it before the next check. Expected pixels are computed from the graph's
 * GraphState, so they follow its scales and margins.
 */
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>

#include "gui/graphs/graph_window.h"
#include "gui/shell/modal.h"
#include "gui/graphs/scale_dialog.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "support/confirmed_motion.h"
#include "support/test_shell.h"
#include "texts/graph_texts.h"

using namespace quivela;
using gui::GraphWindow;
using test::confirmMotion;

namespace {

using C = MotionColumn;

// openOrRaise creates or raises the window. The cast gives null if the shell has no window of that
// kind or it is not a GraphWindow.
GraphWindow* open(test::TestShell& shell, WindowKind kind)
{
    shell.openOrRaise(kind);
    return qobject_cast<GraphWindow*>(shell.toolWindow(kind));
}

// These lookups return null when no child of that type carries the name, and several tests rely on
// that to check that a control is absent.
QToolButton* button(QWidget* window, const char* name) { return window->findChild<QToolButton*>(name); }
QLabel* box(QWidget* window, const char* name) { return window->findChild<QLabel*>(name); }
QSpinBox* spinner(QWidget* window, const char* name) { return window->findChild<QSpinBox*>(name); }

// The pixel at the middle of the position box of row `row` (1-based).
QPoint pointCentre(const Lab& lab, int row)
{
    // The mapping matches the replay test: time runs right from originX, and value runs up from
    // topMargin + axisOffset, scaled per unit.
    const GraphState& g = lab.graphs[GraphPosition];
    const double t = lab.motion.value(C::time, row);
    const double s = lab.motion.value(C::position, row);
    return {static_cast<int>(std::nearbyint(t * g.timeScale + g.originX)),
            static_cast<int>(std::nearbyint(g.topMargin + g.axisOffset - s * g.valueScale))};
}

// The widget is grabbed as drawn and one pixel is read, so this checks what is on show rather than
// any shared bitmap.
QRgb shownAt(QWidget* window, QPoint at) { return window->grab().toImage().pixel(at); }

const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kWhite = qRgb(255, 255, 255);

} // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT
private slots:
    void unconfirmedMotionIsRefusedAndTheWindowCloses();
    void captionsAndHintsFollowTheLanguage();
    void parabolaManualeAndRettaButtonGroups();
    void velocityWindowLetsLineAndManualLineTogether();
    void newDataResetsTheFittingControls();
    void failedFitIsReportedOnceAndReleasesTheButton();
    void timeLawDataDisableTheFittingButtons();
    void storeSwapAndOverlay();
    void swapAndOverlayWithNothingStoredShowTheCurrentGraph();
    void scalePolicyWithAndWithoutAStoredGraph();
    void printsTheWorkingImage();
    void scaleDialogSetsThePolicyOnlyOnOk();
};

void GraphWindowTest::unconfirmedMotionIsRefusedAndTheWindowCloses()
{
    // Each language gets its own shell, so the refused open starts from an empty message list.
    for (const auto& [language, message] :
         {std::pair{French, "données non valides ou non confirmées"}, std::pair{English, "invalid or not confirmed data"}}) {
        test::TestShell shell;
        shell.lab().language = language;
        shell.openOrRaise(WindowVelocityGraph);
        // Exactly one message arrives: its first part is in the shell's language and its second
        // part is empty.
        QCOMPARE(shell.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(shell.messages[0].first), QString::fromUtf8(message));
        QCOMPARE(QString::fromStdString(shell.messages[0].second), QString());
        // windowAvailable for the velocity window still reads 1 after the refusal.
        QCOMPARE(int(shell.lab().windowAvailable[WindowVelocityGraph]), 1);
        // The window closes only after openOrRaise returns, so the check polls until the shell
        // reports no window.
        QTRY_VERIFY(shell.toolWindow(WindowVelocityGraph) == nullptr);
    }
}

void GraphWindowTest::captionsAndHintsFollowTheLanguage()
{
    struct Case {
        Language language;
        WindowKind kind;
        const char* caption;
        const char* control;
        const char* hint;
    };
    // Each row gives a language, a window kind, the expected title, a tool button's object name
    // and that button's tooltip in the language.
    const Case cases[] = {
        {Italian, WindowPositionGraph, "Grafico s-t", "parabola", "parabola di regressione"},
        {English, WindowVelocityGraph, "Graph v-t", "vgrafico", "exchange"},
        {French, WindowAccelerationGraph, "Diagramme a-t", "memoriap", "souvegarder"},
        {French, WindowPositionGraph, "Diagramme e-t", "sovras", "superposer"},
        {Italian, WindowAccelerationGraph, "Grafico a-t", "guida", "aiuto"},
    };
    for (const Case& c : cases) {
        test::TestShell shell;
        shell.lab().language = c.language;
        confirmMotion(shell.lab(), {0, 1, 4, 9, 16});
        GraphWindow* window = open(shell, c.kind);
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString::fromUtf8(c.caption));
        QToolButton* control = button(window, c.control);
        QVERIFY2(control != nullptr, c.control);
        QCOMPARE(control->toolTip(), QString::fromUtf8(c.hint));
    }
    // The acceleration window exchanges the names of its bottom bar and first box.
    test::TestShell shell;
    confirmMotion(shell.lab(), {0, 1, 4, 9, 16});
    GraphWindow* acceleration = open(shell, WindowAccelerationGraph);
    // In the acceleration window the label named Panel2 sits inside the frame named Panel3, the
    // window is 532 by 353, and it has no parabola button.
    QVERIFY(acceleration->findChild<QFrame*>("Panel3")->findChild<QLabel*>("Panel2") != nullptr);
    QCOMPARE(acceleration->size(), QSize(532, 353));
    QVERIFY(acceleration->findChild<QToolButton*>("parabola") == nullptr);
}

void GraphWindowTest::parabolaManualeAndRettaButtonGroups()
{
    test::TestShell shell;
    confirmMotion(shell.lab(), {0, 1, 4, 9, 16, 25});
    GraphWindow* window = open(shell, WindowPositionGraph);
    QToolButton* parabola = button(window, "parabola");
    QToolButton* retta = button(window, "retta");
    QToolButton* manuale = button(window, "manuale");
    QLabel* first = box(window, "Panel3");
    QLabel* score = box(window, "Panel6");
    QLabel* intercept = box(window, "Panel7");
    QLabel* slope = box(window, "Panel8");
    // fitText is held by reference, so the expected texts are whatever the fit stored after each
    // click.
    const auto& fit = shell.lab().motion.fitText;

    parabola->click();
    QVERIFY(parabola->isChecked());
    QVERIFY(window->findChild<QFrame*>("Panel2")->isVisible());
    // Each box shows a parabola value prefixed by its name, and the first box's text is coloured
    // (115, 254, 1).
    QCOMPARE(first->text(), QString::fromStdString("a0 = " + fit[FitRowTwiceC2][FitParabola]));
    QCOMPARE(score->text(), QString::fromStdString("indice = " + fit[FitRowScore][FitParabola]));
    QCOMPARE(first->palette().color(QPalette::WindowText), QColor(115, 254, 1));

    // manuale releases parabola; the parabola's values stay on show.
    manuale->click();
    QVERIFY(manuale->isChecked());
    QVERIFY(!parabola->isChecked());
    QVERIFY(score->isVisible());
    // While the fit boxes are shown, the manual boxes follow the score box, each starting 10
    // pixels past the previous box's right edge.
    QCOMPARE(intercept->x(), score->x() + score->width() + 10);
    QCOMPARE(slope->x(), intercept->x() + intercept->width() + 10);
    QVERIFY(intercept->isVisible());
    QVERIFY(spinner(window, "sposta")->isEnabled());
    QCOMPARE(intercept->text().left(5), QStringLiteral("s0 = "));

    // retta beside the manual line; then parabola releases both retta and manuale.
    retta->click();
    QVERIFY(retta->isChecked() && manuale->isChecked());
    // With retta down, the first box reads "a0 = 0.00" in aqua. Pressing parabola then releases
    // both retta and manuale, and pressing retta again releases parabola.
    QCOMPARE(first->text(), QStringLiteral("a0 = 0.00"));
    QCOMPARE(first->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    parabola->click();
    QVERIFY(parabola->isChecked() && !retta->isChecked() && !manuale->isChecked());
    retta->click();
    QVERIFY(retta->isChecked() && !parabola->isChecked());

    // With the fit boxes hidden the manual boxes start at x = 20.
    retta->click();
    QVERIFY(first->isHidden());
    manuale->click();
    QCOMPARE(intercept->x(), 20);
    QCOMPARE(slope->x(), 130);
    // With both spinners at zero, the manual line's values read 0.00.
    spinner(window, "sposta")->setValue(0);
    spinner(window, "rotazione")->setValue(0);
    QCOMPARE(intercept->text(), QStringLiteral("s0 = 0.00"));
    QCOMPARE(slope->text(), QStringLiteral("v0 = 0.00"));
}

void GraphWindowTest::velocityWindowLetsLineAndManualLineTogether()
{
    test::TestShell shell;
    confirmMotion(shell.lab(), {0, 1, 4, 9, 16, 25});
    GraphWindow* window = open(shell, WindowVelocityGraph);
    // Unlike the position window's parabola, retta here stays down when manuale is pressed.
    button(window, "retta")->click();
    button(window, "manuale")->click();
    QVERIFY(button(window, "retta")->isChecked() && button(window, "manuale")->isChecked());
    QCOMPARE(box(window, "Panel3")->text(), QStringLiteral("a'0 = 0.00"));
    QCOMPARE(box(window, "Panel7")->text().left(5), QStringLiteral("v0 = "));
    QCOMPARE(box(window, "Panel8")->text().left(5), QStringLiteral("a0 = "));
    // The manual line is drawn in white, one click of rotazione lifting 1 % of the
    // axis: halfway along, 15 % above the time axis.
    const GraphState& g = shell.lab().graphs[GraphVelocity];
    // rotazione starts at 30 (see the reset test), so the line's far end rises 30 % of axisLength
    // and its midpoint half of that. For example, axisLength 400 gives 120, halved to 60 pixels
    // above topMargin + axisOffset; an odd product is halved by integer division, which rounds
    // down.
    const int middleY = g.topMargin + g.axisOffset - int(std::nearbyint(30.0 * g.axisLength / 100.0)) / 2;
    // The line is read from shared bitmap 2 rather than from a grab. Three rows are accepted
    // because rounding can put it one pixel off.
    const QImage& image = shell.sharedBitmap(2);
    const int x = g.originX + g.axisLength / 2;
    QVERIFY(image.pixel(x, middleY - 1) == kWhite || image.pixel(x, middleY) == kWhite ||
            image.pixel(x, middleY + 1) == kWhite);
}

void GraphWindowTest::newDataResetsTheFittingControls()
{
    test::TestShell shell;
    confirmMotion(shell.lab(), {0, 1, 4, 9, 16, 25});
    GraphWindow* window = open(shell, WindowPositionGraph);
    button(window, "parabola")->click();
    button(window, "manuale")->click();
    // The controls are moved off their defaults so that the reset below shows.
    spinner(window, "sposta")->setValue(40);
    spinner(window, "rotazione")->setValue(-10);
    QFrame* bar = window->findChild<QFrame*>("Panel2");
    QVERIFY(bar->isVisible());

    // New confirmed data followed by windowActivated resets every fitting control: both buttons
    // are released, sposta goes to 0 and is disabled, and rotazione returns to 30.
    confirmMotion(shell.lab(), {3, 5, 7, 9});
    window->windowActivated();
    QVERIFY(!button(window, "manuale")->isChecked());
    QVERIFY(!button(window, "parabola")->isChecked());
    QCOMPARE(spinner(window, "sposta")->value(), 0);
    QCOMPARE(spinner(window, "rotazione")->value(), 30);
    QVERIFY(!spinner(window, "sposta")->isEnabled());
    for (const char* name : {"Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8"}) {
        QVERIFY2(box(window, name)->isHidden(), name);
    }
    QVERIFY(bar->isHidden()); // shown only while a button is down, never empty
    // rescalePositionGraph is left false after the reset.
    QVERIFY(!shell.lab().motion.rescalePositionGraph);
    // The range of sposta follows the height.
    QCOMPARE(spinner(window, "sposta")->maximum(), 3 * window->height() / 5);
}

void GraphWindowTest::failedFitIsReportedOnceAndReleasesTheButton()
{
    test::TestShell shell;
    confirmMotion(shell.lab(), {0, 1, 4, 9});
    GraphWindow* window = open(shell, WindowPositionGraph);
    // fitFailed is set after opening, so the next fit attempt fails.
    shell.lab().motion.fitFailed = true;
    button(window, "parabola")->click();
    // The failure is counted once in fitErrors and the button pops back up.
    QCOMPARE(shell.fitErrors, 1);
    QVERIFY(!button(window, "parabola")->isChecked());
    // Reactivating, repainting and draining events must not report the same failure a second time.
    window->windowActivated();
    window->grab();
    QCoreApplication::processEvents();
    QCOMPARE(shell.fitErrors, 1);
    button(window, "retta")->click();
    // A click on another fit button is a new attempt and is reported again.
    QCOMPARE(shell.fitErrors, 2);
    QVERIFY(!button(window, "retta")->isChecked());
}

void GraphWindowTest::timeLawDataDisableTheFittingButtons()
{
    test::TestShell shell;
    confirmMotion(shell.lab(), {0, 1, 4, 9, 16});
    // With data marked as a five-row time law, the position window disables parabola, retta and
    // manuale but still allows storing with memoriap.
    shell.lab().motion.sourceTimeLaw = true;
    shell.lab().motion.lawRowCount = 5;
    GraphWindow* position = open(shell, WindowPositionGraph);
    for (const char* name : {"parabola", "retta", "manuale"}) {
        QVERIFY2(!button(position, name)->isEnabled(), name);
    }
    QVERIFY(button(position, "memoriap")->isEnabled());
    shell.lab().motion.sourceTimeLaw = false;
    shell.lab().motion.sourceSimulation = true;
    shell.lab().motion.simulationRowCount = 5;
    // After the source switches to simulation and the window is reactivated, parabola is enabled
    // again, while the velocity window's retta stays disabled for the same data.
    position->windowActivated();
    QVERIFY(button(position, "parabola")->isEnabled());
    GraphWindow* velocity = open(shell, WindowVelocityGraph);
    QVERIFY(!button(velocity, "retta")->isEnabled());
}

void GraphWindowTest::storeSwapAndOverlay()
{
    test::TestShell shell;
    // This motion is confirmed again later, so row 3 maps to the same pixel whenever it is
    // current.
    confirmMotion(shell.lab(), {2, 6, 10, 14, 18}, 2.0F, 0.2F);
    GraphWindow* window = open(shell, WindowPositionGraph);
    const QPoint point = pointCentre(shell.lab(), 3);
    QCOMPARE(shownAt(window, point), kYellow);

    button(window, "memoriap")->click();
    QVERIFY(shell.lab().graphs[GraphPosition].graphStored);
    // Storing puts an aqua copy of the graph in shared bitmap 5, while bitmap 1 and the window
    // keep yellow.
    QCOMPARE(shell.sharedBitmap(5).pixel(point), kAqua);
    QCOMPARE(shell.sharedBitmap(1).pixel(point), kYellow); // the normal colours are back
    QCOMPARE(shownAt(window, point), kYellow);

    // A different motion: its point 3 lies elsewhere.
    confirmMotion(shell.lab(), {30, 31, 32, 33, 34}, 2.0F, 0.2F);
    window->windowActivated();
    QVERIFY(shownAt(window, point) != kYellow);
    // Each click on sgrafico alternates between the stored picture and the current one.
    button(window, "sgrafico")->click(); // first swap: the stored graph
    QCOMPARE(shownAt(window, point), kAqua);
    button(window, "sgrafico")->click(); // then the current one
    QVERIFY(shownAt(window, point) != kAqua);

    // Overlay of the stored graph and the same motion's current graph: aqua OR yellow.
    confirmMotion(shell.lab(), {2, 6, 10, 14, 18}, 2.0F, 0.2F);
    window->windowActivated();
    // sovras ORs the stored aqua over the current yellow, giving white where the two boxes
    // coincide.
    button(window, "sovras")->click();
    QCOMPARE(shownAt(window, point), kWhite);
    window->windowActivated(); // the next repaint shows the current graph again
    QCOMPARE(shownAt(window, point), kYellow);

    // Storing again keeps only the new picture; swapping a stored picture into a
    // larger window stretches it.
    confirmMotion(shell.lab(), {30, 31, 32, 33, 34}, 2.0F, 0.2F);
    window->windowActivated();
    // Storing again overwrites bitmap 5, so the old aqua box is gone.
    button(window, "memoriap")->click();
    QVERIFY(shell.sharedBitmap(5).pixel(point) != kAqua);
    // 1084 by 708 doubles 542 by 354. The stored picture, taken at the old size, is stretched when
    // swapped in, so its box lands where the recomputed point now lies.
    window->resize(1084, 708);
    window->windowActivated();
    const QPoint doubled = pointCentre(shell.lab(), 3);
    button(window, "sgrafico")->click();
    QCOMPARE(shownAt(window, doubled), kAqua);
}

void GraphWindowTest::swapAndOverlayWithNothingStoredShowTheCurrentGraph()
{
    test::TestShell shell;
    confirmMotion(shell.lab(), {2, 6, 10, 14, 18}, 2.0F, 0.2F);
    GraphWindow* window = open(shell, WindowAccelerationGraph);
    // With nothing stored, agrafico and sovra leave the acceleration window's pixels identical to
    // the current graph.
    const QImage current = window->grab().toImage();
    button(window, "agrafico")->click();
    QCOMPARE(window->grab().toImage(), current);
    button(window, "sovra")->click();
    QCOMPARE(window->grab().toImage(), current);
}

void GraphWindowTest::scalePolicyWithAndWithoutAStoredGraph()
{
    test::TestShell shell;
    // Under policy 1 the graph still uses its own scales while nothing is stored, so values up to
    // 99 give maxValue 100.
    shell.lab().scalePolicy = 1;
    confirmMotion(shell.lab(), {0, 20, 40, 60, 80, 99});
    GraphWindow* window = open(shell, WindowPositionGraph);
    // state refers into the lab, so later reads see the values that each activation recomputes.
    const GraphState& state = shell.lab().graphs[GraphPosition];
    QCOMPARE(state.maxValue, 100.0F); // nothing stored: its own scales
    button(window, "memoriap")->click();

    // Smaller data confirmed after a store keep the stored scales under policy 1.
    confirmMotion(shell.lab(), {0, 2, 4, 6});
    window->windowActivated();
    QCOMPARE(state.maxValue, 100.0F);
    QCOMPARE(state.maxTime, 5.1F);

    // Switching to policy 0 rescales the graph to the new data.
    shell.lab().scalePolicy = 0;
    window->windowActivated();
    QCOMPARE(state.maxValue, 7.0F);

    // A reopened window draws on its own scales until the next store, while the
    // stored picture can still be swapped in.
    shell.lab().scalePolicy = 1;
    // closeWindow takes effect later, so the check polls until the window is gone.
    window->closeWindow();
    QTRY_VERIFY(shell.toolWindow(WindowPositionGraph) == nullptr);
    // A reopened window has graphStored false and draws on its own scales, yet sgrafico still
    // swaps in the earlier picture.
    window = open(shell, WindowPositionGraph);
    QCOMPARE(state.maxValue, 7.0F);
    QVERIFY(!state.graphStored);
    const QImage current = window->grab().toImage();
    button(window, "sgrafico")->click();
    QVERIFY(window->grab().toImage() != current);
}

void GraphWindowTest::printsTheWorkingImage()
{
    test::TestShell shell;
    QTemporaryDir dir;
    // The printer writes to a PDF inside a temporary directory that QTemporaryDir removes when the
    // test ends.
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    shell.printer().setOutputFileName(pdf);
    confirmMotion(shell.lab(), {0, 1, 4, 9, 16});
    GraphWindow* window = open(shell, WindowPositionGraph);
    button(window, "stampa")->click();
    QVERIFY(shell.messages.empty());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The graph is embedded without loss: no JPEG blur around its lines and labels.
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.size() > 0);
    // DCTDecode is the PDF filter for JPEG data, so its absence shows that the image was not
    // JPEG-compressed.
    QVERIFY(!bytes.contains("/DCTDecode"));

    // A directory that does not exist makes printing fail, and the failure is reported as a single
    // message.
    shell.printer().setOutputFileName(dir.filePath(QStringLiteral("missing/graph.pdf")));
    button(window, "stampa")->click();
    QCOMPARE(shell.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(shell.messages[0].first), QStringLiteral("printing failed"));
}

void GraphWindowTest::scaleDialogSetsThePolicyOnlyOnOk()
{
    test::TestShell shell;
    shell.lab().language = Italian;
    {
        // Each dialog is scoped so that the next one is constructed from the policy as it then
        // stands.
        gui::ScaleDialog dialog(shell);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Impostazione delle scale"));
        auto* stored = dialog.findChild<QRadioButton*>("scaleItem1");
        QCOMPARE(stored->text(), QStringLiteral("Utilizza le scale del moto memorizzato"));
        // With policy 0 the first radio button starts checked. Choosing the other button and
        // pressing BitBtn1 (Annulla) leaves the policy at 0.
        QVERIFY(dialog.findChild<QRadioButton*>("scaleItem0")->isChecked());
        QCOMPARE(dialog.findChild<QPushButton*>("BitBtn1")->text(), QStringLiteral("Annulla"));
        QCOMPARE(dialog.findChild<QPushButton*>("BitBtn2")->toolTip(), QStringLiteral("conferma"));
        stored->click();
        dialog.findChild<QPushButton*>("BitBtn1")->click();
        QCOMPARE(int(shell.lab().scalePolicy), 0);
    }
    {
        gui::ScaleDialog dialog(shell);
        dialog.findChild<QRadioButton*>("scaleItem1")->click();
        // BitBtn2 accepts the dialog, and only then is policy 1 written.
        dialog.findChild<QPushButton*>("BitBtn2")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(shell.lab().scalePolicy), 1);
    }
    // A newly constructed dialog shows the policy already stored.
    gui::ScaleDialog reopened(shell);
    QVERIFY(reopened.findChild<QRadioButton*>("scaleItem1")->isChecked());

    // The menu's entry point shows the dialog like every modal window, so it can be answered.
    shell.lab().scalePolicy = 0;
    // After three seconds this closes any modal widget still open.
    QTimer::singleShot(3000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close(); // an unanswered dialog fails the check below instead of hanging
        }
    });
    // setModalHook returns the previous hook, which is restored after the call. Meanwhile the hook
    // answers the dialog by choosing the stored scales, pressing OK and returning the result.
    const gui::ModalHook previous = gui::setModalHook([](QDialog& dialog) -> std::optional<int> {
        dialog.findChild<QRadioButton*>("scaleItem1")->click();
        dialog.findChild<QPushButton*>("BitBtn2")->click();
        return dialog.result();
    });
    // runScaleDialog is the menu's entry point, called here with a null second argument.
    gui::runScaleDialog(shell, nullptr);
    gui::setModalHook(previous);
    QCOMPARE(int(shell.lab().scalePolicy), 1);
}

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
