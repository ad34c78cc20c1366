// Opening, raising, listing, arranging and closing the tool windows inside the main window.
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include "errors.h"
#include "support/probe_frame.h"

using namespace quivela;
using test::allAvailable;
using test::ProbeWindow;

// Derives privately from test::ProbeFrame for its fixture members. Qt Test calls init before and
// cleanup after every test slot, so start and stop bracket each test.
class WindowHostTest : public QObject, private test::ProbeFrame {
    Q_OBJECT
private slots:
    void init() { start(); }
    void cleanup() { stop(); }
    void openOrRaiseCreatesOneWindowAtItsClientSize();
    void aWindowOpenedOverAMaximisedOneOpensMaximisedAtItsSize();
    void aFailingWindowLeavesItsFlagFree();
    void closeAllFreesEveryFlagAndShowsClockAndRailAtOnce();
    void closingTheLastWindowBringsTheClockBack();
    void windowMenuListsTheOpenWindows();
    void cascadeKeepsTheSizeOfEachWindow();
    void cascadeUndoesTheSqueezeOfTiling();
    void arrangedIconsStayInsideTheArea();
};

void WindowHostTest::openOrRaiseCreatesOneWindowAtItsClientSize()
{
    auto window = runningMainWindow();
    window->openOrRaise(WindowTables);
    ProbeWindow* tables = probe(*window, WindowTables);
    QVERIFY(tables != nullptr);
    // Opening takes the flag, which reads 0 while the window exists.
    QCOMPARE(int(lab_.windowAvailable[WindowTables]), 0);
    QCOMPARE(tables->size(), QSize(320, 200));
    // The label with object name Imrotaia is hidden while any tool window is open.
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("Imrotaia"))->isVisible());
    // Raising an existing window activates it again rather than creating a new one, so activations
    // reaches 2 while created_ stays 2.
    QCOMPARE(tables->activations, 1);

    window->openOrRaise(WindowConclusions);
    QCOMPARE(area(*window)->activeSubWindow()->widget(), window->toolWindow(WindowConclusions));
    window->openOrRaise(WindowTables);
    QCOMPARE(created_, 2);
    QCOMPARE(area(*window)->subWindowList().size(), 2);
    QCOMPARE(area(*window)->activeSubWindow()->widget(), tables);
    QCOMPARE(tables->activations, 2);
}

void WindowHostTest::aWindowOpenedOverAMaximisedOneOpensMaximisedAtItsSize()
{
    auto window = runningMainWindow();
    window->openOrRaise(WindowPositionGraph);
    area(*window)->activeSubWindow()->showMaximized();
    window->openOrRaise(WindowConclusions);
    QMdiSubWindow* frame = area(*window)->activeSubWindow();
    QCOMPARE(frame->widget(), window->toolWindow(WindowConclusions));
    QVERIFY(frame->isMaximized());
    // A window opened while another is maximised opens maximised too, its frame filling the area's
    // viewport.
    QCOMPARE(frame->geometry(), area(*window)->viewport()->rect());
    QCOMPARE(probe(*window, WindowConclusions)->activations, 1);
    // Restored, it has the size it was designed for, inside the area.
    frame->showNormal();
    // Restored, the probe returns to its own 360x200 size rather than the maximised one.
    QCOMPARE(probe(*window, WindowConclusions)->size(), QSize(360, 200));
    QVERIFY(area(*window)->viewport()->rect().contains(frame->geometry()));
}

void WindowHostTest::aFailingWindowLeavesItsFlagFree()
{
    auto window = runningMainWindow();
    // A factory that throws lets the exception leave openOrRaise, yet the flag must still read 1
    // afterwards.
    window->setToolWindowFactory([](WindowKind, gui::Shell&) -> gui::ToolWindow* { throw RangeError("no room"); });
    QVERIFY_THROWS_EXCEPTION(RangeError, window->openOrRaise(WindowSimulation));
    QCOMPARE(int(lab_.windowAvailable[WindowSimulation]), 1);
    // A factory that returns nullptr opens nothing and raises nothing, and the flag also stays
    // free.
    window->setToolWindowFactory([](WindowKind, gui::Shell&) -> gui::ToolWindow* { return nullptr; });
    window->openOrRaise(WindowSimulation);
    QCOMPARE(int(lab_.windowAvailable[WindowSimulation]), 1);
    QVERIFY(area(*window)->subWindowList().isEmpty());
}

void WindowHostTest::closeAllFreesEveryFlagAndShowsClockAndRailAtOnce()
{
    auto window = runningMainWindow();
    for (WindowKind kind : {WindowDataEntry, WindowTables, WindowVelocityGraph, WindowPrintPreview}) {
        window->openOrRaise(kind);
    }
    auto* rail = window->findChild<QLabel*>(QStringLiteral("Imrotaia"));
    auto* clock = window->findChild<QLabel*>(QStringLiteral("panel2"));
    QVERIFY(!rail->isVisible());
    // The clock is cleared so that text appearing in it later proves closing everything refreshed
    // it at once.
    clock->clear();
    QPointer<QWidget> last = window->toolWindow(WindowPrintPreview);

    // Triggers the action directly, without opening its menu.
    window->findChild<QAction*>(QStringLiteral("Chiudetutto1"))->trigger();
    QVERIFY(allAvailable(lab_));
    QVERIFY(rail->isVisible());
    QVERIFY(!clock->text().isEmpty());
    // The flags and labels change immediately, while the windows themselves go only once the
    // deferred deletion runs.
    QTRY_VERIFY(last.isNull());
    QVERIFY(area(*window)->subWindowList().isEmpty());
    window->openOrRaise(WindowTables); // the flag is free again
    // Four windows opened before plus Tables again make five creations, showing its freed flag
    // allowed a new window.
    QCOMPARE(created_, 5);
}

void WindowHostTest::closingTheLastWindowBringsTheClockBack()
{
    auto window = runningMainWindow();
    window->openOrRaise(WindowConclusions);
    window->openOrRaise(WindowTables);
    auto* rail = window->findChild<QLabel*>(QStringLiteral("Imrotaia"));
    auto* clock = window->findChild<QLabel*>(QStringLiteral("panel2"));
    clock->clear();

    probe(*window, WindowTables)->closeWindow();
    // Runs pending deleteLater calls now, so the host has seen the window go before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rail->isVisible());
    // Another window is still open after the first close, so the rail stays hidden and the clock
    // stays empty.
    QVERIFY(clock->text().isEmpty());

    probe(*window, WindowConclusions)->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(rail->isVisible());
    QVERIFY(!clock->text().isEmpty());
    QVERIFY(area(*window)->subWindowList().isEmpty());
}

void WindowHostTest::windowMenuListsTheOpenWindows()
{
    auto window = runningMainWindow();
    window->openOrRaise(WindowPositionGraph);
    window->openOrRaise(WindowConclusions);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("Finestre1"));
    // Emitting aboutToShow rebuilds the menu entries without showing the menu.
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* entry : menu->actions()) {
        entries << entry->text() + (entry->isChecked() ? QStringLiteral(" *") : QString());
    }
    // Four fixed actions, a separator with empty text, then one numbered entry per open window,
    // the active one checked; Conclusions was opened last, so it carries the star.
    QCOMPARE(entries, (QStringList{QStringLiteral("&Tile"), QStringLiteral("&Cascade"), QStringLiteral("&Align icons"),
                                   QStringLiteral("&All closed"), QString(), QStringLiteral("&1 probe 3"),
                                   QStringLiteral("&2 probe 6 *")}));
    // Index 5 is the first window entry, after the four actions and the separator.
    menu->actions().at(5)->trigger();
    QCOMPARE(area(*window)->activeSubWindow()->widget(), window->toolWindow(WindowPositionGraph));

    // A window that closes itself takes its frame along.
    QPointer<QMdiSubWindow> frame = area(*window)->activeSubWindow();
    // Closing the tool widget rather than its frame must still remove the frame, leaving the menu
    // with four actions, the separator and one entry, six in all.
    window->toolWindow(WindowPositionGraph)->close();
    QTRY_VERIFY(frame.isNull());
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 6);
}

void WindowHostTest::cascadeKeepsTheSizeOfEachWindow()
{
    auto window = runningMainWindow();
    window->openOrRaise(WindowDataEntry);
    window->openOrRaise(WindowTables);
    window->openOrRaise(WindowConclusions);
    // Creation order keeps the indices matching the opening order whatever window is active.
    const QList<QMdiSubWindow*> frames = area(*window)->subWindowList(QMdiArea::CreationOrder);
    const QSize entrySize = frames[0]->size();
    const QSize tablesSize = frames[1]->size();
    // The third window is maximised so the cascade has to restore it.
    frames[2]->showMaximized();

    window->findChild<QAction*>(QStringLiteral("Cascata1"))->trigger();
    QCOMPARE(frames[0]->size(), entrySize);
    QCOMPARE(frames[1]->size(), tablesSize);
    QVERIFY(!frames[2]->isMaximized());
    QCOMPARE(probe(*window, WindowConclusions)->size(), QSize(360, 200));
    // Cascading keeps each size but staggers the positions.
    QVERIFY(frames[0]->pos() != frames[1]->pos() && frames[1]->pos() != frames[2]->pos());
}

void WindowHostTest::cascadeUndoesTheSqueezeOfTiling()
{
    auto window = runningMainWindow();
    const QList<WindowKind> kinds{WindowDataEntry, WindowTables, WindowPositionGraph, WindowVelocityGraph,
                                  WindowConclusions};
    for (WindowKind kind : kinds) {
        window->openOrRaise(kind);
    }
    window->findChild<QAction*>(QStringLiteral("Tile1"))->trigger();
    // Tiling five windows squeezes Conclusions below its 360 width; cascading afterwards must give
    // every window back at least its own size.
    QVERIFY(probe(*window, WindowConclusions)->width() < 360); // squeezed

    window->findChild<QAction*>(QStringLiteral("Cascata1"))->trigger();
    const QRect visible(QPoint(0, 0), area(*window)->viewport()->size());
    for (WindowKind kind : kinds) {
        ProbeWindow* probed = probe(*window, kind);
        // Each probe must be at least 300 + 10 * kind wide and 200 high, and its frame, the
        // probe's parent, must lie wholly in the visible viewport.
        QVERIFY2(probed->width() >= 300 + 10 * int(kind) && probed->height() >= 200, qPrintable(probed->windowTitle()));
        QVERIFY(visible.contains(probed->parentWidget()->geometry()));
    }
}

void WindowHostTest::arrangedIconsStayInsideTheArea()
{
    auto window = runningMainWindow();
    // The small main window leaves little room for five icons.
    window->resize(420, 400);
    for (WindowKind kind : {WindowDataEntry, WindowTables, WindowPositionGraph, WindowVelocityGraph, WindowConclusions}) {
        window->openOrRaise(kind);
    }
    const QList<QMdiSubWindow*> frames = area(*window)->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* frame : frames) {
        frame->showMinimized();
        // Every minimised frame is moved to the same point, so they all overlap before arranging.
        frame->move(50, 50);
    }
    window->findChild<QAction*>(QStringLiteral("Allineaicone1"))->trigger();
    const QRect visible(QPoint(0, 0), area(*window)->viewport()->size());
    for (QMdiSubWindow* frame : frames) {
        QVERIFY2(visible.contains(frame->geometry()), qPrintable(frame->windowTitle()));
        for (QMdiSubWindow* other : frames) {
            // Every frame is compared with every other, so no two arranged icons may overlap.
            QVERIFY(other == frame || !other->geometry().intersects(frame->geometry()));
        }
    }
}

QTEST_MAIN(WindowHostTest)
#include "window_host_test.moc"
