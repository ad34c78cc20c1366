/*
 * Qt Test suite for the about window: each slot builds a gui::AboutWindow in one language and
 * checks its texts, fixed geometry, colours and cursors, or drives it with synthetic presses,
 * moves and clicks. The data slot feeds three language rows to textsOfTheLanguage, while the other
 * slots stand alone and build their own window. The helpers compute the left edge a centred label
 * should have, compare a widget's cursor with the hand cursor's image, and deliver a buttonless
 * mouse move. Panels and labels are reached as members of the window, and the OK button by its
 * object name "BitBtn1".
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

#include "gui/shell/pictures.h"
#include "gui/help/about_window.h"
#include "texts/about_texts.h"

using namespace quivela;

namespace {

// Left edge that centres `label` in its panel, truncating.
int centredLeft(const QLabel* label) { return (label->parentWidget()->width() - label->width()) / 2; }

// True only when the cursor is a bitmap cursor whose hot spot and image both equal those of
// gui::handCursor(). Comparing the shape alone would accept any bitmap cursor, so the pixmaps are
// compared as images.
bool hasCursor5(const QWidget* widget)
{
    const QCursor expected = gui::handCursor();
    return widget->cursor().shape() == Qt::BitmapCursor && widget->cursor().hotSpot() == expected.hotSpot() &&
           widget->cursor().pixmap().toImage() == expected.pixmap().toImage();
}

// Delivers a mouse move with no button held to the widget's centre; sendEvent handles it
// synchronously, so the check that follows already sees its effect.
void sendMove(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void textsOfTheLanguage_data();
    void textsOfTheLanguage();
    void layoutOfTheWindow();
    void pressesBesideTheLinkAndTheButtonBeep();
    void theLinkUnderlinesWhilePressedAndAsksForTheHomePage();
    void okClosesWithoutTheHomePage();
};

// Three rows, one per language, each with the texts expected in the window's labels and the first
// line of its memo.
void AboutWindowTest::textsOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("visit");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("heading");
    QTest::newRow("it") << int(Italian) << "Visitate il sito :" << "Quivela in rete" << "il laboratorio del moto rettilineo"
                        << "QUIVELA - il laboratorio del moto rettilineo";
    QTest::newRow("en") << int(English) << "Visit the site:" << "Quivela on the web" << "the rectilinear motion laboratory"
                        << "QUIVELA - the rectilinear motion laboratory";
    QTest::newRow("fr") << int(French) << "Visitez le site:" << "Quivela sur le web"
                        << "le laboratoire du mouvement rectiligne" << "QUIVELA - le laboratoire du mouvement rectiligne";
}

void AboutWindowTest::textsOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, visit);
    QFETCH(QString, site);
    QFETCH(QString, subtitle);
    QFETCH(QString, heading);
    // The language column holds an int because the data table needs a registered type; it is
    // narrowed back to the window's byte-sized language code here.
    gui::AboutWindow about(static_cast<std::uint8_t>(language));
    QCOMPARE(about.productLabel->text(), QStringLiteral("QUIVELA"));
    QVERIFY(!about.authorLabel->text().isEmpty());
    QCOMPARE(about.visitLabel->text(), visit);
    QCOMPARE(about.siteLink->text(), site);
    QCOMPARE(about.siteSubtitle->text(), subtitle);
    // The memo holds the 83 lines of the language's column, and only them.
    const QTextDocument* memo = about.aboutText->document();
    QCOMPARE(memo->blockCount(), 83);
    QCOMPARE(memo->firstBlock().text(), heading);
    // Walks the languages as consecutive integers from Italian to French; for each language other
    // than the one shown, its first about line must not appear anywhere in the memo.
    for (int other = Italian; other <= French; ++other) {
        if (other != language) {
            QVERIFY(!about.aboutText->toPlainText().contains(QString::fromUtf8(texts::aboutLine(0, other).data())));
        }
    }
    QVERIFY(about.aboutText->isReadOnly());
    // The texts are centred in their panels.
    for (QLabel* label : {about.productLabel, about.authorLabel, about.siteLink, about.siteSubtitle}) {
        // With a panel 395 wide and a label 100 wide, the expected left edge is (395 - 100) / 2 =
        // 147, the half pixel dropped.
        QCOMPARE(label->x(), centredLeft(label));
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    }
    // The visit label is the one text placed at a fixed spot rather than centred.
    QCOMPARE(about.visitLabel->pos(), QPoint(10, 3));
}

void AboutWindowTest::layoutOfTheWindow()
{
    gui::AboutWindow about(English);
    about.show();
    QCOMPARE(about.size(), QSize(413, 329));
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(128, 128, 0));
    const QRect screen = about.screen()->geometry();
    // The window is centred on its screen with integer division, like the labels; on a 1920 by
    // 1080 screen it sits at (753, 375).
    QCOMPARE(about.pos(), QPoint(screen.left() + (screen.width() - 413) / 2, screen.top() + (screen.height() - 329) / 2));

    QCOMPARE(about.titlePanel->geometry(), QRect(10, 8, 395, 121));
    QCOMPARE(about.titlePanel->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(about.iconLabel->geometry(), QRect(8, 8, 32, 32));
    QVERIFY(!about.iconLabel->pixmap().isNull());
    QVERIFY(about.productLabel->font().bold());
    QCOMPARE(about.productLabel->font().pointSize(), 10);
    QCOMPARE(about.decorativeButton->parentWidget(), about.titlePanel);
    QCOMPARE(about.decorativeButton->geometry(), QRect(366, 100, 23, 22));
    QVERIFY(!about.decorativeButton->isEnabled());
    QCOMPARE(about.aboutText->geometry(), QRect(10, 128, 395, 105));
    QCOMPARE(about.aboutText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(about.sitePanel->geometry(), QRect(10, 232, 395, 41));

    QVERIFY(about.siteLink->font().bold());
    QCOMPARE(about.siteLink->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(!about.visitLabel->font().bold());
    QCOMPARE(about.visitLabel->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The site link and the OK button must both show the hand cursor.
    QVERIFY(hasCursor5(about.siteLink));

    auto* ok = about.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QCOMPARE(ok->geometry(), QRect(168, 290, 75, 25));
    QCOMPARE(ok->text(), QStringLiteral(" "));
    QVERIFY(hasCursor5(ok));
}

void AboutWindowTest::pressesBesideTheLinkAndTheButtonBeep()
{
    gui::AboutWindow about(Italian);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QSignalSpy beeps(&about, &gui::MessageWindow::beeped);
    // The window itself is pressed at (3, 3), which lies outside the title panel starting at x =
    // 10, so the press reaches the window and not a child.
    const QList<QWidget*> beeping{&about, about.titlePanel, about.sitePanel, about.iconLabel,
                                  about.productLabel, about.authorLabel, about.aboutText->viewport()};
    for (QWidget* where : beeping) {
        const qsizetype before = beeps.size();
        QTest::mousePress(where, Qt::LeftButton, {}, where == &about ? QPoint(3, 3) : where->rect().center());
        QTest::mouseRelease(where, Qt::LeftButton, {}, where == &about ? QPoint(3, 3) : where->rect().center());
        QVERIFY2(beeps.size() == before + 1, qPrintable(where->objectName()));
    }
    // A press on the link must not beep: the count stays at one beep per widget in the list.
    QTest::mousePress(about.siteLink, Qt::LeftButton);
    QCOMPARE(beeps.size(), beeping.size());
    QVERIFY(about.isVisible());
}

void AboutWindowTest::theLinkUnderlinesWhilePressedAndAsksForTheHomePage()
{
    gui::AboutWindow about(French);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(!about.siteLink->font().underline());
    QTest::mousePress(about.siteLink, Qt::LeftButton);
    QVERIFY(about.siteLink->font().underline() && about.siteLink->font().bold());
    // A move over the window, the first panel or the memo takes the underline away.
    for (QWidget* where : {static_cast<QWidget*>(&about), static_cast<QWidget*>(about.titlePanel), about.aboutText->viewport()}) {
        QTest::mousePress(about.siteLink, Qt::LeftButton);
        // Each round presses the link again so it is underlined before the move that should clear
        // it.
        QTest::mouseRelease(about.siteLink, Qt::LeftButton, {}, QPoint(-5, -5)); // released off the link: no click
        QVERIFY(about.isVisible());
        QVERIFY(about.siteLink->font().underline());
        sendMove(where);
        QVERIFY2(!about.siteLink->font().underline(), qPrintable(where->objectName()));
        QVERIFY(about.siteLink->font().bold());
    }
    // Neither the presses nor the releases off the link ask for the home page; only the full click
    // that follows does, closing the window as accepted.
    QVERIFY(!about.mailRequested());
    QSignalSpy finished(&about, &QDialog::finished);
    QTest::mouseClick(about.siteLink, Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(about.mailRequested());
    QVERIFY(!about.isVisible());
}

void AboutWindowTest::okClosesWithoutTheHomePage()
{
    gui::AboutWindow about(English);
    about.show();
    // OK closes the window as accepted too, but without asking for the home page.
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
    QVERIFY(!about.mailRequested());
}

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
