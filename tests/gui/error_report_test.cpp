#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "errors.h"
#include "gui/shell/application.h"
#include "gui/shell/modal.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

// A widget whose own event handler throws, past any guard.
class ThrowingWidget : public QWidget {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            throw OverflowError("layout arithmetic overflow");
        }
        return QWidget::event(event);
    }
};

} // namespace

// Runs under the program's own application object, which reports what escapes a handler.
class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aGuardedHandlerIsReportedWithoutUnwindingThroughQt();
    void theWindowsGuardTheirHandlers_data();
    void theWindowsGuardTheirHandlers();
    void whatEscapesAGuardIsStillReported();

private:
    QStringList reports_;
};

void ErrorReportTest::init()
{
    reports_.clear();
    gui::setModalHook([this](QDialog& dialog) -> std::optional<int> {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            reports_ << box->windowTitle() + QStringLiteral(": ") + box->text();
        }
        return QDialog::Accepted;
    });
    QApplication::setApplicationDisplayName(QStringLiteral("Quivela"));
}

void ErrorReportTest::cleanup() { gui::setModalHook({}); }

void ErrorReportTest::aGuardedHandlerIsReportedWithoutUnwindingThroughQt()
{
    const int pastBefore = gui::Application::errorsPastTheGuards();
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("go"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, &window, gui::guard(&window, [&] {
                         ++clicks;
                         if (clicks == 1) {
                             throw OverflowError("layout arithmetic overflow");
                         }
                     }));
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(reports_, QStringList{QStringLiteral("Quivela: layout arithmetic overflow")});
    QCOMPARE(gui::Application::errorsPastTheGuards(), pastBefore);
    QTest::mouseClick(button, Qt::LeftButton); // the program went on
    QCOMPARE(clicks, 2);
    QCOMPARE(reports_.size(), 1);
}

// With a language index out of range every text lookup throws: a click on
// each of these controls then raises an error inside its handler, which the
// window's guard reports before it reaches Qt.
void ErrorReportTest::theWindowsGuardTheirHandlers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("control");
    QTest::newRow("the data page's OK") << int(WindowDataEntry) << QStringLiteral("dati");
    QTest::newRow("the time law's OK") << int(WindowDataEntry) << QStringLiteral("formula");
    QTest::newRow("storing a motion") << int(WindowDataEntry) << QStringLiteral("memorizza");
    QTest::newRow("recalling a motion") << int(WindowDataEntry) << QStringLiteral("richiama");
}

void ErrorReportTest::theWindowsGuardTheirHandlers()
{
    QFETCH(int, kind);
    QFETCH(QString, control);
    const int pastBefore = gui::Application::errorsPastTheGuards();
    test::TestShell shell;
    shell.lab().screenWidth = 1024;
    shell.openOrRaise(static_cast<WindowKind>(kind));
    QWidget* window = shell.toolWindow(static_cast<WindowKind>(kind));
    QVERIFY(window != nullptr);
    auto* button = window->findChild<QAbstractButton*>(control);
    QVERIFY(button != nullptr);
    shell.lab().language = 7;
    button->click();
    QCOMPARE(reports_.size(), 1);
    QVERIFY2(reports_.front().contains(QStringLiteral("language index 7")), qPrintable(reports_.front()));
    QCOMPARE(gui::Application::errorsPastTheGuards(), pastBefore);
    shell.lab().language = English;
}

// The last resort: an error thrown by an event handler itself is caught by the
// application object, reported, and the program goes on.
void ErrorReportTest::whatEscapesAGuardIsStillReported()
{
    const int pastBefore = gui::Application::errorsPastTheGuards();
    ThrowingWidget widget;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&widget, &event);
    QCOMPARE(reports_, QStringList{QStringLiteral("Quivela: layout arithmetic overflow")});
    QCOMPARE(gui::Application::errorsPastTheGuards(), pastBefore + 1);
}

int main(int argc, char** argv)
{
    quivela::gui::Application app(argc, argv);
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
