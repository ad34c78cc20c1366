/*
 * Drives the data import dialog and the data-entry window it fills, from the first reading of a
 * file to a confirmed motion, and the export of that motion's tables. Fixture builds a TestShell
 * and an ImportDialog over in-memory file bytes named data.txt. The tests change the dialog's
 * controls by object name and read back its preview, its labels and whether OK is enabled. OK only
 * fills the shell's data-entry window, whose "dati" button must still be pressed to confirm the
 * motion. Other tests call importDataFromFile and exportTablesToFile, or paste into the entry
 * grids, and check the messages the shell collects.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "gui/exchange/exchange_commands.h"
#include "gui/exchange/import_dialog.h"
#include "../core/support/sensor_file.h"
#include "support/test_shell.h"

using namespace quivela;
using quivela::test::TestShell;

namespace {

// The sensor file's header: a names row and a units row.
const std::string kNamesAndUnitsRows = "Time\tPosition\ns\tm\n";

// A video-analysis export in centimetres with a title line; row 4 holds a bad cell.
const std::string kTrack = "mass A\nframe;t;x (cm);dx\n1;0,0;10,0;0,5\n2;1,0;12,5;0,5\n3;2,0;1x,0;0,5\n4;3,0;21,0;0,5\n";

// Owns the shell and the dialog built on it, both on the heap.
struct Fixture {
    std::unique_ptr<TestShell> shell = std::make_unique<TestShell>();
    // Declared after shell, so it is destroyed first while the shell it was built on still exists.
    std::unique_ptr<gui::ImportDialog> dialog;

    explicit Fixture(const std::string& bytes, int language = English)
    {
        // Language and screen width are set before the dialog is constructed, because its texts
        // are checked at once.
        shell->lab().language = static_cast<std::uint8_t>(language);
        shell->lab().screenWidth = 1024;
        dialog = std::make_unique<gui::ImportDialog>(*shell, "data.txt", bytes);
    }
    template <typename T> T* get(const char* name, QWidget* in = nullptr) const
    {
        // Searches the dialog unless another parent is given, such as the data-entry window.
        T* child = (in != nullptr ? in : static_cast<QWidget*>(dialog.get()))->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) {
            // qFatal ends the whole run, so callers never receive null, and a renamed control
            // stops everything with its name.
            qFatal("no control named %s", name);
        }
        return child;
    }
    QWidget* entry() const { return shell->toolWindow(WindowDataEntry); }
    // Takes a 1-based column and row and reads item(row - 1, column - 1); a cell never filled has
    // no item and reads as empty.
    QString cell(const char* grid, int column, int row) const
    {
        const QTableWidgetItem* item = get<QTableWidget>(grid, entry())->item(row - 1, column - 1);
        return item == nullptr ? QString() : item->text();
    }
};

} // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT
private slots:
    void choicesChangeTheCountAndTheColumns();
    void okFillsTheManualPageThatItsOkConfirms();
    void aBadCellGetsTheManualPagesMessage();
    void separatorAndDecimalMarkCanBeOverridden();
    void unreadableFilesAreToldWhy();
    void pastingABlockFillsTheGridDownward();
    void exportWritesTheTablesOrSaysWhyNot();
};

void ImportDialogTest::choicesChangeTheCountAndTheColumns()
{
    Fixture f(test::sensorFile(kNamesAndUnitsRows));
    QVERIFY(!f.dialog->readProblem());
    // The summary comes from the file as read: 500 data rows after the names and units rows,
    // tab-separated, with a decimal point.
    QCOMPARE(f.get<QLabel>("fileSummary")->text(), QString("“data.txt”: 500 data rows, separator tab, decimal mark “.”"));
    auto* rows = f.get<QTableWidget>("firstRows");
    QCOMPARE(rows->rowCount(), 10);
    QCOMPARE(rows->columnCount(), 2);
    // The first preview cell shows 2.00, the first time, which is the amount the shift offer below
    // subtracts.
    QCOMPARE(rows->item(0, 0)->text(), QString("2.00"));
    QCOMPARE(rows->horizontalHeaderItem(1)->text(), QString("s → column 2\nPosition (m)"));
    QCOMPARE(f.get<QComboBox>("timeColumn")->currentText(), QString("1: Time (s)"));
    QCOMPARE(f.get<QComboBox>("motionUnits")->currentIndex(), 0); // metres: SI

    // 500 rows: refused until a choice leaves at most 99, the count shown all along.
    auto* ok = f.get<QPushButton>("ok");
    QVERIFY(!ok->isEnabled());
    QVERIFY(f.get<QLabel>("problem")->text().startsWith("500 rows, but a motion holds at most 99"));
    QCOMPARE(f.get<QLabel>("rowCount")->text(), QString("rows 1-500, one every 1: 500 rows in the motion"));
    auto* useEvery = f.get<QPushButton>("useEvery");
    QVERIFY(!useEvery->isHidden());
    // The suggested step is the smallest that fits: one row in 5 of 500 leaves 100, over the
    // limit, while one in 6 leaves 84.
    QCOMPARE(useEvery->text(), QString("Every 6"));
    // Cutting to 100 rows is still one over the limit, so OK stays off.
    f.get<QSpinBox>("lastRow")->setValue(100);
    QCOMPARE(f.get<QLabel>("rowCount")->text(), QString("rows 1-100, one every 1: 100 rows in the motion"));
    QVERIFY(!ok->isEnabled());
    // One row in 2 of 100 gives 50, within the limit, so OK is enabled and the problem line is
    // hidden.
    f.get<QSpinBox>("every")->setValue(2);
    QCOMPARE(f.get<QLabel>("rowCount")->text(), QString("rows 1-100, one every 2: 50 rows in the motion"));
    QVERIFY(ok->isEnabled());
    QVERIFY(f.get<QLabel>("problem")->isHidden());

    // Times from 2 s: the shift is offered with the time it subtracts.
    auto* shift = f.get<QCheckBox>("shiftTime");
    QVERIFY(shift->isEnabled());
    QCOMPARE(shift->text(), QString("Start the times at 0 (subtract 2.00 s)"));

    // Swapping the columns: the preview marks them, and each column's unit must fit its quantity.
    f.get<QComboBox>("positionColumn")->setCurrentIndex(0);
    QCOMPARE(f.dialog->preview().positionColumn, 1);
    QCOMPARE(f.dialog->preview().timeColumn, 2);
    QVERIFY(rows->horizontalHeaderItem(0)->text().startsWith("s → "));
    QCOMPARE(f.get<QLabel>("problem")->text(), QString("line 2, column 2: the unit “m” is not a time (s, ms)"));
    QVERIFY(!ok->isEnabled());

    // F1 anywhere in the dialog, and its help button, open its topic.
    QTest::keyClick(f.get<QComboBox>("timeColumn"), Qt::Key_F1);
    QTest::mouseClick(f.get<QPushButton>("help"), Qt::LeftButton);
    // The F1 key and the button each record help context 120 with the shell.
    QCOMPARE(f.shell->helpContexts, (std::vector<int>{120, 120}));
}

void ImportDialogTest::okFillsTheManualPageThatItsOkConfirms()
{
    Fixture f(test::sensorFile(kNamesAndUnitsRows));
    f.get<QSpinBox>("every")->setValue(10);
    // One row in 10 of 500 gives 50.
    QCOMPARE(f.dialog->preview().resultingRows, 50);
    f.get<QCheckBox>("shiftTime")->setChecked(true);
    f.get<QComboBox>("motionUnits")->setCurrentIndex(1); // cgs: positions in cm
    // Errors of the page fit for centimetres: 0.5 cm and 2 %.
    QTest::mouseClick(f.get<QPushButton>("ok"), Qt::LeftButton);
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));

    QWidget* entry = f.entry();
    QVERIFY(entry != nullptr);
    auto* tabs = f.get<QTabWidget>("PageControl1", entry);
    QCOMPARE(tabs->currentWidget()->objectName(), QString("TabSheet3"));
    QCOMPARE(f.get<QLineEdit>("numdati", entry)->text(), QString("50"));
    QVERIFY(f.get<QRadioButton>("intervalli1", entry)->isChecked());
    QVERIFY(!f.get<QLineEdit>("deltamt", entry)->isEnabled());
    // With the shift the times start at 0.00, and the next kept row is 0.20 s later, so at a step
    // of 10 the file's rows are 0.02 s apart.
    QCOMPARE(f.cell("temgriglia", 1, 1), QString("0.00"));
    QCOMPARE(f.cell("temgriglia", 1, 2), QString("0.20"));
    // The first position appears as 20.00 because the cgs choice puts positions in centimetres.
    QCOMPARE(f.cell("disgriglia", 1, 1), QString("20.00"));
    QCOMPARE(f.shell->lab().motion.lengthUnit, std::string("(cm)"));
    QVERIFY(!f.shell->lab().motion.dataConfirmed); // filled as typed, not yet confirmed

    // Pressing the page's "dati" button confirms it, and the confirmation succeeds with no
    // message.
    QTest::mouseClick(f.get<QPushButton>("dati", entry), Qt::LeftButton);
    QVERIFY(f.shell->messages.empty());
    QVERIFY(f.shell->lab().motion.dataConfirmed);
    QCOMPARE(f.shell->lab().motion.rowCount, 50);
}

void ImportDialogTest::aBadCellGetsTheManualPagesMessage()
{
    Fixture f(kTrack);
    // Column 1 holds frame numbers, so time and position are found in columns 2 and 3.
    QCOMPARE(f.dialog->preview().timeColumn, 2);
    QCOMPARE(f.dialog->preview().positionColumn, 3);
    QCOMPARE(f.get<QComboBox>("decimalMark")->currentText(), QString(","));
    f.get<QComboBox>("positionErrorColumn")->setCurrentIndex(4); // dx
    QVERIFY(f.get<QPushButton>("ok")->isEnabled());
    QTest::mouseClick(f.get<QPushButton>("ok"), Qt::LeftButton);
    // The bad cell is copied as text, unchanged, so the manual page reports it rather than the
    // import.
    QCOMPARE(f.cell("disgriglia", 1, 3), QString("1x,0"));
    // One error for every row: the error page's equal absolute error.
    QVERIFY(f.get<QRadioButton>("Radiodistanze1", f.entry())->isChecked());
    QCOMPARE(f.get<QLineEdit>("Erasdis", f.entry())->text(), QString("0.5"));
    QTest::mouseClick(f.get<QPushButton>("dati", f.entry()), Qt::LeftButton);
    QCOMPARE(f.shell->messages.size(), std::size_t{1});
    // The manual page's message comes in two parts, a title and a detail naming the 3rd position.
    QCOMPARE(f.shell->messages.back().first, std::string("the value of the space of the "));
    QCOMPARE(f.shell->messages.back().second, std::string("3° position is not definite"));
    QVERIFY(!f.shell->lab().motion.dataConfirmed);
}

void ImportDialogTest::separatorAndDecimalMarkCanBeOverridden()
{
    // A semicolon-separated file with decimal commas and a French interface, so the summary is in
    // French.
    Fixture f("t;x (m)\n0;0,10\n1;0,25\n2;0,45\n", French);
    QCOMPARE(f.get<QLabel>("fileSummary")->text(),
             QString("« data.txt » : 3 lignes de données, séparateur point-virgule, séparateur décimal « , »"));
    f.get<QComboBox>("decimalMark")->setCurrentIndex(0); // "."
    QCOMPARE(f.dialog->preview().decimalMark, '.');
    QVERIFY(!f.get<QPushButton>("ok")->isEnabled()); // 0,10 is no number with a decimal point
    // Back to the file's own decimal comma, the rows parse again and OK returns.
    f.get<QComboBox>("decimalMark")->setCurrentIndex(1);
    QVERIFY(f.get<QPushButton>("ok")->isEnabled());
    f.get<QComboBox>("separator")->setCurrentIndex(3); // blanks: one column of texts
    QVERIFY(!f.get<QPushButton>("ok")->isEnabled());
    // A refused choice always shows a reason.
    QVERIFY(!f.get<QLabel>("problem")->text().isEmpty());
}

void ImportDialogTest::unreadableFilesAreToldWhy()
{
    TestShell shell;
    shell.lab().language = English;
    QTemporaryDir dir;
    // A path that does not exist is refused with the file name and the cause.
    QVERIFY(!gui::importDataFromFile(shell, dir.filePath("missing.csv"), nullptr));
    QCOMPARE(shell.messages.back().first, std::string("Cannot read “missing.csv”"));
    QCOMPARE(shell.messages.back().second, std::string("no such file"));
    QFile words(dir.filePath("words.txt"));
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write("only\nwords\n");
    words.close();
    // A readable file with no row of numbers is refused with its own reason.
    QVERIFY(!gui::importDataFromFile(shell, words.fileName(), nullptr));
    QCOMPARE(shell.messages.back().second, std::string("no row of numbers in the file"));
}

void ImportDialogTest::pastingABlockFillsTheGridDownward()
{
    TestShell shell;
    shell.lab().language = English;
    shell.openOrRaise(WindowDataEntry);
    QWidget* entry = shell.toolWindow(WindowDataEntry);
    auto* tabs = entry->findChild<QTabWidget*>("PageControl1");
    auto* positions = entry->findChild<QTableWidget*>("disgriglia");
    auto* times = entry->findChild<QTableWidget*>("temgriglia");
    // The position grid's page is made current so that its editors can open.
    tabs->setCurrentWidget(positions->parentWidget());
    const auto cell = [](QTableWidget* grid, int column, int row) {
        const QTableWidgetItem* item = grid->item(row - 1, column - 1);
        return item == nullptr ? QString() : item->text();
    };

    // Into an open editor: the block replaces what was being typed.
    positions->setCurrentCell(1, 0);
    // Making a cell current opens a QLineEdit on it; the pastes below go through that editor.
    auto* editor = qobject_cast<QLineEdit*>(positions->indexWidget(positions->currentIndex()));
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, "99");
    // Three rows of two tab-separated cells, with decimal commas and CRLF line ends.
    QGuiApplication::clipboard()->setText("1,5\t0,1\r\n4\t0,1\r\n9,25\t0,2\r\n");
    QTest::keySequence(editor, QKeySequence::Paste);
    // Pasted from row 2 down, the three rows fill rows 2 to 4, with the commas turned into points.
    QCOMPARE(cell(positions, 1, 2), QString("1.5"));
    QCOMPARE(cell(positions, 1, 4), QString("9.25"));
    QCOMPARE(cell(positions, 2, 4), QString("0.2"));
    // The paste also checks Radiodistanze3.
    QVERIFY(entry->findChild<QRadioButton*>("Radiodistanze3")->isChecked());

    // A single text goes into the editor as usual.
    positions->setCurrentCell(0, 0);
    editor = qobject_cast<QLineEdit*>(positions->indexWidget(positions->currentIndex()));
    QVERIFY(editor != nullptr);
    editor->clear();
    QGuiApplication::clipboard()->setText("0");
    QTest::keySequence(editor, QKeySequence::Paste);
    // A text with no tab or line break stays an ordinary editor paste.
    QCOMPARE(editor->text(), QString("0"));

    // Ten times from row 1: the number of data grows, the intervals become variable.
    QString column;
    for (int i = 0; i < 10; ++i) {
        // Builds ten lines, "0,0" to "9,0", one value each.
        column += QString::number(i) + ",0\n";
    }
    QGuiApplication::clipboard()->setText(column);
    times->setCurrentCell(0, 0);
    QTest::keySequence(times, QKeySequence::Paste);
    // Ten rows from row 1 raise the number of data to 10, and the last cell reads "9.0".
    QCOMPARE(entry->findChild<QLineEdit*>("numdati")->text(), QString("10"));
    QCOMPARE(cell(times, 1, 10), QString("9.0"));
    QVERIFY(entry->findChild<QRadioButton*>("intervalli1")->isChecked());
    QVERIFY(shell.messages.empty());

    // Too wide for the error column: a message with the counts, nothing changed.
    QGuiApplication::clipboard()->setText("1\t2\n3\t4\n");
    // Column 2 is the time grid's last column, so only one column is left for a two-column block.
    times->setCurrentCell(0, 1);
    QTest::keySequence(times, QKeySequence::Paste);
    QCOMPARE(shell.messages.size(), std::size_t{1});
    QCOMPARE(shell.messages.back().first, std::string("the pasted block has 2 columns, but from this cell there are 1"));
    // The block is refused whole, and the cell stays empty.
    QCOMPARE(cell(times, 2, 1), QString());

    // The time law's grid takes no blocks: its editor pastes as usual.
    auto* law = entry->findChild<QTableWidget*>("formgriglia");
    tabs->setCurrentWidget(law->parentWidget());
    // The editor of formgriglia pastes the clipboard text itself, and no new message appears.
    law->setCurrentCell(0, 1);
    editor = qobject_cast<QLineEdit*>(law->indexWidget(law->currentIndex()));
    QVERIFY(editor != nullptr);
    QGuiApplication::clipboard()->setText("2\n");
    QTest::keySequence(editor, QKeySequence::Paste);
    QVERIFY(editor->text().startsWith("2"));
    QCOMPARE(shell.messages.size(), std::size_t{1});
}

void ImportDialogTest::exportWritesTheTablesOrSaysWhyNot()
{
    TestShell shell;
    shell.lab().language = Italian;
    QTemporaryDir dir;
    // With no confirmed motion the export refuses and creates no file.
    QVERIFY(!gui::exportTablesToFile(shell, dir.filePath("none.csv"), gui::ExportChoice::csvDecimalComma));
    QCOMPARE(shell.messages.back().first, std::string("dati non validi o non confermati"));
    QVERIFY(!QFile::exists(dir.filePath("none.csv")));

    // A confirmed motion, through an import of a small file.
    Fixture f("t (s),x (cm)\n0,0\n1,2.25\n2,4.5\n3,7.5\n", Italian);
    QTest::mouseClick(f.get<QPushButton>("ok"), Qt::LeftButton);
    QTest::mouseClick(f.get<QPushButton>("dati", f.entry()), Qt::LeftButton);
    QVERIFY(f.shell->lab().motion.dataConfirmed);

    // Italian and French default to decimal commas, English to a decimal point.
    QCOMPARE(gui::defaultExportChoice(Italian), gui::ExportChoice::csvDecimalComma);
    QCOMPARE(gui::defaultExportChoice(French), gui::ExportChoice::csvDecimalComma);
    QCOMPARE(gui::defaultExportChoice(English), gui::ExportChoice::csvDecimalPoint);
    const QString path = dir.filePath("tabelle.csv");
    QVERIFY(gui::exportTablesToFile(*f.shell, path, gui::ExportChoice::csvDecimalComma));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The file begins with a fixed byte prefix, followed by the Italian headers separated by
    // semicolons.
    QVERIFY2(text.startsWith(QString::fromUtf8("\xEF\xBB\xBF") + "tempo (s);spazio (cm);"), qPrintable(text.left(80)));
    // Each row follows a CRLF, and 2.25 from the file is written as 2,25 under the decimal-comma
    // choice.
    QVERIFY2(text.contains("\r\n0;0;0,5;") && text.contains("\r\n1;2,25;0,5;"), qPrintable(text.left(240)));

    const QString tsv = dir.filePath("tables.tsv");
    QVERIFY(gui::exportTablesToFile(*f.shell, tsv, gui::ExportChoice::tsvDecimalPoint));
    QFile tabbed(tsv);
    QVERIFY(tabbed.open(QIODevice::ReadOnly));
    // The TSV choice separates the same headers with tabs.
    QVERIFY(tabbed.readAll().contains("tempo (s)\tspazio (cm)\t"));

    // A folder that does not exist: the cause, and nothing left behind.
    QVERIFY(!gui::exportTablesToFile(*f.shell, dir.filePath("no/such/tabelle.csv"), gui::ExportChoice::csvDecimalPoint));
    QCOMPARE(f.shell->messages.back().first, std::string("Impossibile scrivere «tabelle.csv»"));
    QCOMPARE(f.shell->messages.back().second, std::string("la cartella non esiste"));
}

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
