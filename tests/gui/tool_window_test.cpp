/*
 * Tests gui::ToolWindow against a test::TestShell. Closing a window, on its own or inside a
 * QMdiArea frame, must set its entry in the lab's windowAvailable table back to 1 and then let the
 * window be deleted, which a QPointer observes. F1 on a window the shell opened must record that
 * window's help topic in shell.helpContexts.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "gui/help/help_topic.h"
#include "gui/shell/tool_window.h"
#include "support/confirmed_motion.h"
#include "support/test_shell.h"

using namespace quivela;

class ToolWindowTest : public QObject {
    Q_OBJECT
private slots:
    void closingFreesItsFlag();
    void closingItsFrameFreesItsFlag();
    void f1OpensTheHelpOfTheWindowWithTheKeyboard_data();
    void f1OpensTheHelpOfTheWindowWithTheKeyboard();
};

void ToolWindowTest::closingFreesItsFlag()
{
    test::TestShell shell;
    // The flag starts at 0, so reading 1 afterwards shows that closeWindow freed it.
    shell.lab().windowAvailable[WindowTables] = 0;
    auto* window = new gui::ToolWindow(shell, WindowTables);
    QPointer<gui::ToolWindow> guard(window);
    window->show();
    window->closeWindow();
    QCOMPARE(int(shell.lab().windowAvailable[WindowTables]), 1);
    // QTRY_VERIFY keeps the event loop turning until the deferred deletion of the parentless
    // window has run.
    QTRY_VERIFY(guard.isNull());
}

void ToolWindowTest::closingItsFrameFreesItsFlag()
{
    test::TestShell shell;
    QMdiArea area;
    shell.lab().windowAvailable[WindowConclusions] = 0;
    auto* window = new gui::ToolWindow(shell, WindowConclusions);
    QPointer<gui::ToolWindow> guard(window);
    QMdiSubWindow* frame = area.addSubWindow(window);
    // With delete-on-close the frame is removed too, which the empty subwindow list below checks.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    frame->show();
    window->closeWindow();
    QCOMPARE(int(shell.lab().windowAvailable[WindowConclusions]), 1);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

void ToolWindowTest::f1OpensTheHelpOfTheWindowWithTheKeyboard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("topic"); // 0: F1 opens nothing
    QTest::newRow("data entry, the page on show") << int(WindowDataEntry) << int(gui::HelpTopic::MeasurementErrors);
    QTest::newRow("tables") << int(WindowTables) << int(gui::HelpTopic::Tables);
    QTest::newRow("s-t") << int(WindowPositionGraph) << int(gui::HelpTopic::PositionGraph);
    QTest::newRow("v-t") << int(WindowVelocityGraph) << int(gui::HelpTopic::VelocityGraph);
    QTest::newRow("a-t") << int(WindowAccelerationGraph) << int(gui::HelpTopic::AccelerationGraph);
    QTest::newRow("conclusions") << int(WindowConclusions) << int(gui::HelpTopic::Conclusions);
    QTest::newRow("simulation") << int(WindowSimulation) << int(gui::HelpTopic::Simulation);
    QTest::newRow("print preview") << int(WindowPrintPreview) << int(gui::HelpTopic::Print);
    // The guide has no help topic, so none of the three key presses may record anything.
    QTest::newRow("guide") << int(WindowGuide) << 0;
}

// Pressed on the window itself and on the control that has the keyboard, as a user does.
void ToolWindowTest::f1OpensTheHelpOfTheWindowWithTheKeyboard()
{
    QFETCH(int, kind);
    QFETCH(int, topic);
    test::TestShell shell;
    test::confirmMotion(shell.lab(), {0, 1, 4, 9, 16, 25});
    shell.openOrRaise(static_cast<WindowKind>(kind));
    QWidget* window = shell.toolWindow(static_cast<WindowKind>(kind));
    QVERIFY(window != nullptr);
    // Falls back to the window itself when no child has the keyboard focus.
    QWidget* focused = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(window, Qt::Key_F1);
    QTest::keyClick(focused, Qt::Key_F1);
    QTest::keyClick(focused, Qt::Key_F1, Qt::ShiftModifier); // not F1 alone
    // The two plain F1 presses record the topic twice and Shift+F1 adds nothing, giving {topic,
    // topic}; a zero topic expects an empty list.
    const std::vector<int> expected = topic == 0 ? std::vector<int>{} : std::vector<int>{topic, topic};
    QCOMPARE(shell.helpContexts, expected);
}

QTEST_MAIN(ToolWindowTest)
#include "tool_window_test.moc"
