/*
 * Tests the about window gui::Tinfo under Qt Test: its texts in each language, its fixed layout
 * and colours, and what mouse presses on its parts do. Each test builds its own window from a
 * language value, and textsOfTheLanguage runs once per row of textsOfTheLanguage_data, fetching
 * the expected strings by column name. Presses away from the link label and the OK button are
 * counted through the beeped signal. A full click on the link closes the dialog as accepted and
 * sets mailRequested, while OK closes it without that. The helpers in the anonymous namespace
 * compute an expected centred position, compare cursors and send a plain mouse move.
 */
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

#include "gui/pictures.h"
#include "gui/tinfo.h"
#include "texts/about_texts.h"

using namespace quivela;

namespace {

// Left edge that centres `label` in its panel, truncating.
int centredLeft(const QLabel* label) { return (label->parentWidget()->width() - label->width()) / 2; }

// Checks shape, hot spot and the pixels of both pixmaps, so a cursor built separately from the
// same picture still matches; any cursor that is not a bitmap cursor fails at the first test.
bool hasCursor5(const QWidget* widget)
{
    const QCursor expected = gui::customCursor(5);
    return widget->cursor().shape() == Qt::BitmapCursor && widget->cursor().hotSpot() == expected.hotSpot() &&
           widget->cursor().pixmap().toImage() == expected.pixmap().toImage();
}

// Sent with sendEvent rather than posted, so the widget handles the move before the caller's next
// check runs.
void sendMove(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TinfoTest : public QObject {
    Q_OBJECT
private slots:
    void textsOfTheLanguage_data();
    void textsOfTheLanguage();
    void layoutOfTheWindow();
    void pressesBesideTheLinkAndTheButtonBeep();
    void theLinkUnderlinesWhilePressedAndAsksForTheHomePage();
    void okClosesWithoutTheHomePage();
};

void TinfoTest::textsOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("visit");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("heading");
    // Each row pairs a language value with its four expected texts; the heading is the first line
    // the memo must start with.
    QTest::newRow("it") << int(Italian) << "Visitate il sito :" << "Quivela in rete" << "il laboratorio del moto rettilineo"
                        << "QUIVELA - il laboratorio del moto rettilineo";
    QTest::newRow("en") << int(English) << "Visit the site:" << "Quivela on the web" << "the rectilinear motion laboratory"
                        << "QUIVELA - the rectilinear motion laboratory";
    QTest::newRow("fr") << int(French) << "Visitez le site:" << "Quivela sur le web"
                        << "le laboratoire du mouvement rectiligne" << "QUIVELA - le laboratoire du mouvement rectiligne";
}

void TinfoTest::textsOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, visit);
    QFETCH(QString, site);
    QFETCH(QString, subtitle);
    QFETCH(QString, heading);
    // The fetched int is narrowed to the byte-sized language value the constructor takes.
    gui::Tinfo about(static_cast<std::uint8_t>(language));
    QCOMPARE(about.prodotto->text(), QStringLiteral("QUIVELA"));
    QVERIFY(!about.autore->text().isEmpty());
    QCOMPARE(about.Label2->text(), visit);
    QCOMPARE(about.Label1->text(), site);
    QCOMPARE(about.Label4->text(), subtitle);
    // The memo holds the 83 lines of the language's column, and only them.
    const QTextDocument* memo = about.Memo1->document();
    // Each line of the memo is one text block, so a trailing newline would add an empty 84th block
    // and fail this count.
    QCOMPARE(memo->blockCount(), 83);
    QCOMPARE(memo->firstBlock().text(), heading);
    // Walks every language value from Italian to French and, for each language other than the
    // row's, checks that the first line of its text is absent from the memo.
    for (int other = Italian; other <= French; ++other) {
        if (other != language) {
            QVERIFY(!about.Memo1->toPlainText().contains(QString::fromUtf8(texts::aboutLine(0, other).data())));
        }
    }
    QVERIFY(about.Memo1->isReadOnly());
    // The texts are centred in their panels.
    for (QLabel* label : {about.prodotto, about.autore, about.Label1, about.Label4}) {
        // For example a label 100 wide in a 395-wide panel must sit at (395 - 100) / 2 = 147, the
        // half pixel dropped by integer division.
        QCOMPARE(label->x(), centredLeft(label));
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    }
    // The visit label is the one text placed at a fixed point instead of centred.
    QCOMPARE(about.Label2->pos(), QPoint(10, 3));
}

void TinfoTest::layoutOfTheWindow()
{
    gui::Tinfo about(English);
    about.show();
    QCOMPARE(about.size(), QSize(413, 329));
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(128, 128, 0));
    const QRect screen = about.screen()->geometry();
    // The window is centred on its screen: on a 1920x1080 screen at the origin it sits at ((1920 -
    // 413) / 2, (1080 - 329) / 2) = (753, 375).
    QCOMPARE(about.pos(), QPoint(screen.left() + (screen.width() - 413) / 2, screen.top() + (screen.height() - 329) / 2));

    QCOMPARE(about.Panel1->geometry(), QRect(10, 8, 395, 121));
    QCOMPARE(about.Panel1->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(about.ProgramIcon->geometry(), QRect(8, 8, 32, 32));
    QVERIFY(!about.ProgramIcon->pixmap().isNull());
    QVERIFY(about.prodotto->font().bold());
    QCOMPARE(about.prodotto->font().pointSize(), 10);
    // The decorative button is a child of the first panel, so its geometry is in that panel's
    // coordinates.
    QCOMPARE(about.decorativeButton->parentWidget(), about.Panel1);
    QCOMPARE(about.decorativeButton->geometry(), QRect(366, 100, 23, 22));
    QVERIFY(!about.decorativeButton->isEnabled());
    QCOMPARE(about.Memo1->geometry(), QRect(10, 128, 395, 105));
    QCOMPARE(about.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(about.Panel2->geometry(), QRect(10, 232, 395, 41));

    QVERIFY(about.Label1->font().bold());
    QCOMPARE(about.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(!about.Label2->font().bold());
    QCOMPARE(about.Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(hasCursor5(about.Label1));

    // The OK button is found by its object name; the same lookup is used in
    // okClosesWithoutTheHomePage.
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QCOMPARE(ok->geometry(), QRect(168, 290, 75, 25));
    QCOMPARE(ok->text(), QStringLiteral(" "));
    QVERIFY(hasCursor5(ok));
}

void TinfoTest::pressesBesideTheLinkAndTheButtonBeep()
{
    gui::Tinfo about(Italian);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QSignalSpy beeps(&about, &gui::MessageWindow::beeped);
    const QList<QWidget*> beeping{&about, about.Panel1, about.Panel2, about.ProgramIcon,
                                  about.prodotto, about.autore, about.Memo1->viewport()};
    for (QWidget* where : beeping) {
        const qsizetype before = beeps.size();
        // The window itself is pressed near its corner, because its centre (206, 164) lies inside
        // the memo at (10, 128, 395, 105) and would hit that child instead.
        QTest::mousePress(where, Qt::LeftButton, {}, where == &about ? QPoint(3, 3) : where->rect().center());
        QTest::mouseRelease(where, Qt::LeftButton, {}, where == &about ? QPoint(3, 3) : where->rect().center());
        // The message names the widget whose press did not beep exactly once.
        QVERIFY2(beeps.size() == before + 1, qPrintable(where->objectName()));
    }
    // A press on the link adds no beep, so the count stays at the seven widgets above, and without
    // a release the window stays open.
    QTest::mousePress(about.Label1, Qt::LeftButton);
    QCOMPARE(beeps.size(), beeping.size());
    QVERIFY(about.isVisible());
}

void TinfoTest::theLinkUnderlinesWhilePressedAndAsksForTheHomePage()
{
    gui::Tinfo about(French);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(!about.Label1->font().underline());
    QTest::mousePress(about.Label1, Qt::LeftButton);
    // Pressing the link adds the underline while keeping it bold.
    QVERIFY(about.Label1->font().underline() && about.Label1->font().bold());
    // A move over the window, the first panel or the memo takes the underline away.
    for (QWidget* where : {static_cast<QWidget*>(&about), static_cast<QWidget*>(about.Panel1), about.Memo1->viewport()}) {
        QTest::mousePress(about.Label1, Qt::LeftButton);
        // Releasing at (-5, -5), outside the label, is not a click, so the window stays open and
        // the link stays underlined until a move elsewhere.
        QTest::mouseRelease(about.Label1, Qt::LeftButton, {}, QPoint(-5, -5)); // released off the link: no click
        QVERIFY(about.isVisible());
        QVERIFY(about.Label1->font().underline());
        sendMove(where);
        QVERIFY2(!about.Label1->font().underline(), qPrintable(where->objectName()));
        QVERIFY(about.Label1->font().bold());
    }
    // The press-and-release-elsewhere cycles above must not count as a request for the home page.
    QVERIFY(!about.mailRequested());
    QSignalSpy finished(&about, &QDialog::finished);
    // A press and release inside the label finishes the dialog exactly once, as accepted, and
    // hides it.
    QTest::mouseClick(about.Label1, Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(about.mailRequested());
    QVERIFY(!about.isVisible());
}

void TinfoTest::okClosesWithoutTheHomePage()
{
    gui::Tinfo about(English);
    about.show();
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
    // Unlike the link, OK accepts without setting mailRequested.
    QVERIFY(!about.mailRequested());
}

QTEST_MAIN(TinfoTest)
#include "tinfo_test.moc"
