// The desktop's ways of taking the page and the graphs out to hand out: the
// preview's "Export PDF…", a graph window's "Export…" and Ctrl+C.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "../core/support/motions.h"
#include "conclusions/conclusions.h"
#include "gui/graphs/graph_window.h"
#include "gui/printing/print_preview_window.h"
#include "support/test_shell.h"
#include "texts/handout_texts.h"
#include "texts/tables_texts.h"

using namespace quivela;

namespace {

// Exported and copied graphs must be pure black marks on a pure white ground, so pixels are
// compared with these exact values.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// A confirmed motion with its conclusions, as the print preview wants it.
void giveMotion(test::TestShell& shell, int language)
{
    // The language is set before the conclusions are evaluated, since evaluateConclusions receives
    // it and the preview prints their lines.
    shell.lab().language = static_cast<std::uint8_t>(language);
    shell.lab().motion = test::squaresMotion(8);
    // The predicate answers false for every argument it is given.
    conclusions::evaluateConclusions(shell.lab().motion, language, [](const auto&) { return false; });
}

gui::GraphWindow* openGraph(test::TestShell& shell)
{
    shell.openOrRaise(WindowPositionGraph);
    auto* window = qobject_cast<gui::GraphWindow*>(shell.toolWindow(WindowPositionGraph));
    if (window != nullptr) {
        // grab renders the window offscreen, so the graph is drawn before any check reads pixels
        // or exports it.
        window->grab(); // drawn as it is shown
    }
    // Null when the shell's tool window is not a GraphWindow; every caller checks it with QVERIFY.
    return window;
}

gui::PrintPreviewWindow* openPreview(test::TestShell& shell)
{
    shell.openOrRaise(WindowPrintPreview);
    return qobject_cast<gui::PrintPreviewWindow*>(shell.toolWindow(WindowPrintPreview));
}

// What a poppler tool prints about `file`.
QString poppler(const QString& tool, const QString& file)
{
    QProcess process;
    QStringList arguments{file};
    // pdftotext writes to standard output when "-" is given as its output file, and pdfimages
    // prints its table only with -list before the file.
    if (tool == QLatin1String("pdftotext")) {
        arguments << QStringLiteral("-");
    } else if (tool == QLatin1String("pdfimages")) {
        arguments.prepend(QStringLiteral("-list"));
    }
    process.start(tool, arguments);
    // A tool that is missing, runs longer than 30 seconds or exits with an error yields an empty
    // string, so every contains check fails and imageCount gives -2.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Images a PDF holds: pdfimages lists one a line under two header lines.
int imageCount(const QString& pdf) { return static_cast<int>(poppler(QStringLiteral("pdfimages"), pdf).count(QLatin1Char('\n'))) - 2; }

// The vertical axis of the position graph, 20 pixels below its top, at `scale` pixels a pixel.
QPoint onTheAxis(const Lab& lab, int scale = 1)
{
    const GraphState& g = lab.graphs[GraphPosition];
    // Both coordinates are scaled, so onTheAxis(lab, 2) finds the same axis point in the
    // double-size clipboard image.
    return QPoint(g.originX, g.topMargin + 20) * scale;
}

} // namespace

class HandoutTest : public QObject {
    Q_OBJECT
private slots:
    // The Italian locale is the default: under it the preview's PDF uses A4, and only the letter
    // check switches to United States settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void graphExportsAsPngSvgAndPdfBlackOnWhite();
    void exportIsWhatTheWindowShows();
    void ctrlCCopiesTheGraphBlackOnWhite();
    void previewExportsThePageAsOneVectorSheet();
    void failuresAreReportedAndNothingIsWritten();
};

void HandoutTest::textsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Italian") << static_cast<int>(Italian);
    QTest::newRow("English") << static_cast<int>(English);
    QTest::newRow("French") << static_cast<int>(French);
}

void HandoutTest::textsFollowTheLanguage()
{
    QFETCH(int, language);
    test::TestShell shell;
    giveMotion(shell, language);
    // Each expected caption is this language's entry of the same TriText the window uses, decoded
    // from UTF-8.
    const auto shown = [language](const TriText& text) { return QString::fromUtf8(pick(text, language)); };

    gui::GraphWindow* graph = openGraph(shell);
    QVERIFY(graph != nullptr);
    auto* exportButton = graph->findChild<QToolButton*>(QStringLiteral("exportButton"));
    // The button must be found and also visible, not merely created.
    QVERIFY(exportButton != nullptr && exportButton->isVisible());
    QCOMPARE(exportButton->text(), shown(texts::kExportGraphCommand));
    QCOMPARE(exportButton->toolTip(), shown(texts::kExportGraphHint));
    // The right button's menu: export, and copy with its key.
    QCOMPARE(graph->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> actions = graph->actions();
    // Exactly two actions: any extra entry in the right-button menu fails here.
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), shown(texts::kExportGraphCommand));
    QCOMPARE(actions[1]->text(), shown(texts::kCopyGraphCommand));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(QKeySequence::Copy));

    gui::PrintPreviewWindow* preview = openPreview(shell);
    QVERIFY(preview != nullptr);
    preview->grab();
    auto* exportPdf = preview->findChild<QToolButton*>(QStringLiteral("exportPdfButton"));
    QVERIFY(exportPdf != nullptr && exportPdf->isVisible() && exportPdf->isEnabled());
    QCOMPARE(exportPdf->text(), shown(texts::kExportPdfCommand));
    QCOMPARE(exportPdf->toolTip(), shown(texts::kExportPdfHint));
}

void HandoutTest::graphExportsAsPngSvgAndPdfBlackOnWhite()
{
    QTemporaryDir dir;
    test::TestShell shell;
    giveMotion(shell, English);
    gui::GraphWindow* window = openGraph(shell);
    QVERIFY(window != nullptr);
    const GraphState& g = shell.lab().graphs[GraphPosition];

    const QString png = dir.filePath(QStringLiteral("s-t.png"));
    QVERIFY(window->exportGraph(png));
    const QImage picture(png);
    // The PNG has one pixel per window pixel and so the window's size, unlike the clipboard copy
    // at twice the size.
    QCOMPARE(picture.size(), window->size());
    QCOMPARE(picture.pixel(2, 2), kWhite);
    // The axis point must be black, which proves the graph itself is in the export and not only
    // the background.
    QCOMPARE(picture.pixel(onTheAxis(shell.lab())), kBlack);

    // The SVG: valid XML, the vertical axis a line at the graph's own coordinates, the labels as text.
    const QString svg = dir.filePath(QStringLiteral("s-t.svg"));
    QVERIFY(window->exportGraph(svg));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    // With originX 40, topMargin 10 and axisOffset 300, for example, the expected points attribute
    // is "40,10 40,310".
    const QString axis = QStringLiteral("%1,%2 %1,%3").arg(g.originX).arg(g.topMargin).arg(g.topMargin + g.axisOffset);
    bool axisFound = false;
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("polyline")) {
            // simplified collapses runs of whitespace, so the points compare equal however the
            // writer spaces them; one matching polyline is enough.
            axisFound = axisFound || xml.attributes().value(QLatin1String("points")).toString().simplified() == axis;
        } else if (xml.name() == QLatin1String("text")) {
            // IncludeChildElements keeps the text of labels split into child elements.
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        }
    }
    // hasError after the loop catches malformed XML, which would otherwise only end the loop
    // early.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(axisFound, qPrintable(axis));
    QVERIFY(texts.contains(QStringLiteral("t(s)")));

    const QString pdf = dir.filePath(QStringLiteral("s-t.pdf"));
    QVERIFY(window->exportGraph(pdf));
    // The newline after 1 keeps a page count such as 12 from matching.
    QVERIFY(poppler(QStringLiteral("pdfinfo"), pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    QVERIFY(poppler(QStringLiteral("pdftotext"), pdf).contains(QStringLiteral("t(s)")));
    // No raster images: the graph is written as vectors and text.
    QCOMPARE(imageCount(pdf), 0);
    // A successful export adds no message for the user.
    QVERIFY(shell.messages.empty());
}

void HandoutTest::exportIsWhatTheWindowShows()
{
    QTemporaryDir dir;
    test::TestShell shell;
    giveMotion(shell, English);
    gui::GraphWindow* window = openGraph(shell);
    QVERIFY(window != nullptr);
    window->storeGraph();
    // Converted to RGB32 so its pixels compare with the PNG read back, whatever format the shared
    // bitmap has.
    const QImage stored = shell.sharedBitmap(graphs::storedImage(GraphPosition)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!stored.isNull());
    // A second motion, steeper: the current graph differs from the stored one.
    Lab& lab = shell.lab();
    lab.motion = test::squaresMotion(12);
    // The rescale flag makes the window redraw the position graph for the new motion, so the
    // current graph and the stored one differ.
    lab.motion.rescalePositionGraph = true;
    window->motionArrived();
    window->grab();

    // The stored graph on show exports as it is, black on white.
    window->swapWithStored();
    const QString swapped = dir.filePath(QStringLiteral("stored.png"));
    QVERIFY(window->exportGraph(swapped));
    QImage invertedStored = stored;
    invertedStored.invertPixels();
    // The export equals the stored bitmap inverted: the bitmap holds the colours reversed, and the
    // export turns them back to black on white.
    QCOMPARE(QImage(swapped).convertToFormat(QImage::Format_RGB32), invertedStored);

    // Laid over each other: whatever either picture marks is marked.
    window->overlayStored();
    const QString overlaid = dir.filePath(QStringLiteral("both.png"));
    QVERIFY(window->exportGraph(overlaid));
    const QImage both(overlaid);
    const QImage current = shell.sharedBitmap(graphs::workingImage(GraphPosition)).convertToFormat(QImage::Format_RGB32);
    int marks = 0;
    // Every other pixel in both directions is sampled, a quarter of the picture.
    for (int y = 0; y < both.height(); y += 2) {
        for (int x = 0; x < both.width(); x += 2) {
            // In the stored and working bitmaps a mark is any pixel that is not black, because
            // they hold inverted colours.
            if (stored.pixel(x, y) != kBlack || current.pixel(x, y) != kBlack) {
                ++marks;
                QVERIFY2(both.pixel(x, y) != kWhite, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }
    // Guards against a loop that checked nothing, as when both bitmaps were all black.
    QVERIFY(marks > 100);
}

void HandoutTest::ctrlCCopiesTheGraphBlackOnWhite()
{
    test::TestShell shell;
    giveMotion(shell, French);
    gui::GraphWindow* window = openGraph(shell);
    QVERIFY(window != nullptr);
    // Cleared first so that an image left from an earlier run cannot pass the checks.
    QGuiApplication::clipboard()->clear();
    window->activateWindow();
    window->setFocus();
    // The shortcut reaches the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);

    // Twice the window's pixels at 192 dpi: the same size on paper, sharper.
    const QImage copied = QGuiApplication::clipboard()->image();
    // A 400×300 window, for example, must copy as an 800×600 image.
    QCOMPARE(copied.size(), window->size() * 2);
    QCOMPARE(copied.pixel(3, 3), kWhite);
    QCOMPARE(copied.pixel(onTheAxis(shell.lab(), 2)), kBlack);
}

void HandoutTest::previewExportsThePageAsOneVectorSheet()
{
    QTemporaryDir dir;
    test::TestShell shell;
    giveMotion(shell, English);
    QVERIFY(openGraph(shell) != nullptr); // the position graph's print copy, drawn as a Scene
    gui::PrintPreviewWindow* preview = openPreview(shell);
    QVERIFY(preview != nullptr);
    preview->grab();

    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QVERIFY(preview->exportPdf(pdf));
    QVERIFY(shell.messages.empty());
    const QString info = poppler(QStringLiteral("pdfinfo"), pdf);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // In pdffonts' table the columns after the encoding are embedded, subset and Unicode; at least
    // one font must be embedded and have a Unicode map, subset or not.
    QVERIFY(poppler(QStringLiteral("pdffonts"), pdf).contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes "))));
    const QString text = poppler(QStringLiteral("pdftotext"), pdf);
    const MotionRecord& m = shell.lab().motion;
    // The sheet must carry the table as text, shown by one cell of the position column, and the
    // first conclusion line.
    QVERIFY2(text.contains(QString::fromStdString(m.text(MotionColumn::position, 2))), qPrintable(text));
    QVERIFY2(text.contains(QString::fromStdString(m.conclusionLines[0])), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("t(s)"))); // the graph drawn from its Scene
    QCOMPARE(imageCount(pdf), 0);

    // With United States settings the sheet is letter.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(preview->exportPdf(pdf));
    // Restored at once so the Italian default from initTestCase holds for the checks that follow.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), pdf).contains(QStringLiteral("(letter)")));
}

void HandoutTest::failuresAreReportedAndNothingIsWritten()
{
    QTemporaryDir dir;
    test::TestShell shell;
    giveMotion(shell, Italian);
    gui::GraphWindow* window = openGraph(shell);
    QVERIFY(window != nullptr);
    // The folder "absent" was never created, so the export must fail.
    QVERIFY(!window->exportGraph(dir.filePath(QStringLiteral("absent/s.svg"))));
    QCOMPARE(shell.messages.size(), std::size_t{1});
    // The message names only the file, not its folder.
    QCOMPARE(shell.messages[0].first, textWith(texts::kCannotSaveFile, Italian, "s.svg"));
    QCOMPARE(shell.messages[0].second, std::string("la cartella non esiste"));

    gui::PrintPreviewWindow* preview = openPreview(shell);
    QVERIFY(preview != nullptr);
    preview->grab();
    // Clearing the confirmation after the preview opened makes the next export refuse.
    shell.lab().motion.dataConfirmed = false;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QVERIFY(!preview->exportPdf(pdf));
    // A refused export leaves no file behind.
    QVERIFY(!QFile::exists(pdf));
    // The refusal adds exactly one more message.
    QCOMPARE(shell.messages.size(), std::size_t{2});
}

QTEST_MAIN(HandoutTest)
#include "handout_test.moc"
