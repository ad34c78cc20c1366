// A whole lesson through the real main window and the real tool windows: type a
// motion, confirm it, look at the tables, the graphs and the conclusions, save
// and load it, switch language. Set QUIVELA_SCREENSHOTS to a folder to keep a
// picture of each step.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

#include "graphs/graph_scene.h"
#include "gui/entry/file_commands.h"
#include "gui/graphs/graph_window.h"
#include "gui/shell/modal.h"
#include "gui/simulation/simulation_window.h"
#include "gui/shell/notice_window.h"
#include "gui/shell/main_window.h"
#include "support/lesson_frame.h"
#include "motion/tables.h"

using namespace quivela;

class EndToEndTest : public QObject, private test::LessonFrame {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aLessonFromTypingToPrintingTheLaw();
    void questionsAreAskedOncePerActivation();
    void aSimulatedRunBecomesTheMotionOfTheLesson();
    void closingEveryWindowAsksAndComplainsNothing_data();
    void closingEveryWindowAsksAndComplainsNothing();
    void oneRefusalClosesTheOtherRefusingWindowsQuietly();
    void aRunDoesNotReplaceTheMotionWhileAQuestionWaits();
};

void EndToEndTest::init() { start(); }

void EndToEndTest::cleanup() { stop(); }

void EndToEndTest::aLessonFromTypingToPrintingTheLaw()
{
    command("dati1");
    typeMotion({"0", "1", "4", "9", "16", "25", "36", "49"});
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));
    QVERIFY(lab_->motion.dataConfirmed);
    snapshot("1-entry");

    command("tabelle");
    auto* grid = window(WindowTables)->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->rowCount(), 8);
    snapshot("2-tables");

    for (const char* graph : {"Spaziotempo1", "Velocittempo2", "Accelerazionetempo2"}) {
        command(graph);
    }
    QVERIFY(window(WindowPositionGraph) && window(WindowVelocityGraph) && window(WindowAccelerationGraph));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));
    snapshot("3-graphs");

    command("Conclusioni1");
    QVERIFY(lab_->motion.conclusionsReady);
    QCOMPARE(int(lab_->motion.motionKind), 2);
    QCOMPARE(lab_->motion.conclusionLines[0], std::string("The motion is uniformely accelerated"));
    // The panel is laid out in the window's final client area, not in a passing one.
    QWidget* conclusions = window(WindowConclusions);
    auto* panel = conclusions->findChild<QWidget*>(QStringLiteral("Panel2"));
    QVERIFY(panel != nullptr && panel->isVisible());
    QCOMPARE(conclusions->size(), QSize(540, 369));
    QVERIFY2(conclusions->rect().contains(panel->geometry()), "the panel lies inside the window");
    snapshot("4-conclusions");

    // The print preview puts the graphs as their windows drew them and the conclusions on the page.
    command("Stampa1");
    QWidget* preview = window(WindowPrintPreview);
    QVERIFY(preview != nullptr);
    QTRY_VERIFY(preview->findChild<QLabel*>(QStringLiteral("panel3"))->isVisible());
    const QImage& page = trot_->sharedBitmap(8);
    QCOMPARE(page.size(), QSize(2 * preview->width(), 4 * preview->height()));
    const auto lit = [&page](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(page.pixel(x, y)) > 128) {
                    return true;
                }
            }
        }
        return false;
    };
    const int W = preview->width();
    const int H = preview->height();
    QVERIFY2(lit(QRect(9 * W / 10, 9 * H / 8, W / 2, H / 2)), "the velocity graph's print copy");
    QVERIFY2(lit(QRect(0, 17 * H / 5, 2 * W, H / 2)), "the conclusions");
    snapshot("5-preview");
    const QString printed = folder_->filePath("page.pdf");
    trot_->printer().setOutputFileName(printed);
    preview->findChild<QAbstractButton*>(QStringLiteral("stampa"))->click();
    QVERIFY(QFileInfo(printed).size() > 0);
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));

    // Saved and loaded back, the motion comes from the file; the open tables and
    // conclusions follow it.
    const QString file = folder_->filePath("lesson.qvl");
    QVERIFY(gui::saveMotionToFile(*trot_, file));
    QVERIFY(gui::loadMotionFromFile(*trot_, file));
    QVERIFY(lab_->motion.sourceFile);
    QVERIFY(lab_->motion.conclusionsReady);
    QCOMPARE(lab_->motion.conclusionLines[0], std::string("The motion is uniformely accelerated"));
    QCOMPARE(grid->rowCount(), 8);

    // A language switch closes every tool window and frees every flag.
    trot_->switchLanguage(French);
    QTRY_VERIFY(trot_->findChild<QMdiArea*>()->subWindowList().isEmpty());
    for (std::uint8_t flag : lab_->windowAvailable) {
        QCOMPARE(int(flag), 1);
    }
    command("Conclusioni1");
    QCOMPARE(lab_->motion.conclusionLines[0], std::string("Le mouvement est uniformément accéléré"));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));
}

void EndToEndTest::questionsAreAskedOncePerActivation()
{
    command("dati1");
    // One position just outside its band: the position test asks once.
    typeMotion({"0", "1", "2", "3", "4.8", "5", "6", "7"});
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));
    answer_ = true;
    command("Conclusioni1");
    QCOMPARE(questions_.size(), 1);
    QCOMPARE(int(lab_->motion.motionKind), 1);
    // Another window taking the focus and giving it back is no new activation.
    {
        QDialog other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTest::qWait(20);
    }
    QApplication::setActiveWindow(trot_.get());
    QTest::qWait(20);
    QCOMPARE(questions_.size(), 1);

    // Coming back to the window from another one evaluates (and asks) again.
    auto* area = trot_->findChild<QMdiArea*>();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window(WindowDataEntry)->parentWidget()));
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window(WindowConclusions)->parentWidget()));
    QCOMPARE(questions_.size(), 2);
}

void EndToEndTest::aSimulatedRunBecomesTheMotionOfTheLesson()
{
    command("Simulazione1");
    auto* simulation = qobject_cast<gui::SimulationWindow*>(window(WindowSimulation));
    QVERIFY(simulation != nullptr);
    // Its activation in the frame prepares the rail and shows it.
    QTRY_COMPARE(simulation->grab().toImage().pixelColor(3, 180), QColor(128, 128, 128));
    auto* timer = simulation->findChild<QTimer*>(QStringLiteral("cadenza"));
    simulation->findChild<QToolButton*>(QStringLiteral("partenza"))->click();
    for (int step = 0; step < 200; ++step) {
        simulation->animationStep();
    }
    snapshot("5-simulation-running");
    for (int step = 0; timer->isActive() && step < 10000; ++step) {
        simulation->animationStep();
    }
    QVERIFY(!timer->isActive());
    snapshot("6-simulation-ended");

    // v = 10, a = 5 from 0: six seconds marked before the cart leaves the window.
    QVERIFY(lab_->motion.sourceSimulation && lab_->motion.dataConfirmed);
    QCOMPARE(int(lab_->motion.simulationRowCount), 6);
    // Opening the window again relabels the units but keeps the recorded motion whole.
    trot_->closeAll();
    command("Simulazione1");
    command("tabelle");
    auto* grid = window(WindowTables)->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->item(5, 0)->text(), QStringLiteral("112.50"));
    command("Accelerazionetempo2");
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));
    snapshot("7-simulated-motion");
}

void EndToEndTest::closingEveryWindowAsksAndComplainsNothing_data()
{
    QTest::addColumn<QString>("closer");
    QTest::addColumn<bool>("spoiled");
    QTest::newRow("close all, motion refused") << "Chiudetutto1" << true;
    QTest::newRow("close all, question pending") << "Chiudetutto1" << false;
    QTest::newRow("language switch, motion refused") << "Italiano1" << true;
}

void EndToEndTest::closingEveryWindowAsksAndComplainsNothing()
{
    QFETCH(QString, closer);
    QFETCH(bool, spoiled);
    command("dati1");
    // One position outside its band: the conclusions ask on every activation.
    typeMotion({"0", "1", "2", "3", "4.8", "5", "6", "7"});
    for (const char* name : {"Spaziotempo1", "Velocittempo2", "tabelle", "Stampa1", "Conclusioni1", "dati1"}) {
        command(name);
    }
    QCOMPARE(questions_.size(), 1);
    if (spoiled) {
        // A failed confirmation leaves every consumer on a motion it refuses.
        typeMotion({"0", "1", "x"});
        QCOMPARE(messages_.size(), 1);
    }
    const qsizetype messages = messages_.size();

    // Closing the active data entry first hands the activation to the conclusions.
    command(qPrintable(closer));
    QTRY_VERIFY(trot_->findChild<QMdiArea*>()->subWindowList().isEmpty());
    QCOMPARE(questions_.size(), 1);
    QVERIFY2(messages_.size() == messages, qPrintable(messages_.join("; ")));
}

void EndToEndTest::oneRefusalClosesTheOtherRefusingWindowsQuietly()
{
    command("dati1");
    typeMotion({"0", "1", "4", "9", "16", "25", "36", "49"});
    for (const char* name : {"Spaziotempo1", "Velocittempo2", "Accelerazionetempo2", "tabelle", "Conclusioni1", "dati1"}) {
        command(name);
    }
    typeMotion({"0", "1", "x"});
    QCOMPARE(messages_.size(), 1);

    // The graph refuses and closes; the frame hands the activation on to the next
    // window, which refuses for the same cause, and so on down the line.
    auto* area = trot_->findChild<QMdiArea*>();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window(WindowPositionGraph)->parentWidget()));
    QTRY_COMPARE(area->subWindowList().size(), 1);
    QCOMPARE(area->subWindowList().constFirst()->widget(), window(WindowDataEntry));
    QVERIFY2(messages_.size() == 2, qPrintable(messages_.join("; ")));
    QCOMPARE(messages_.last(), QStringLiteral("invalid or not confirmed data | "));

    // Refusals the user causes by choosing a window still speak.
    command("tabelle");
    QCOMPARE(messages_.size(), 3);
}

void EndToEndTest::aRunDoesNotReplaceTheMotionWhileAQuestionWaits()
{
    command("dati1");
    typeMotion({"0", "1", "2", "3", "4.8", "5", "6", "7"});
    command("Simulazione1");
    auto* simulation = qobject_cast<gui::SimulationWindow*>(window(WindowSimulation));
    QVERIFY(simulation != nullptr);
    simulation->findChild<QToolButton*>(QStringLiteral("partenza"))->click();
    simulation->findChild<QTimer*>(QStringLiteral("cadenza"))->stop(); // the test ticks it
    // The student takes time over the question: long enough for a whole run.
    whileAsking_ = [simulation] {
        for (int step = 0; step < 10000; ++step) {
            simulation->animationStep();
        }
    };
    answer_ = false;

    command("Conclusioni1");
    // The conclusions are those of the typed motion they asked about ...
    QCOMPARE(questions_.size(), 1);
    QVERIFY(!lab_->motion.sourceSimulation);
    QCOMPARE(int(lab_->motion.motionKind), 2);
    QVERIFY(lab_->motion.conclusionsReady);

    // ... and the run, held while the question waited, ends afterwards: the open
    // conclusions then judge the run's motion.
    const auto runToItsEnd = std::exchange(whileAsking_, {});
    runToItsEnd();
    QVERIFY(lab_->motion.sourceSimulation);
    QCOMPARE(int(lab_->motion.simulationRowCount), 6);
    QVERIFY(lab_->motion.conclusionsReady);
    QCOMPARE(lab_->motion.sourceRowCount(), 6);
}

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
