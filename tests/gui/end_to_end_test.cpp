// A whole lesson through the real main window and the real tool windows: type a
// motion, confirm it, look at the tables, the graphs and the conclusions, save
// and load it, switch language. Set QUIVELA_SCREENSHOTS to a folder to keep a
// picture of each step.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWhatsThis>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTemporaryDir>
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
#include "motion/tables.h"

using namespace quivela;

class EndToEndTest : public QObject {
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
    void aWindowChosenFromTheMenuKeepsTheActivation();
    void openWindowsShowEachNewMotionAsItArrives_data();
    void openWindowsShowEachNewMotionAsItArrives();
    void theDataEntryTitleBarHelpOpensItsPageTopic();
    void aFailedPrintLeavesThePrinterReadyForItsSetup_data();
    void aFailedPrintLeavesThePrinterReadyForItsSetup();

private:
    void command(const char* name);
    QWidget* window(WindowKind kind) { return trot_->toolWindow(kind); }
    void typeMotion(const QStringList& positions);
    void snapshot(const QString& name);

    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
    std::unique_ptr<Lab> lab_;
    std::unique_ptr<gui::MainWindow> trot_;
    QStringList messages_;
    QStringList questions_;
    bool answer_ = true;
    std::function<void()> whileAsking_; // what goes on while a question waits
};

void EndToEndTest::init()
{
    // The settings file is read and written in the current folder.
    dir_ = std::make_unique<QTemporaryDir>();
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    messages_.clear();
    questions_.clear();
    whileAsking_ = {};
    gui::setModalHook([this](QDialog& dialog) -> std::optional<int> {
        if (auto* message = qobject_cast<gui::NoticeWindow*>(&dialog)) {
            messages_ << message->firstLine->text() + " | " + message->secondLine->text();
            return QDialog::Accepted;
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            questions_ << box->text();
            if (whileAsking_) {
                whileAsking_();
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == (answer_ ? "OK" : "No")) {
                    button->click();
                    return dialog.result();
                }
            }
        }
        return std::nullopt;
    });
    lab_ = std::make_unique<Lab>();
    trot_ = std::make_unique<gui::MainWindow>(*lab_);
    trot_->show();
    trot_->endSplash();
    trot_->switchLanguage(English);
}

void EndToEndTest::cleanup()
{
    trot_.reset();
    lab_.reset();
    gui::setModalHook({});
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

void EndToEndTest::command(const char* name)
{
    auto* action = trot_->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action != nullptr, name);
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
    QCoreApplication::processEvents();
}

void EndToEndTest::snapshot(const QString& name)
{
    const QByteArray folder = qgetenv("QUIVELA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        trot_->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
}

void EndToEndTest::typeMotion(const QStringList& positions)
{
    QWidget* entry = window(WindowDataEntry);
    QVERIFY(entry != nullptr);
    auto* grid = entry->findChild<QTableWidget*>(QStringLiteral("disgriglia"));
    QVERIFY(grid != nullptr);
    for (int row = 0; row < positions.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(positions[row]));
    }
    auto* ok = entry->findChild<QPushButton*>(QStringLiteral("dati"));
    QVERIFY(ok != nullptr);
    ok->click();
}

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
    const QString printed = dir_->filePath("page.pdf");
    trot_->printer().setOutputFileName(printed);
    preview->findChild<QAbstractButton*>(QStringLiteral("stampa"))->click();
    QVERIFY(QFileInfo(printed).size() > 0);
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("; ")));

    // Saved and loaded back, the motion comes from the file; the open tables and
    // conclusions follow it.
    const QString file = dir_->filePath("lesson.qvl");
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

void EndToEndTest::aWindowChosenFromTheMenuKeepsTheActivation()
{
    command("dati1");
    typeMotion({"0", "1", "4", "9", "16", "25", "36", "49"});
    command("tabelle");
    QApplication::setActiveWindow(trot_.get());
    window(WindowTables)->findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->setFocus();
    auto* area = trot_->findChild<QMdiArea*>();

    // A menu's popup holds the activation while its command runs, and hands the
    // keyboard back to the main window when it closes.
    const auto fromTheMenu = [this](const char* name) {
        QWidget popup(nullptr, Qt::Popup);
        popup.show();
        QApplication::setActiveWindow(&popup);
        command(name);
        popup.close();
        QApplication::setActiveWindow(trot_.get());
        QCoreApplication::processEvents();
    };
    fromTheMenu("Spaziotempo1");
    QCOMPARE(area->activeSubWindow()->widget(), window(WindowPositionGraph));
    fromTheMenu("tabelle");
    QCOMPARE(area->activeSubWindow()->widget(), window(WindowTables));
}

void EndToEndTest::openWindowsShowEachNewMotionAsItArrives_data()
{
    QTest::addColumn<QString>("producer");
    for (const char* producer : {"manual confirmation", "time law", "motion file", "simulated run"}) {
        QTest::newRow(producer) << QString::fromLatin1(producer);
    }
}

void EndToEndTest::openWindowsShowEachNewMotionAsItArrives()
{
    QFETCH(QString, producer);
    const QStringList line{"0", "2", "4", "6", "8", "10", "12", "14"};
    const QString file = dir_->filePath("line.qvl");
    command("dati1");
    if (producer == "motion file") {
        typeMotion(line);
        QVERIFY(gui::saveMotionToFile(*trot_, file));
    }
    typeMotion({"0", "1", "4", "9", "16", "25", "36", "49"});
    if (producer == "simulated run") {
        command("Simulazione1");
    }
    for (const char* name : {"tabelle", "Conclusioni1", "Stampa1", "Spaziotempo1"}) {
        command(name);
    }
    command("Tile1");
    QCOMPARE(int(lab_->motion.motionKind), 2);
    auto* graph = qobject_cast<gui::GraphWindow*>(window(WindowPositionGraph));
    QVERIFY(graph != nullptr);
    // The parabola drawn, the graph stored, then swapped for the stored picture.
    graph->findChild<QToolButton*>(QStringLiteral("parabola"))->click();
    graph->storeGraph();
    graph->swapWithStored();
    QCoreApplication::processEvents();
    const QImage pageBefore = trot_->sharedBitmap(8).copy();
    auto* tables = window(WindowTables)->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QVERIFY(tables != nullptr);

    if (producer == "manual confirmation") {
        typeMotion(line);
    } else if (producer == "time law") {
        auto* law = window(WindowDataEntry)->findChild<QTableWidget*>(QStringLiteral("formgriglia"));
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
        for (int step = 0; timer->isActive() && step < 10000; ++step) {
            simulation->animationStep();
        }
        QVERIFY(lab_->motion.sourceSimulation);
    }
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
    QVERIFY(graph->findChild<QFrame*>(QStringLiteral("Panel2"))->isHidden());
    const QImage drawn = trot_->sharedBitmap(graphs::workingImage(GraphPosition)).convertToFormat(QImage::Format_RGB32);
    const QRect plot(0, 40, graph->width(), graph->height() - 80); // between the tool bar and the bottom bar
    QCOMPARE(graph->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(plot), drawn.copy(plot));
    QVERIFY(graph->formPaint());
    QCOMPARE(trot_->sharedBitmap(graphs::workingImage(GraphPosition)).convertToFormat(QImage::Format_RGB32), drawn);
    // The print preview composes its page again.
    QCoreApplication::processEvents();
    QVERIFY(trot_->sharedBitmap(8) != pageBefore);
}

void EndToEndTest::theDataEntryTitleBarHelpOpensItsPageTopic()
{
    command("dati1");
    auto* frame = qobject_cast<QMdiSubWindow*>(window(WindowDataEntry)->parentWidget());
    QVERIFY(frame != nullptr);
    QVERIFY(frame->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowSystemMenuHint}) {
        QVERIFY(frame->windowFlags().testFlag(button));
    }
    // The button where the frame's title bar draws it.
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.titleBarFlags = frame->windowFlags();
    bar.subControls = QStyle::SC_All;
    bar.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
    const QPoint button =
        frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarContextHelpButton, frame).center();
    window(WindowDataEntry)->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QTest::mouseMove(frame, button);
    QTest::mouseClick(frame, Qt::LeftButton, {}, button);
    auto* help = trot_->findChild<QTextBrowser*>(QStringLiteral("help"));
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->source().fragment(), QStringLiteral("c202")); // the time-law page
    QVERIFY(!QWhatsThis::inWhatsThisMode());
}

void EndToEndTest::aFailedPrintLeavesThePrinterReadyForItsSetup_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("kind");
    QTest::newRow("tables") << "tabelle" << int(WindowTables);
    QTest::newRow("graph") << "Velocittempo2" << int(WindowVelocityGraph);
    QTest::newRow("print page") << "Stampa1" << int(WindowPrintPreview);
    QTest::newRow("rail") << "Simulazione1" << int(WindowSimulation);
}

void EndToEndTest::aFailedPrintLeavesThePrinterReadyForItsSetup()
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
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.constFirst().startsWith(QStringLiteral("printing failed | ")));

    // The printer setup then chooses a PDF file, and the next print writes it.
    const QString printed = dir_->filePath("page.pdf");
    const gui::ModalHook answerOthers = gui::setModalHook({});
    gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        if (auto* setup = qobject_cast<QPrintDialog*>(&dialog)) {
            setup->printer()->setOutputFileName(printed);
            return QDialog::Accepted;
        }
        return answerOthers(dialog);
    });
    command("PrinterSetup1");
    print->click();
    QVERIFY2(messages_.size() == 1, qPrintable(messages_.join("; ")));
    QVERIFY(QFileInfo(printed).size() > 0);
}

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
