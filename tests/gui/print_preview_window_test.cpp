/*
 * Drives the print preview through a test shell. Opening the preview composes a page image into a
 * shared bitmap from the graphs' print copies, shows that page shrunk inside the window, and
 * places two note panels relative to the window size. The tests follow that composition on opening
 * and on resize, and check how an unconfirmed motion is refused and later recovered. They also
 * print to a PDF that the external pdfinfo and pdftoppm programs inspect, and check the
 * per-language caption, the fixed Italian notes and the help context.
 */
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "../core/support/motions.h"
#include "conclusions/conclusions.h"
#include "gui/printing/print_preview_window.h"
#include "printing/print_page.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

// Opens the preview, or raises it if it is already open; the cast returns null if the shell's tool
// window for that slot is not a PrintPreviewWindow.
gui::PrintPreviewWindow* openPreview(test::TestShell& shell)
{
    shell.openOrRaise(WindowPrintPreview);
    return qobject_cast<gui::PrintPreviewWindow*>(shell.toolWindow(WindowPrintPreview));
}

QWidget* child(QWidget* window, const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); }

// The thresholds are loose so that scaled or blended red pixels still count.
bool isRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

// A graph's print copy of w x h logical pixels, drawn at `ratio` as on a high-density screen.
QImage printCopy(int w, int h, qreal ratio, QColor colour)
{
    // The buffer holds w x h times ratio physical pixels, while the pixel ratio keeps its logical
    // size at w x h; for example, 100 x 50 at 2.0 is 200 x 100 pixels that the page should draw at
    // 100 x 50.
    QImage image(QSize(w, h) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(colour);
    return image;
}

} // namespace

class PrintPreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void composesThePageAndShowsItReduced();
    void resizingRecomposesAndMovesTheNotes();
    void unconfirmedMotionIsRefusedOncePerOpening();
    void printsTheInvertedPageOnOnePdfPage();
    void captionNotesAndHelp();
};

void PrintPreviewWindowTest::composesThePageAndShowsItReduced()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(20);
    // Only bitmap slot 9 receives a graph copy; the black check on the velocity place below relies
    // on slot 10 staying empty.
    shell.sharedBitmap(9) = printCopy(100, 50, 2.0, Qt::red); // image 10 never drawn
    gui::PrintPreviewWindow* window = openPreview(shell);
    QVERIFY(window != nullptr);
    QCOMPARE(window->size(), QSize(523, 367));
    const QImage shown = window->grab().toImage();

    const QImage& page = shell.sharedBitmap(printing::kPageImage);
    // The page is twice the window's width and four times its height: 523 x 367 gives 1046 x 1468.
    QCOMPARE(page.size(), QSize(1046, 1468));
    // The position graph's copy at ((9W) div 10, H div 8), at its size in the window.
    const int x = 470;
    // 470 is 9 x 523 / 10 and 45 is 367 / 8 in integer division, so the copy is placed by window
    // coordinates even on the larger page.
    const int y = 45;
    QVERIFY(isRed(page.pixelColor(x, y)));
    // Red up to (x+99, y+49) and black just past it show the copy drawn at its 100 x 50 logical
    // size rather than its 200 x 100 pixels.
    QVERIFY(isRed(page.pixelColor(x + 99, y + 49)));
    QCOMPARE(page.pixelColor(x + 100, y + 10), QColor(Qt::black));
    QCOMPARE(page.pixelColor(x + 10, y + 50), QColor(Qt::black));
    // The velocity graph's place stays black.
    QCOMPARE(page.pixelColor(x + 50, 9 * 367 / 8 + 20), QColor(Qt::black));

    // Reduced into (5, 30)-(262, 367): the red block lands near (132, 46); right of the page the window stays silver.
    QVERIFY(isRed(shown.pixelColor(132, 46)));
    // The (132, 46) point above follows from a 257 x 337 target: the scale is about 0.246 across
    // and 0.230 down, so the block's 470..569 by 45..94 maps to about 120..145 by 40..52.
    QCOMPARE(shown.pixelColor(4, 200), QColor(192, 192, 192));
    QCOMPARE(shown.pixelColor(290, 200), QColor(192, 192, 192));

    auto* panel3 = child(window, "panel3");
    auto* panel1 = child(window, "Panel1");
    QVERIFY(panel3->isVisible() && panel1->isVisible());
    // panel3 is centred on x = 392, three quarters of 523, at a third of the height, 122.
    QCOMPARE(panel3->geometry(), QRect(392 - 185 / 2, 367 / 3, 185, 41));
    // 241 x 49, wider only as far as its longer note needs.
    QCOMPARE(panel1->geometry(), QRect(392 - panel1->width() / 2, 3 * 367 / 4, panel1->width(), 49));
    // Panel1 sits at three quarters of the height, 275, centred on the same x, and is at least 241
    // wide so Label1 is not cut off.
    QVERIFY(panel1->width() >= 241);
    auto* label1 = window->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label1->width() >= label1->sizeHint().width());
    QVERIFY(child(window, "stampa")->isEnabled());
    // A confirmed motion opens without any message.
    QVERIFY(shell.messages.empty());
}

void PrintPreviewWindowTest::resizingRecomposesAndMovesTheNotes()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(4);
    gui::PrintPreviewWindow* window = openPreview(shell);
    window->grab();
    // At once, with no repaint: a repaint only copies the page.
    window->resize(600, 400);
    // 600 x 400 gives a 1200 x 1600 page, and the notes move to 450 = 3 x 600 / 4 less half their
    // width (92 for 185), at y = 400 / 3 = 133 and 3 x 400 / 4 = 300.
    QCOMPARE(shell.sharedBitmap(printing::kPageImage).size(), QSize(1200, 1600));
    QCOMPARE(child(window, "panel3")->pos(), QPoint(450 - 92, 133));
    QCOMPARE(child(window, "Panel1")->pos(), QPoint(450 - child(window, "Panel1")->width() / 2, 300));
    QVERIFY(child(window, "panel3")->isVisible());
}

void PrintPreviewWindowTest::unconfirmedMotionIsRefusedOncePerOpening()
{
    test::TestShell shell;
    shell.lab().language = French;
    // A QPointer lets the test see the window being deleted after the refused print, instead of
    // holding a dangling pointer.
    QPointer<gui::PrintPreviewWindow> window = openPreview(shell);
    // With the shell's starting motion the preview refuses, and repeated grabs plus event
    // processing must still raise just one message for this opening.
    for (int i = 0; i < 3; ++i) {
        window->grab();
        QCoreApplication::processEvents();
    }
    QCOMPARE(shell.messages.size(), std::size_t{1});
    // The message is the Italian design text even though the language is French, and its second
    // line is empty.
    QCOMPARE(shell.messages[0].first, std::string("dati non validi o non confermati"));
    QCOMPARE(shell.messages[0].second, std::string());
    QVERIFY(!child(window, "stampa")->isEnabled());
    QVERIFY(!child(window, "aiuto")->isEnabled());
    QVERIFY(!child(window, "panel3")->isVisible());
    // While the motion is refused nothing is composed, so the page bitmap stays null.
    QVERIFY(shell.sharedBitmap(printing::kPageImage).isNull());

    // A motion confirmed meanwhile arrives: the page is shown and the buttons come back.
    shell.lab().motion = test::squaresMotion(6);
    // motionArrived recomposes from the shell's current motion and enables printing again.
    window->motionArrived();
    QVERIFY(child(window, "stampa")->isEnabled());
    QCOMPARE(shell.sharedBitmap(printing::kPageImage).size(), QSize(1046, 1468));

    // Unconfirmed at print time: the message window with its design texts, then the preview closes.
    shell.lab().motion.dataConfirmed = false;
    window->printWindow();
    QCOMPARE(shell.messages.size(), std::size_t{2});
    QCOMPARE(shell.messages[1].first, std::string("dati non validi o non confermati"));
    // The window is deleted later, so QTRY_VERIFY runs the event loop until the pointer clears; by
    // then the shell marks the preview slot as available again.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(int(shell.lab().windowAvailable[WindowPrintPreview]), 1);
}

void PrintPreviewWindowTest::printsTheInvertedPageOnOnePdfPage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    test::TestShell shell;
    shell.printer().setOutputFileName(pdf);
    shell.lab().motion = test::squaresMotion(8);
    conclusions::evaluateConclusions(shell.lab().motion, Italian, [](const auto&) { return false; });
    // 16 is the largest size in the list and is the factor 16 in the expected print size below.
    shell.lab().printSize = 16;
    gui::PrintPreviewWindow* window = openPreview(shell);
    window->grab();
    window->printWindow();
    QVERIFY(shell.messages.empty());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Embedded without loss: no JPEG blur around the letters.
    QVERIFY(!written.readAll().contains("/DCTDecode"));

    QProcess info;
    // pdfinfo and pdftoppm must be runnable; if either fails to start, waitForFinished returns
    // false and the test fails at that check.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    // Exactly one page is expected, so the whole preview has to fit on a single sheet.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

    // At 100 dots per inch the print of 0.51 x 16 x 523 by 1.3 x 16 x 367 printer pixels (1200 dpi)
    // is about 356 x 636: black marks on white paper inside it, nothing beyond.
    QProcess render;
    // Dividing by 12 converts 1200 dpi to 100 dpi: 0.51 x 16 x 523 = 4267.7 becomes about 356, and
    // 1.3 x 16 x 367 = 7633.6 becomes about 636.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  pdf, dir.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(30000));
    const QImage paper(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!paper.isNull());
    QRect marks;
    int dark = 0;
    // Grows the bounding box around every pixel darker than grey level 100 and counts those
    // pixels.
    for (int y = 0; y < paper.height(); ++y) {
        for (int x = 0; x < paper.width(); ++x) {
            if (qGray(paper.pixel(x, y)) < 100) {
                marks |= QRect(x, y, 1, 1);
                ++dark;
            }
        }
    }
    QVERIFY(!marks.isEmpty());
    // Inverted: the black page is white paper, only the text is dark.
    QVERIFY2(dark * 10 < marks.width() * marks.height(), qPrintable(QString::number(dark)));
    QVERIFY2(marks.width() <= 356 && marks.height() <= 636,
             qPrintable(QStringLiteral("%1 x %2").arg(marks.width()).arg(marks.height())));
    // The lower bounds make sure the print was not shrunk to a fragment or reduced to a few stray
    // marks.
    QVERIFY2(marks.width() > 150 && marks.height() > 400,
             qPrintable(QStringLiteral("%1 x %2").arg(marks.width()).arg(marks.height())));
}

void PrintPreviewWindowTest::captionNotesAndHelp()
{
    const QStringList captions{"Stampa delle tabelle, dei grafici e delle conclusioni",
                               "Print of tables, of graphs and of conclusions",
                               "Impression des tables, des diagrammes et des conclusions"};
    // Each language gets a fresh shell. The caption list is indexed by the numeric language value,
    // while the panel notes and tooltips stay Italian in every language.
    for (int language = 0; language < 3; ++language) {
        test::TestShell shell;
        shell.lab().language = static_cast<std::uint8_t>(language);
        shell.lab().motion = test::squaresMotion(5);
        gui::PrintPreviewWindow* window = openPreview(shell);
        QCOMPARE(window->windowTitle(), captions[language]);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("panel3"))->text(), QStringLiteral("Anteprima di stampa"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Impostare la stampante in bianco e nero"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("per ridurre i tempi di stampa"));
        QCOMPARE(child(window, "stampa")->toolTip(), QStringLiteral("stampa grafico"));
        QCOMPARE(child(window, "aiuto")->toolTip(), QStringLiteral("aiuto"));
        QVERIFY(child(window, "barrasotto") != nullptr);
        window->findChild<QToolButton*>(QStringLiteral("aiuto"))->click();
        // One click on the help button reports context 103 to the shell exactly once.
        QCOMPARE(shell.helpContexts, std::vector<int>{103});
    }
}

QTEST_MAIN(PrintPreviewWindowTest)
#include "print_preview_window_test.moc"
