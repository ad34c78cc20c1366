#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "errors.h"
#include "gui/application.h"
#include "gui/modal.h"

using namespace quivela;

// Runs under the program's own application object, which reports what escapes a handler.
class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    void anErrorInAHandlerIsShownAndTheProgramGoesOn();
};

void ErrorReportTest::anErrorInAHandlerIsShownAndTheProgramGoesOn()
{
    QStringList reports;
    gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            reports << box->windowTitle() + QStringLiteral(": ") + box->text();
        }
        return QDialog::Accepted;
    });
    QApplication::setApplicationDisplayName(QStringLiteral("Quivela"));
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("go"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
        ++clicks;
        if (clicks == 1) {
            throw OverflowError("layout arithmetic overflow");
        }
    });
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(reports, QStringList{QStringLiteral("Quivela: layout arithmetic overflow")});
    QTest::mouseClick(button, Qt::LeftButton); // the program went on
    QCOMPARE(clicks, 2);
    QCOMPARE(reports.size(), 1);
    gui::setModalHook({});
}

int main(int argc, char** argv)
{
    quivela::gui::Application app(argc, argv);
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
