/*
 * Tests the tables window. They check that it shows a confirmed motion in three grids in each
 * language, refuses an unconfirmed one with a message and then closes, and refreshes on demand,
 * both at once and through a deferred request. They also check how the row count depends on the
 * motion's source, how the grids are centred on resize, how the tabs are drawn, and what printing
 * writes. Printed text is checked through pdftotext when it is installed; otherwise those tests
 * are skipped after checking the PDF's size.
 */
#include <QHeaderView>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "../core/support/motions.h"
#include "gui/tables/tables_window.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

gui::TablesWindow* openTables(test::TestShell& shell)
{
    shell.openOrRaise(WindowTables);
    return qobject_cast<gui::TablesWindow*>(shell.toolWindow(WindowTables));
}

QTableWidget* grid(QWidget* window, int number)
{
    return window->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(number));
}

// A squares motion of n rows gives n, n − 1 and n − 2 rows in the three grids.
QList<int> dataRows(QWidget* window)
{
    return {grid(window, 1)->rowCount(), grid(window, 2)->rowCount(), grid(window, 3)->rowCount()};
}

QString header(QWidget* window, int number, int column)
{
    return grid(window, number)->horizontalHeaderItem(column)->text();
}

// The text of a PDF, or a null string when pdftotext is not there.
QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        return {};
    }
    QProcess process;
    // The "-" output name makes pdftotext write to standard output, which is read once it
    // finishes.
    process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TablesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheThreeTablesInEveryLanguage();
    void refusesAnUnconfirmedMotionAndCloses();
    void agdatiAndTheOneShotRefreshShowNewData();
    void takesTheRowCountFromTheSource();
    void centresTheGridsOnResize();
    void tabsAreFlatButtons();
    void printsTheVelocityPageAsTextLines();
    void printsEveryRowOfAHundredRowMotion();
    void guidaOpensItsHelpTopic();
};

void TablesWindowTest::showsTheThreeTablesInEveryLanguage()
{
    struct Expected {
        int language;
        QString caption;
        QStringList tabs;
    };
    // The tab captions are compared exactly, including the Italian trailing "|".
    const Expected cases[] = {
        {Italian, QStringLiteral("Tabelle"), {"Tabella s - t|", "Tabella v - t|", "Tabella a - t|"}},
        {English, QStringLiteral("Tables"), {"s - t table", "v - t table", "a - t table"}},
        {French, QStringLiteral("Tables"), {"Table e - t", "Table v - t", "Table a - t"}},
    };
    for (const Expected& c : cases) {
        test::TestShell shell;
        shell.lab().language = static_cast<std::uint8_t>(c.language);
        shell.lab().motion = test::squaresMotion(8);
        gui::TablesWindow* window = openTables(shell);
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), c.caption);
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(pages != nullptr);
        QCOMPARE(pages->currentIndex(), 0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages->tabText(i), c.tabs[i]);
        }
        QCOMPARE(dataRows(window), (QList<int>{8, 7, 6}));
        // The headers are expected in Italian whatever the language.
        QCOMPARE(header(window, 1, 0), QStringLiteral("Spazio (cm)"));
        QCOMPARE(header(window, 2, 0), QStringLiteral("Velocità (cm/s)"));
        QCOMPARE(header(window, 3, 0), QStringLiteral("Acceler (cm/s²)"));
        QCOMPARE(header(window, 3, 2), QStringLiteral("Tempo (s)"));
        // Row index 2 is t = 2, where s = 4.00, with the motion's ± 0.50.
        QCOMPARE(grid(window, 1)->item(2, 0)->text(), QStringLiteral("4.00 ± 0.50"));
        // Row index 6 of the velocity grid has its time at the midpoint, 6.50.
        QCOMPARE(grid(window, 2)->item(6, 2)->text(), QStringLiteral("6.50"));
        QCOMPARE(grid(window, 2)->columnWidth(1), 20);
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("stampa"))->toolTip(), QStringLiteral("stampa grafico"));
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("agdati"))->toolTip(), QStringLiteral("aggiorna dati"));
        QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("guida"))->toolTip(), QStringLiteral("aiuto"));
        QVERIFY(shell.messages.empty());
    }
}

void TablesWindowTest::refusesAnUnconfirmedMotionAndCloses()
{
    const char* const refusals[] = {"dati non validi o non confermati", "invalid or not confirmed data",
                                    "données non valides ou non confirmées"};
    for (int language : {Italian, English, French}) {
        test::TestShell shell;
        shell.lab().language = static_cast<std::uint8_t>(language);
        QPointer<gui::TablesWindow> window = openTables(shell);
        QCOMPARE(shell.messages.size(), std::size_t{1});
        // The array is indexed by the language constant, so its order must follow the values of
        // Italian, English and French.
        QCOMPARE(shell.messages[0].first, std::string(refusals[language]));
        QCOMPARE(shell.messages[0].second, std::string());
        // A refused window sets its flag back to 1, and QTRY waits for it to close through the
        // event loop.
        QCOMPARE(int(shell.lab().windowAvailable[WindowTables]), 1);
        QTRY_VERIFY(window.isNull());
    }
}

void TablesWindowTest::agdatiAndTheOneShotRefreshShowNewData()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(8);
    QPointer<gui::TablesWindow> window = openTables(shell);
    QVERIFY(window);

    // The second argument gives the error, which shows as ± 0.25.
    shell.lab().motion = test::squaresMotion(5, 0.25F);
    window->findChild<QToolButton*>(QStringLiteral("agdati"))->click();
    QCOMPARE(dataRows(window), (QList<int>{5, 4, 3}));
    QCOMPARE(grid(window, 1)->item(4, 0)->text(), QStringLiteral("16.00 ± 0.25"));

    shell.lab().motion = test::squaresMotion(12);
    window->requestRefresh();
    // requestRefresh() is deferred, so the old counts stay until events run.
    QCOMPARE(dataRows(window), (QList<int>{5, 4, 3})); // not before the event loop runs
    QTRY_COMPARE(dataRows(window), (QList<int>{12, 11, 10}));

    // An unconfirmed motion on refresh gives the refusal message and closes the window.
    shell.lab().motion.dataConfirmed = false;
    window->findChild<QToolButton*>(QStringLiteral("agdati"))->click();
    QCOMPARE(shell.messages.size(), std::size_t{1});
    QTRY_VERIFY(window.isNull());
}

void TablesWindowTest::takesTheRowCountFromTheSource()
{
    struct Case {
        bool timeLaw;
        bool simulation;
        bool file;
        int rows;
    };
    // Counts: entry 8, time law 6, simulation 5, file 4; a later source wins.
    for (const Case& c : {Case{false, false, false, 8}, Case{true, false, false, 6}, Case{false, true, false, 5},
                          Case{false, false, true, 4}, Case{true, true, false, 5}, Case{true, false, true, 4}}) {
        test::TestShell shell;
        MotionRecord& m = shell.lab().motion;
        m = test::squaresMotion(10);
        m.rowCount = 8;
        m.lawRowCount = 6;
        m.simulationRowCount = 5;
        m.fileRowCount = 4;
        m.sourceTimeLaw = c.timeLaw;
        m.sourceSimulation = c.simulation;
        m.sourceFile = c.file;
        QWidget* window = openTables(shell);
        QCOMPARE(dataRows(window), (QList<int>{c.rows, c.rows - 1, c.rows - 2}));
        QCOMPARE(int(m.rowCount), 8); // showing the tables leaves the typed count alone
    }
}

void TablesWindowTest::centresTheGridsOnResize()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(8);
    QWidget* window = openTables(shell);
    QCOMPARE(window->size(), QSize(544, 372));
    // Each pair fits left = (width − 245) / 2 truncated toward zero: 800 gives 277, 544 gives 149,
    // 546 gives 150 and 200 gives −22.
    for (const auto& [width, left] : {std::pair{800, 277}, std::pair{544, 149}, std::pair{546, 150}, std::pair{200, -22}}) {
        window->resize(width, 400);
        for (int number = 1; number <= 3; ++number) {
            QCOMPARE(grid(window, number)->geometry(), QRect(left, 8, 245, 295));
        }
    }
}

void TablesWindowTest::tabsAreFlatButtons()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(8);
    QWidget* window = openTables(shell);
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(1);
    QTabBar* bar = pages->tabBar();
    const QImage image = bar->grab().toImage();
    // The top-right pixel of the bar is taken as the bare background beside the tabs.
    const QColor background = image.pixelColor(image.width() - 1, 0);
    // Above its caption a tab shows no outline unless it is the page shown.
    for (int tab = 0; tab < 3; ++tab) {
        const QRect rect = bar->tabRect(tab);
        bool outlined = false;
        // Only the top five rows of each tab are searched for outline pixels.
        for (int y = rect.top(); y <= rect.top() + 4; ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                outlined = outlined || image.pixelColor(x, y) != background;
            }
        }
        QCOMPARE(outlined, tab == 1);
    }
}

void TablesWindowTest::printsTheVelocityPageAsTextLines()
{
    test::TestShell shell;
    // Four positions, 0, 1, 4 and 9, give velocities 1, 3 and 5 at times 0.50, 1.50 and 2.50.
    shell.lab().motion = test::squaresMotion(4);
    gui::TablesWindow* window = openTables(shell);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("v-t.pdf"));
    shell.printer().setOutputFileName(pdf);
    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    window->findChild<QToolButton*>(QStringLiteral("stampa"))->click();
    QVERIFY(shell.messages.empty());
    QVERIFY(QFileInfo(pdf).size() > 0);
    const QString text = pdfText(pdf);
    if (text.isNull()) {
        QSKIP("pdftotext is not installed");
    }
    // Header and three rows, each followed by an empty line, times in one column.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList expected{"Velocità (cm/s)", "1.00 ± 1.00", "3.00 ± 1.00", "5.00 ± 1.00"};
    const QStringList times{"Tempo (s)", "0.50", "1.50", "2.50"};
    // The value −1 marks that no line or column has been found yet.
    qsizetype previous = -1;
    qsizetype timeColumn = -1;
    for (int i = 0; i < expected.size(); ++i) {
        // This matches a line that starts with optional spaces, then the value, then whitespace.
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*") +
                                                              QRegularExpression::escape(expected[i]) + "\\s.*"));
        QVERIFY2(at > previous, qPrintable(expected[i] + " in\n" + text));
        // Consecutive entries must be exactly two lines apart, with the blank line between them.
        QVERIFY2(previous < 0 || at - previous == 2, qPrintable(text));
        QVERIFY(lines[at + 1].trimmed().isEmpty());
        const qsizetype column = lines[at].indexOf(times[i]);
        QVERIFY2(column > 0, qPrintable(lines[at]));
        QVERIFY2(timeColumn < 0 || column == timeColumn, qPrintable(text));
        timeColumn = column;
        previous = at;
    }
    // Only the shown velocity page is printed, so the position header is absent.
    QVERIFY(!text.contains(QStringLiteral("Spazio")));
}

void TablesWindowTest::printsEveryRowOfAHundredRowMotion()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(100);
    gui::TablesWindow* window = openTables(shell);
    QCOMPARE(dataRows(window), (QList<int>{100, 99, 98}));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("s-t.pdf"));
    shell.printer().setOutputFileName(pdf);
    // printWindow() prints the current page, the position table.
    window->printWindow();
    QVERIFY(shell.messages.empty());
    const QString text = pdfText(pdf);
    if (text.isNull()) {
        QSKIP("pdftotext is not installed");
    }
    QVERIFY(text.contains(QStringLiteral("Spazio (cm)")));
    // The last row holds 99² = 9801.
    QVERIFY(text.contains(QStringLiteral("9801.00 ± 0.50")));
    // A header and 100 rows, each followed by a blank line, make 202 lines. pdftotext ends each
    // page with a form feed, so at least two form feeds mean at least two pages.
    QVERIFY2(text.count(QLatin1Char('\f')) >= 2, "202 lines need more than one page");
}

void TablesWindowTest::guidaOpensItsHelpTopic()
{
    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(8);
    QWidget* window = openTables(shell);
    window->findChild<QToolButton*>(QStringLiteral("guida"))->click();
    QCOMPARE(shell.helpContexts, std::vector<int>{300});
}

QTEST_MAIN(TablesWindowTest)
#include "tables_window_test.moc"
