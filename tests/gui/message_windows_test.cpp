/*
 * Checks the two message windows, a notice with two text lines and a fit-error window with one
 * word, through their labels, geometry, window flags and the MessageWindow signals they share. The
 * notice tests cover its design text, the left edge it keeps when its texts change, and a long
 * line that must fit. The fit-error test runs over three languages from a data table. The last
 * test sends the same clicks to both windows through the common base pointer.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "gui/shell/fit_error_window.h"
#include "gui/shell/notice_window.h"
#include "texts/texts.h"

using namespace quivela;

class MessageWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void tsolaWithoutTextsShowsItsDesignText();
    void tsolaKeepsTheLeftEdgeOfItsDesignText();
    void tsolaShowsALineInFull();
    void terrShowsTheErrorWordOfTheLanguage_data();
    void terrShowsTheErrorWordOfTheLanguage();
    void aClickBesideTheButtonBeepsAndKeepsTheWindowOpen();
};

// The window is built with French yet shows the Italian design text, so the language does not
// choose the first line until setTexts is called; the second line starts empty.
void MessageWindowsTest::tsolaWithoutTextsShowsItsDesignText()
{
    gui::NoticeWindow message(French);
    message.show();
    QCOMPARE(message.firstLine->text(), QStringLiteral("dati non validi o non confermati"));
    QCOMPARE(message.secondLine->text(), QString());
    QCOMPARE(message.windowTitle(), QStringLiteral("Quivela"));
    QCOMPARE(message.size(), QSize(397, 91));
    QCOMPARE(message.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->geometry(), QRect(200, 56, 75, 25));
    QVERIFY(message.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!message.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

void MessageWindowsTest::tsolaKeepsTheLeftEdgeOfItsDesignText()
{
    gui::NoticeWindow message(Italian);
    const int designWidth = QFontMetrics(message.firstLine->font()).horizontalAdvance(
        QStringLiteral("dati non validi o non confermati"));
    const int left = message.firstLine->x();
    // The first line's left edge is the design text centred in the 397-pixel width after taking
    // off 55, with one pixel of slack for integer rounding; for example, a 200-pixel text gives
    // (397 - 200 - 55) / 2 = 71.
    QVERIFY(qAbs(left - (397 - designWidth - 55) / 2) <= 1);
    // After new texts neither line moves sideways, even though the second is longer than the
    // first, and the lines sit 16 pixels apart.
    message.setTexts(QStringLiteral("x"), QStringLiteral("a second, longer line"));
    QCOMPARE(message.firstLine->x(), left);
    QCOMPARE(message.secondLine->x(), left);
    QCOMPARE(message.firstLine->y(), 16);
    QCOMPARE(message.secondLine->y(), 32);
    QVERIFY(message.secondLine->width() >= QFontMetrics(message.secondLine->font()).horizontalAdvance(message.secondLine->text()));
}

void MessageWindowsTest::tsolaShowsALineInFull()
{
    gui::NoticeWindow message(English);
    message.setTexts(QStringLiteral("incongruity of the error on the space of the position n."), QStringLiteral("1"));
    message.show();
    // A first line far longer than the design text must still lie wholly inside the window, while
    // the height stays at 91.
    QVERIFY(message.rect().contains(message.firstLine->geometry()));
    QCOMPARE(message.height(), 91);
}

void MessageWindowsTest::terrShowsTheErrorWordOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("word");
    QTest::newRow("it") << int(Italian) << "errore!";
    QTest::newRow("en") << int(English) << "wrong!";
    QTest::newRow("fr") << int(French) << "foute!";
}

void MessageWindowsTest::terrShowsTheErrorWordOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, word);
    gui::FitErrorWindow error(static_cast<std::uint8_t>(language));
    // Before show the label holds the spaced Italian design word; only showing the window swaps in
    // the word for the language given at construction.
    QCOMPARE(error.wordLabel->text(), QStringLiteral("e r r o r e !"));
    error.show();
    QCOMPARE(error.wordLabel->text(), word);
    QCOMPARE(error.windowTitle(), QStringLiteral("Quivela"));
    QCOMPARE(error.size(), QSize(219, 91));
    QVERIFY(error.wordLabel->font().bold() && error.wordLabel->font().italic());
}

void MessageWindowsTest::aClickBesideTheButtonBeepsAndKeepsTheWindowOpen()
{
    gui::NoticeWindow message(English);
    gui::FitErrorWindow error(English);
    // Both windows go through the MessageWindow base, so beeped is the shared signal and result()
    // comes from QDialog.
    for (gui::MessageWindow* window : {static_cast<gui::MessageWindow*>(&message), static_cast<gui::MessageWindow*>(&error)}) {
        window->show();
        QSignalSpy beeps(window, &gui::MessageWindow::beeped);
        QSignalSpy finished(window, &QDialog::finished);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
        // Three clicks, one on the bare window near its corner, one on Label1 and one on Image1,
        // give one beep each and leave the window open.
        QCOMPARE(beeps.size(), 3);
        QVERIFY(window->isVisible());
        // Only the button closes it: no extra beep, exactly one finished signal, Accepted as the
        // result, and the window hidden.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QCOMPARE(beeps.size(), 3);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
    }
}

QTEST_MAIN(MessageWindowsTest)
#include "message_windows_test.moc"
