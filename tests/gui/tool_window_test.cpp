#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "gui/shell/tool_window.h"
#include "support/test_shell.h"

using namespace quivela;

class ToolWindowTest : public QObject {
    Q_OBJECT
private slots:
    void closingFreesItsFlag();
    void closingItsFrameFreesItsFlag();
};

void ToolWindowTest::closingFreesItsFlag()
{
    test::TestShell shell;
    shell.lab().windowAvailable[WindowTables] = 0;
    auto* window = new gui::ToolWindow(shell, WindowTables);
    QPointer<gui::ToolWindow> guard(window);
    window->show();
    window->closeWindow();
    QCOMPARE(int(shell.lab().windowAvailable[WindowTables]), 1);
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
    frame->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    frame->show();
    window->closeWindow();
    QCOMPARE(int(shell.lab().windowAvailable[WindowConclusions]), 1);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

QTEST_MAIN(ToolWindowTest)
#include "tool_window_test.moc"
