/*
 * Tests the data-entry window on its own, opened through the Opened fixture, which exposes its
 * widgets by object name, grid cells by column and row, button clicks, radio choices and the lab's
 * motion record. A data-driven test checks the opening state in Italian, English and French. Other
 * tests check the confirmation of typed positions, one message per kind of mistake, the row
 * spinner's limits and the way shrinking it keeps the texts of hidden rows, the grid lines'
 * two-pixel width, how open cell editors are committed, and how closing the window frees it while
 * the confirmed motion remains.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "gui/entry/data_entry_window.h"
#include "support/data_entry_fixture.h"
#include "support/test_shell.h"

using namespace quivela;
using namespace quivela::test;

class DataEntryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsStartState_data();
    void opensWithItsStartState();
    void typedPositionsAreConfirmed();
    void eachMistakeGetsItsMessage();
    void rowCountKeepsHiddenTexts();
    void gridLinesAreTwoPixelsWide();
    void typedValuesReachTheirOwnCells();
    void closingFreesTheWindow();
};

// One row per language: window title, tab texts, the position column header and the law's label.
void DataEntryWindowTest::opensWithItsStartState_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("positionHeader");
    QTest::addColumn<QString>("lawText");
    QTest::newRow("it") << int(Italian) << "Immissione dati"
                        << QStringList{"Errori di misura", "Legge oraria", "Dati", "Memorizzazione"} << "        s"
                        << "s = s₀ + v₀t + ½ at²";
    QTest::newRow("en") << int(English) << "Data enter"
                        << QStringList{"Measurement errors", "Equation of motion", "Data", "Store"} << "        s"
                        << "s = s₀ + v₀t + ½ at²";
    // French names position "e", so both its header and its law use that letter.
    QTest::newRow("fr") << int(French) << "Entrer des données"
                        << QStringList{"Erreurs de mesure", "Equation horaire", "Données", "Sauvegarder"}
                        << "       e"
                        << "e = e₀ + v₀t + ½ at²";
}

void DataEntryWindowTest::opensWithItsStartState()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QStringList, tabs);
    QFETCH(QString, positionHeader);
    QFETCH(QString, lawText);
    Opened w(language);

    QCOMPARE(w.window->windowTitle(), title);
    // The window opens at a fixed 607 by 378.
    QCOMPARE(w.window->size(), QSize(607, 378));
    auto* pages = w.get<QTabWidget>("PageControl1");
    QStringList tabTexts;
    for (int i = 0; i < pages->count(); ++i) {
        tabTexts << pages->tabText(i);
    }
    QCOMPARE(tabTexts, tabs);
    QVERIFY(pages->tabBar()->font().bold());
    QCOMPARE(w.get<QLabel>("legge")->text(), lawText);

    QTableWidget* positions = w.grid("disgriglia");
    QTableWidget* times = w.grid("temgriglia");
    QCOMPARE(positions->rowCount(), 8);
    QCOMPARE(positions->horizontalHeaderItem(0)->text(), positionHeader);
    QCOMPARE(positions->horizontalHeaderItem(1)->text(), QString("  (cm)"));
    QCOMPARE(times->horizontalHeaderItem(0)->text(), QString("      t"));
    QCOMPARE(times->horizontalHeaderItem(1)->text(), QString("  (s)"));
    // Default times run from 0.00 to 7.00 over 8 rows, one second apart.
    QCOMPARE(cell(times, 1, 1), QString("0.00"));
    QCOMPARE(cell(times, 1, 8), QString("7.00"));
    QCOMPARE(cell(positions, 1, 1), QString());
    QCOMPARE(w.get<QLineEdit>("numdati")->text(), QString("8"));
    // The row count field only mirrors the spinner and cannot be typed into.
    QVERIFY(w.get<QLineEdit>("numdati")->isReadOnly());
    QCOMPARE(w.get<QLineEdit>("posizioni")->text(), QString("20"));
    QCOMPARE(w.get<QComboBox>("SI")->currentText(), QString(" cgs"));
    QCOMPARE(w.get<QLineEdit>("deltamt")->text(), QString("1.0000"));
    QCOMPARE(w.get<QLineEdit>("Erasdis")->text(), QString("0.5"));
    QCOMPARE(w.get<QLineEdit>("Erpedis")->text(), QString());
    QCOMPARE(w.get<QLineEdit>("Erastem")->text(), QString());
    QCOMPARE(w.get<QLineEdit>("Erpetem")->text(), QString("2.0"));
    // All four error fields start enabled, whichever mode is checked.
    for (const char* field : {"Erasdis", "Erpedis", "Erastem", "Erpetem"}) {
        QVERIFY(w.get<QLineEdit>(field)->isEnabled());
    }
    QVERIFY(w.get<QRadioButton>("Radiodistanze1")->isChecked());
    QVERIFY(w.get<QRadioButton>("Radiotempi2")->isChecked());
    QVERIFY(w.get<QRadioButton>("intervalli0")->isChecked());
    QCOMPARE(w.motion().lawRowCount, 0); // opening leaves the motion alone
}

void DataEntryWindowTest::typedPositionsAreConfirmed()
{
    Opened w;
    typePositions(w, kSquares);
    typeInto(w, w.grid("disgriglia"), 1, 8, "64"); // still in its editor when OK is pressed
    w.click("dati");
    QVERIFY(w.shell->messages.empty());
    QVERIFY(w.motion().dataConfirmed);
    QCOMPARE(w.motion().text(MotionColumn::position, 8), std::string("64"));
    // The default absolute position error of 0.5 is written to each row.
    QCOMPARE(w.motion().text(MotionColumn::positionError, 1), std::string(" ± 0.5"));
    QCOMPARE(cell(w.grid("disgriglia"), 2, 3), QString("0.5"));
    // Row 2 is at 1.00 s, and the default relative time error of 2.0 applied to it matches 0.02.
    QCOMPARE(cell(w.grid("temgriglia"), 2, 2), QString("0.02"));
    // Confirmed grids are shown in bold.
    QVERIFY(w.grid("disgriglia")->font().bold());
    QVERIFY(w.grid("temgriglia")->font().bold());

    // Entering the page again returns the grids to normal.
    auto* tabs = w.get<QTabWidget>("PageControl1");
    // Index 2 is the data page; moving to the store page and back clears the bold.
    tabs->setCurrentIndex(3);
    tabs->setCurrentIndex(2);
    QVERIFY(!w.grid("disgriglia")->font().bold());
}

void DataEntryWindowTest::eachMistakeGetsItsMessage()
{
    Opened w(English);
    typePositions(w, kSquares);
    // A decimal comma is not accepted as a number.
    setCell(w.grid("disgriglia"), 1, 5, "2,5");
    w.click("dati");
    QCOMPARE(w.shell->messages.size(), std::size_t(1));
    QCOMPARE(w.lastMessage().first, std::string("the value of the space of the "));
    // The message comes in two parts, the second naming the row, and is not shown in full form.
    QCOMPARE(w.lastMessage().second, std::string("5° position is not definite"));
    QVERIFY(!w.lastMessage().full);
    QVERIFY(!w.motion().dataConfirmed);
    QVERIFY(!w.grid("disgriglia")->font().bold());

    setCell(w.grid("disgriglia"), 1, 5, "16");
    // Position 0.3 in row 2 clashes with its neighbours under the ±0.5 errors, which gives a
    // different message shown in full.
    setCell(w.grid("disgriglia"), 1, 2, "0.3");
    w.click("dati");
    QCOMPARE(w.lastMessage().first, std::string("incongruity of the error on the space of the position n."));
    QCOMPARE(w.lastMessage().second, std::string("2"));
    QVERIFY(w.lastMessage().full);

    // Enter in the grid presses the page's default button, OK.
    setCell(w.grid("disgriglia"), 1, 2, "1");
    // Return in the grid confirms: no new message, and the data becomes confirmed.
    QTest::keyClick(w.grid("disgriglia"), Qt::Key_Return);
    QCOMPARE(w.shell->messages.size(), std::size_t(2));
    QVERIFY(w.motion().dataConfirmed);
}

void DataEntryWindowTest::rowCountKeepsHiddenTexts()
{
    Opened w;
    typePositions(w, kSquares);
    auto* rows = w.get<QSpinBox>("pnumdati");
    for (int i = 0; i < 4; ++i) {
        // Four steps from 8 rows give 12.
        rows->stepUp();
    }
    QCOMPARE(w.grid("disgriglia")->rowCount(), 12);
    // Header index 11 is labelled "12", so row labels count from 1.
    QCOMPARE(w.grid("disgriglia")->model()->headerData(11, Qt::Vertical).toString(), QString("12"));
    // New rows extend the times one second apart: row 12 is at 11.00.
    QCOMPARE(cell(w.grid("temgriglia"), 1, 12), QString("11.00"));
    rows->setValue(3);
    QCOMPARE(w.grid("disgriglia")->rowCount(), 3);
    rows->stepDown();
    // Three rows is the minimum; stepping down stays there.
    QCOMPARE(rows->value(), 3);
    rows->setValue(8);
    // Growing back to 8 rows shows the text of row 8 that was hidden while only 3 rows were
    // visible.
    QCOMPARE(cell(w.grid("disgriglia"), 1, 8), QString("49"));
    rows->setValue(99);
    QCOMPARE(w.grid("temgriglia")->rowCount(), 99);
    QCOMPARE(cell(w.grid("temgriglia"), 1, 99), QString("98.00"));
    rows->stepUp();
    // 99 rows is the maximum; stepping up stays there.
    QCOMPARE(rows->value(), 99);
}

void DataEntryWindowTest::gridLinesAreTwoPixelsWide()
{
    Opened w;
    for (const char* name : {"disgriglia", "temgriglia"}) {
        QTableWidget* grid = w.grid(name);
        // The grid's page must be shown for the grab to draw it.
        w.showPageOf(grid);
        const QImage image = grid->viewport()->grab().toImage();
        // Across the line between the value and error columns, halfway down row 2.
        const int line = grid->columnViewportPosition(1) - 1;
        const int y = grid->rowViewportPosition(1) + 12;
        // The pixel before it has the same colour, while the one two pixels away differs: the line
        // is exactly two pixels wide.
        QCOMPARE(image.pixel(line - 1, y), image.pixel(line, y));
        QVERIFY(image.pixel(line - 2, y) != image.pixel(line, y));
        // And across the line under row 1, halfway along the value column.
        const int under = grid->rowViewportPosition(1) - 1;
        const int x = grid->columnViewportPosition(0) + 20;
        // The same two-pixel check across the horizontal line under row 1.
        QCOMPARE(image.pixel(x, under - 1), image.pixel(x, under));
        QVERIFY(image.pixel(x, under - 2) != image.pixel(x, under));
    }
}


void DataEntryWindowTest::closingFreesTheWindow()
{
    Opened w;
    typePositions(w, kSquares);
    w.click("dati");
    w.click("memorizza");
    // Storing after confirmation marks memory slot 1 (index 0) as used.
    QCOMPARE(int(w.motion().memories[0].marker), 1);
    // The flag is 0 while the window is open and returns to 1 as soon as it is closed; the widget
    // itself is destroyed later.
    QCOMPARE(int(w.shell->lab().windowAvailable[WindowDataEntry]), 0);
    QPointer<QWidget> guard(w.window);
    w.window->close();
    QCOMPARE(int(w.shell->lab().windowAvailable[WindowDataEntry]), 1);
    QTRY_VERIFY(guard.isNull());

    // Opened again: the slots are free, the confirmed motion is still there.
    w.shell->openOrRaise(WindowDataEntry);
    w.window = w.shell->toolWindow(WindowDataEntry);
    QVERIFY(w.window != nullptr);
    // The confirmed motion survives the closing; only the memory slots are emptied.
    QVERIFY(w.motion().dataConfirmed);
    QCOMPARE(w.motion().text(MotionColumn::position, 8), std::string("49"));
    w.click("richiama");
    QCOMPARE(w.lastMessage().first, std::string("non sono presenti dati"));
}

void DataEntryWindowTest::typedValuesReachTheirOwnCells()
{
    // An editor closed a moment ago is no longer the grid's to commit.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("commitData")));
    Opened w(English);
    QTableWidget* positions = w.grid("disgriglia");
    // Typed cell after cell, as a user moves down: each move closes the last editor.
    for (int row = 1; row <= 8; ++row) {
        // Each value is typed into its own row of the value column.
        typeInto(w, positions, 1, row, kSquares[row - 1]);
    }
    typeInto(w, w.grid("temgriglia"), 1, 8, "7.5");
    // OK pressed with the mouse while the last editor is still open.
    w.click("dati");
    // No message: every row, including the last one still being edited, was committed to its own
    // cell.
    QCOMPARE(w.shell->messages.size(), std::size_t(0));
    QVERIFY(w.motion().dataConfirmed);
    for (int row = 1; row <= 8; ++row) {
        QCOMPARE(QString::fromStdString(w.motion().text(MotionColumn::position, row)), kSquares[row - 1]);
    }
    QCOMPARE(w.motion().text(MotionColumn::time, 8), std::string("7.5"));
    QCOMPARE(cell(positions, 1, 8), QString("49"));
    QCOMPARE(cell(positions, 1, 7), QString("36"));
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need.
QTEST_MAIN(DataEntryWindowTest)
#include "data_entry_window_test.moc"
