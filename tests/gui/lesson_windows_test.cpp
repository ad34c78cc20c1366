// Open windows while a lesson goes on: which one is active, what each shows when a
// new motion arrives, the data-entry window's help, and printing after a failure.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWhatsThis>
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

// start, stop, command, typeMotion, window and the members trot_, lab_, folder_ and messages_ come
// from the private LessonFrame base, so every test begins with a running main window.
class LessonWindowsTest : public QObject, private test::LessonFrame {
    Q_OBJECT
private slots:
    void init() { start(); }
    void cleanup() { stop(); }
    void aWindowChosenFromTheMenuKeepsTheActivation();
    void openWindowsShowEachNewMotionAsItArrives_data();
    void openWindowsShowEachNewMotionAsItArrives();
    void theDataEntryTitleBarHelpOpensItsPageTopic();
    void aFailedPrintLeavesThePrinterReadyForItsSetup_data();
    void aFailedPrintLeavesThePrinterReadyForItsSetup();
};

void LessonWindowsTest::aWindowChosenFromTheMenuKeepsTheActivation()
{
    // The first motion is eight positions typed into data entry: the squares 0, 1, 4 and so on up
    // to 49.
    command("dati1");
    typeMotion({"0", "1", "4", "9", "16", "25", "36", "49"});
    command("tabelle");
    // Activating the main window and focusing the grid makes the tables window the active
    // subwindow before any menu command.
    QApplication::setActiveWindow(trot_.get());
    window(WindowTables)->findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->setFocus();
    auto* area = trot_->findChild<QMdiArea*>();

    // A menu's popup holds the activation while its command runs, and hands the
    // keyboard back to the main window when it closes.
    const auto fromTheMenu = [this](const char* name) {
        // A top-level Qt::Popup widget stands in for the menu's popup; it is local, so it is
        // destroyed when the lambda returns.
        QWidget popup(nullptr, Qt::Popup);
        popup.show();
        QApplication::setActiveWindow(&popup);
        command(name);
        popup.close();
        QApplication::setActiveWindow(trot_.get());
        // Lets the activation changes be delivered before the active subwindow is read.
        QCoreApplication::processEvents();
    };
    fromTheMenu("Spaziotempo1");
    QCOMPARE(area->activeSubWindow()->widget(), window(WindowPositionGraph));
    // The tables window is already open, so choosing it again must make it active once more rather
    // than leave the graph active.
    fromTheMenu("tabelle");
    QCOMPARE(area->activeSubWindow()->widget(), window(WindowTables));
}

void LessonWindowsTest::openWindowsShowEachNewMotionAsItArrives_data()
{
    QTest::addColumn<QString>("producer");
    // One row for each way a new motion can arrive; the producer string selects the branch further
    // down.
    for (const char* producer : {"manual confirmation", "time law", "motion file", "simulated run"}) {
        QTest::newRow(producer) << QString::fromLatin1(producer);
    }
}

void LessonWindowsTest::openWindowsShowEachNewMotionAsItArrives()
{
    QFETCH(QString, producer);
    const QStringList line{"0", "2", "4", "6", "8", "10", "12", "14"};
    const QString file = folder_->filePath("line.qvl");
    command("dati1");
    if (producer == "motion file") {
        // In the file case, the straight line is saved first, so loading the file later really
        // brings a different motion.
        typeMotion(line);
        QVERIFY(gui::saveMotionToFile(*trot_, file));
    }
    // Every case then types the squares, which are what the open windows show before the change.
    typeMotion({"0", "1", "4", "9", "16", "25", "36", "49"});
    if (producer == "simulated run") {
        // Opening the simulation in advance makes its window available for the run further down.
        command("Simulazione1");
    }
    // Tables, conclusions, print preview and the position graph are all open when the new motion
    // comes, and Tile1 then lays them out.
    for (const char* name : {"tabelle", "Conclusioni1", "Stampa1", "Spaziotempo1"}) {
        command(name);
    }
    command("Tile1");
    QCOMPARE(int(lab_->motion.motionKind), 2);
    auto* graph = qobject_cast<gui::GraphWindow*>(window(WindowPositionGraph));
    QVERIFY(graph != nullptr);
    // The parabola drawn, the graph stored, then swapped for the stored picture.
    graph->findChild<QToolButton*>(QStringLiteral("parabola"))->click();
    // Storing the graph and swapping leave it showing a stored picture, a state that a new motion
    // must discard.
    graph->storeGraph();
    graph->swapWithStored();
    QCoreApplication::processEvents();
    // copy() takes a snapshot of the print page, which must differ once the new motion has
    // arrived.
    const QImage pageBefore = trot_->sharedBitmap(8).copy();
    auto* tables = window(WindowTables)->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QVERIFY(tables != nullptr);

    if (producer == "manual confirmation") {
        typeMotion(line);
    } else if (producer == "time law") {
        auto* law = window(WindowDataEntry)->findChild<QTableWidget*>(QStringLiteral("formgriglia"));
        // Puts 2 in column 1 of the first three rows of the time-law grid; the formula button then
        // builds a motion from those values.
        for (int row = 0; row < 3; ++row) {
            law->item(row, 1)->setText(QStringLiteral("2"));
        }
        window(WindowDataEntry)->findChild<QPushButton*>(QStringLiteral("formula"))->click();
    } else if (producer == "motion file") {
        QVERIFY(gui::loadMotionFromFile(*trot_, file));
    } else {
        auto* simulation = qobject_cast<gui::SimulationWindow*>(window(WindowSimulation));
        simulation->findChild<QToolButton*>(QStringLiteral("partenza"))->click();
        auto* timer = simulation->findChild<QTimer*>(QStringLiteral("cadenza"));
        // Steps the animation by hand until its timer stops, at most 10000 steps, so a run that
        // never ends fails the check below instead of looping.
        for (int step = 0; timer->isActive() && step < 10000; ++step) {
            simulation->animationStep();
        }
        QVERIFY(lab_->motion.sourceSimulation);
    }
    // Any message shown during the change becomes the failure text.
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));
    QVERIFY(lab_->motion.dataConfirmed);

    // At once, with no repaint asked for: the tables hold the new rows ...
    const MotionTable expected = motionTable(lab_->motion, TablePositionTime);
    QCOMPARE(tables->rowCount(), int(expected.rows.size()));
    for (int row = 0; row < tables->rowCount(); ++row) {
        QCOMPARE(tables->item(row, 0)->text(), QString::fromStdString(expected.rows[std::size_t(row)].quantity));
    }
    // ... the conclusions judged the new motion ...
    QVERIFY(lab_->motion.conclusionsReady);
    QCOMPARE(window(WindowConclusions)->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QString::fromStdString(lab_->motion.conclusionLines[0]));
    // ... and the graph drew it afresh, without the old motion's parabola and
    // its values, and shows it, not the swapped picture: drawing it once more
    // changes nothing.
    QVERIFY(!graph->findChild<QToolButton*>(QStringLiteral("parabola"))->isChecked());
    // The panel that shows the parabola's values must be hidden again.
    QVERIFY(graph->findChild<QFrame*>(QStringLiteral("Panel2"))->isHidden());
    // Both images are converted to RGB32, so a difference in pixel format alone cannot fail the
    // comparison.
    const QImage drawn = trot_->sharedBitmap(graphs::workingImage(GraphPosition)).convertToFormat(QImage::Format_RGB32);
    // For a graph 600 by 400, this is the rectangle from y 40 to y 359, which is 320 rows without
    // the tool bar or the bottom bar.
    const QRect plot(0, 40, graph->width(), graph->height() - 80); // between the tool bar and the bottom bar
    QCOMPARE(graph->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(plot), drawn.copy(plot));
    // Drawing again must leave the working image unchanged, which proves the screen already showed
    // the new motion.
    QVERIFY(graph->formPaint());
    QCOMPARE(trot_->sharedBitmap(graphs::workingImage(GraphPosition)).convertToFormat(QImage::Format_RGB32), drawn);
    // The print preview composes its page again.
    QCoreApplication::processEvents();
    // Processing events lets the preview recompose before its page is compared with the earlier
    // snapshot.
    QVERIFY(trot_->sharedBitmap(8) != pageBefore);
}

void LessonWindowsTest::theDataEntryTitleBarHelpOpensItsPageTopic()
{
    command("dati1");
    // The data-entry widget sits inside a QMdiSubWindow, whose flags decide which buttons its
    // title bar has.
    auto* frame = qobject_cast<QMdiSubWindow*>(window(WindowDataEntry)->parentWidget());
    QVERIFY(frame != nullptr);
    QVERIFY(frame->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowSystemMenuHint}) {
        QVERIFY(frame->windowFlags().testFlag(button));
    }
    // The button where the frame's title bar draws it.
    QStyleOptionTitleBar bar;
    // The option is filled from the frame, its flags and a rectangle one title bar high, so
    // subControlRect can place the help button.
    bar.initFrom(frame);
    bar.titleBarFlags = frame->windowFlags();
    bar.subControls = QStyle::SC_All;
    bar.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
    const QPoint button =
        frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarContextHelpButton, frame).center();
    // Selecting the second page makes the help topic that page's topic.
    window(WindowDataEntry)->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    // The move comes first so the title bar sees the pointer over the button before the press.
    QTest::mouseMove(frame, button);
    QTest::mouseClick(frame, Qt::LeftButton, {}, button);
    auto* help = trot_->findChild<QTextBrowser*>(QStringLiteral("help"));
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->source().fragment(), QStringLiteral("c202")); // the time-law page
    // The click must open the page's help directly, not leave the application in What's This mode.
    QVERIFY(!QWhatsThis::inWhatsThisMode());
}

void LessonWindowsTest::aFailedPrintLeavesThePrinterReadyForItsSetup_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("kind");
    // Each row names the command that opens a window and that window's kind; its button named
    // "stampa" does the printing.
    QTest::newRow("tables") << "tabelle" << int(WindowTables);
    QTest::newRow("graph") << "Velocittempo2" << int(WindowVelocityGraph);
    QTest::newRow("print page") << "Stampa1" << int(WindowPrintPreview);
    QTest::newRow("rail") << "Simulazione1" << int(WindowSimulation);
}

void LessonWindowsTest::aFailedPrintLeavesThePrinterReadyForItsSetup()
{
    QFETCH(QString, opener);
    QFETCH(int, kind);
    command("dati1");
    typeMotion({"0", "1", "4", "9", "16", "25", "36", "49"});
    command(qPrintable(opener));
    auto* print = window(static_cast<WindowKind>(kind))->findChild<QAbstractButton*>(QStringLiteral("stampa"));
    QVERIFY(print != nullptr);

    // No printer set up (a PDF printer without a file, as on a machine with no
    // printer): the print fails and says so.
    QVERIFY(trot_->printer().outputFileName().isEmpty());
    trot_->printer().setOutputFormat(QPrinter::PdfFormat);
    print->click();
    // The failed print produces exactly one message, which starts with "printing failed | ".
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.constFirst().startsWith(QStringLiteral("printing failed | ")));

    // The printer setup then chooses a PDF file, and the next print writes it.
    const QString printed = folder_->filePath("page.pdf");
    // setModalHook returns the hook it replaces; the saved hook answers every dialog other than
    // the printer setup, so messages are still collected.
    const gui::ModalHook answerOthers = gui::setModalHook({});
    gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        if (auto* setup = qobject_cast<QPrintDialog*>(&dialog)) {
            // Stands in for the user choosing a file in the printer setup and accepting it.
            setup->printer()->setOutputFileName(printed);
            return QDialog::Accepted;
        }
        return answerOthers(dialog);
    });
    command("PrinterSetup1");
    print->click();
    // Still one message, so the second print added none.
    QVERIFY2(messages_.size() == 1, qPrintable(messages_.join("; ")));
    // A non-empty PDF at the chosen path shows that the printer kept the file name from the setup.
    QVERIFY(QFileInfo(printed).size() > 0);
}

QTEST_MAIN(LessonWindowsTest)
#include "lesson_windows_test.moc"
