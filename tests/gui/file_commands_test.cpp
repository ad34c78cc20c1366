/*
 * Tests the GUI's motion file commands against a test shell. They cover saving the lab's motion
 * and loading it back, refreshing a tables window that is already open, refusing unusable files
 * with a message while the motion stays untouched, keeping an old path intact when a save fails,
 * and the file dialogs that the save and load commands open. Each test builds its own TestShell
 * and reads what it records: messages, opened windows, help contexts and background hides. All
 * files go into one temporary folder kept for the whole test object. Tests that expect a dialog
 * schedule a timer before calling the command, so the timer runs inside that dialog's event loop.
 */
#include <QApplication>
#include <QFileDialog>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <tuple>

#include "../core/support/motions.h"
#include "files/motion_file.h"
#include "gui/entry/file_commands.h"
#include "gui/tables/tables_window.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

// Returns the row counts of the grids StringGrid1 to StringGrid3, or an empty list when no tables
// window was created. For example, eight positions give {8, 7, 6}, one row fewer in each grid.
QList<int> tableRows(test::TestShell& shell)
{
    QWidget* window = shell.toolWindow(WindowTables);
    if (window == nullptr) {
        return {};
    }
    QList<int> rows;
    for (int number = 1; number <= 3; ++number) {
        rows << window->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(number))->rowCount();
    }
    return rows;
}

// Gathers into a tuple the record fields that a failed load must leave alone, so that one ==
// compares them all.
auto snapshot(const MotionRecord& m)
{
    return std::make_tuple(m.cellText, m.cellValue, m.rowCount, m.fileRowCount, m.dataConfirmed, m.sourceFile,
                           m.sourceTimeLaw, m.accelerationsNonZero, m.positionParabolaFit, m.velocityLineFit);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failing QVERIFY here returns only from this helper, though the failure is still recorded
    // for the running test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Closes any dialog a command would wrongly leave waiting for the user.
void guardAgainstDialogs()
{
    // A single-shot timer fires once, so each command that might block needs its own call just
    // before it.
    QTimer::singleShot(3000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void saveAndLoadGiveTheSameTables();
    void loadingWithTheTablesOpenRefreshesThem();
    void oneAndTwoRecordFilesShowWhatExists();
    void unusableFilesChangeNothing();
    void aFailedSaveKeepsTheOldFile();
    void savingAnUnconfirmedMotionIsRefusedInItalian();
    void savingATimeLawMotionWritesAllItsRows();
    void theCommandsUseTheItalianFileDialogs();

private:
    // Shared by every test in this object; each test uses its own file names so they do not meet.
    QTemporaryDir dir_;
};

void FileCommandsTest::saveAndLoadGiveTheSameTables()
{
    const QString path = dir_.filePath(QStringLiteral("moto.qvl"));
    test::TestShell saving;
    saving.lab().motion = test::squaresMotion(8);
    QVERIFY(gui::saveMotionToFile(saving, path));
    // 960 is 8 positions times 120 bytes each, the record size that the 20 × 120 and 101 × 120
    // sizes below also use.
    QCOMPARE(QFileInfo(path).size(), qint64(960));

    test::TestShell loading;
    loading.lab().motion.rowCount = 8;
    QVERIFY(gui::loadMotionFromFile(loading, path));
    QVERIFY(loading.messages.empty());
    // A successful load opens the tables window once, as recorded by the shell.
    QCOMPARE(loading.opened, std::vector<WindowKind>{WindowTables});
    QCOMPARE(tableRows(loading), (QList<int>{8, 7, 6}));
    for (int c = 1; c <= kMotionColumns; ++c) {
        for (int row = 1; row <= 8; ++row) {
            QCOMPARE(loading.lab().motion.text(MotionColumn(c), row), saving.lab().motion.text(MotionColumn(c), row));
        }
    }
    QVERIFY(loading.lab().motion.sourceFile);
}

void FileCommandsTest::loadingWithTheTablesOpenRefreshesThem()
{
    const QString path = dir_.filePath(QStringLiteral("ten.qvl"));
    QCOMPARE(files::saveMotionFile(test::squaresMotion(10), 10, path.toStdString()), files::MotionFileProblem::None);

    test::TestShell shell;
    shell.lab().motion = test::squaresMotion(8);
    shell.openOrRaise(WindowTables);
    // The QPointer becomes null if the window is destroyed, so the later comparison also catches a
    // window that was replaced rather than refreshed.
    QPointer<QWidget> window = shell.toolWindow(WindowTables);
    QCOMPARE(tableRows(shell), (QList<int>{8, 7, 6}));

    QVERIFY(gui::loadMotionFromFile(shell, path));
    QCOMPARE(shell.opened.size(), std::size_t{1}); // refreshed, not opened again
    // QTRY_COMPARE keeps polling for a while, so the refresh may arrive through the event loop.
    QTRY_COMPARE(tableRows(shell), (QList<int>{10, 9, 8}));
    QCOMPARE(shell.toolWindow(WindowTables), window.data());
    QCOMPARE(shell.lab().motion.sourceRowCount(), 10);
}

void FileCommandsTest::oneAndTwoRecordFilesShowWhatExists()
{
    for (int n : {1, 2}) {
        const QString path = dir_.filePath(QStringLiteral("short%1.qvl").arg(n));
        QCOMPARE(files::saveMotionFile(test::squaresMotion(n), n, path.toStdString()), files::MotionFileProblem::None);
        test::TestShell shell;
        QVERIFY(gui::loadMotionFromFile(shell, path));
        QVERIFY(shell.messages.empty());
        // One record gives {1, 0, 0} and two give {2, 1, 0}: each grid has one row fewer than the
        // one before, down to zero.
        QCOMPARE(tableRows(shell), (QList<int>{n, n - 1, 0}));
    }
}

void FileCommandsTest::unusableFilesChangeNothing()
{
    const QByteArray good = QByteArray::fromStdString(files::encodeMotionFile(test::squaresMotion(8), 8));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // cut.qvl is one byte short of 960. long.qvl holds 101 records of 120 bytes, one more position
    // than the limit. missing.qvl is never written.
    const Case cases[] = {
        {"empty.qvl", QByteArray(), "the file is empty"},
        {"cut.qvl", good.left(959), "not a motion file (wrong size)"},
        {"long.qvl", QByteArray(101 * 120, '\x03'), "more than 100 positions"},
        {"missing.qvl", QByteArray(), "no such file"},
    };
    for (const Case& c : cases) {
        const QString path = dir_.filePath(QString::fromLatin1(c.name));
        if (QByteArray(c.name) != "missing.qvl") {
            writeBytes(path, c.bytes);
        }
        test::TestShell shell;
        shell.lab().motion = test::squaresMotion(5);
        const auto before = snapshot(shell.lab().motion);
        QVERIFY(!gui::loadMotionFromFile(shell, path));
        QVERIFY(snapshot(shell.lab().motion) == before);
        QVERIFY(shell.opened.empty());
        QCOMPARE(shell.messages.size(), std::size_t{1});
        // The title quotes only the file name, not its folder.
        QCOMPARE(shell.messages[0].first, "Cannot load “" + std::string(c.name) + "”");
        QCOMPARE(shell.messages[0].second, std::string(c.reason));
    }
}

void FileCommandsTest::aFailedSaveKeepsTheOldFile()
{
    test::TestShell shell;
    shell.lab().language = French;
    shell.lab().motion = test::squaresMotion(8);
    // The target's folder does not exist, and the message comes out in French.
    QVERIFY(!gui::saveMotionToFile(shell, dir_.filePath(QStringLiteral("no-such-folder/moto.qvl"))));
    QCOMPARE(shell.messages.size(), std::size_t{1});
    QCOMPARE(shell.messages[0].first, std::string("Impossible d'enregistrer « moto.qvl »"));
    QCOMPARE(shell.messages[0].second, std::string("le dossier n'existe pas"));

    // A folder in the way of the name: the save fails and the folder stays.
    const QString blocked = dir_.filePath(QStringLiteral("blocked.qvl"));
    // The save target is itself a folder with something inside, so the save must fail without
    // removing it.
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("blocked.qvl/inside")));
    QVERIFY(!gui::saveMotionToFile(shell, blocked));
    QCOMPARE(shell.messages.at(1).second, std::string("c'est un dossier"));
    QVERIFY(QFileInfo::exists(blocked + QStringLiteral("/inside")));
    // Checks that no entry beginning with the target's name followed by ".saving" is left next to
    // it.
    QVERIFY(QDir(dir_.path()).entryList({QStringLiteral("blocked.qvl.saving*")}, QDir::AllEntries).isEmpty());
}

void FileCommandsTest::savingAnUnconfirmedMotionIsRefusedInItalian()
{
    // Every language gets the same Italian text, with no detail line. No file dialog opens, so no
    // background hide is counted.
    for (int language : {Italian, English, French}) {
        test::TestShell shell;
        shell.lab().language = static_cast<std::uint8_t>(language);
        guardAgainstDialogs();
        gui::saveMotionCommand(shell, nullptr);
        QCOMPARE(shell.messages.size(), std::size_t{1});
        QCOMPARE(shell.messages[0].first, std::string("dati non validi o non confermati"));
        QCOMPARE(shell.messages[0].second, std::string());
        QCOMPARE(shell.backgroundHidden, 0);
    }
}

void FileCommandsTest::savingATimeLawMotionWritesAllItsRows()
{
    // The time law keeps its own count; no table was shown since.
    test::TestShell shell;
    MotionRecord& m = shell.lab().motion;
    m = test::squaresMotion(20);
    m.rowCount = 8;
    // Saving follows lawRowCount, not rowCount, so 20 records are written: 2400 bytes.
    m.lawRowCount = 20;
    m.sourceTimeLaw = true;
    const QString path = dir_.filePath(QStringLiteral("law.qvl"));
    QVERIFY(gui::saveMotionToFile(shell, path));
    QCOMPARE(QFileInfo(path).size(), qint64(20 * 120));
}

void FileCommandsTest::theCommandsUseTheItalianFileDialogs()
{
    const QString path = dir_.filePath(QStringLiteral("chosen.qvl"));
    QCOMPARE(files::saveMotionFile(test::squaresMotion(6), 6, path.toStdString()), files::MotionFileProblem::None);
    struct Seen {
        QString title;
        QStringList filters;
        QString suffix;
        bool save = false;
        bool confirmsOverwrite = false;
    };
    // Looks at the dialog, then cancels it or chooses `choice`.
    auto answer = [](Seen& seen, const QString& choice) {
        // A zero timer runs once the command's modal file dialog starts its event loop. seen is
        // captured by reference and outlives each command call below.
        QTimer::singleShot(0, [&seen, choice] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            seen = {dialog->windowTitle(), dialog->nameFilters(), dialog->defaultSuffix(),
                    dialog->acceptMode() == QFileDialog::AcceptSave,
                    !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
            if (choice.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(choice);
                // Called through QDialog, where accept is public. The virtual call still reaches
                // the file dialog's own accept, which may refuse the name.
                static_cast<QDialog*>(dialog)->accept();
                if (dialog->isVisible()) {
                    dialog->reject(); // the dialog refused the name itself
                }
            }
        });
    };

    test::TestShell shell;
    shell.lab().language = English;
    shell.lab().motion = test::squaresMotion(8);
    Seen seen;
    answer(seen, {});
    gui::saveMotionCommand(shell, nullptr);
    QCOMPARE(seen.title, QStringLiteral("Quivela"));
    // The save dialog offers one filter, while the load dialog below adds an all-files filter.
    QCOMPARE(seen.filters, QStringList{QStringLiteral("File di dati di un moto (*.Qvl)")});
    QCOMPARE(seen.suffix, QStringLiteral("qvl"));
    QVERIFY(seen.save && seen.confirmsOverwrite);
    // A cancelled save hides nothing, while each load command adds one to backgroundHidden.
    QCOMPARE(shell.backgroundHidden, 0);

    answer(seen, path);
    gui::loadMotionCommand(shell, nullptr);
    QCOMPARE(seen.title, QStringLiteral("Quivela"));
    QCOMPARE(seen.filters, (QStringList{QStringLiteral("File di dati di un moto (*.qvl)"),
                                        QStringLiteral("Tutti file (*.*)")}));
    QVERIFY(!seen.save);
    QCOMPARE(shell.backgroundHidden, 1);
    QCOMPARE(int(shell.lab().motion.fileRowCount), 6);
    QCOMPARE(tableRows(shell), (QList<int>{6, 5, 4}));

    // A typed name that does not exist is taken as it stands; the load says why it fails.
    guardAgainstDialogs();
    // A name that does not exist is accepted by the load dialog, so the load itself reports the
    // failure and the earlier six rows stay in place.
    answer(seen, dir_.filePath(QStringLiteral("typed.qvl")));
    gui::loadMotionCommand(shell, nullptr);
    QCOMPARE(shell.backgroundHidden, 2);
    QCOMPARE(shell.messages.size(), std::size_t{1});
    QCOMPARE(shell.messages[0].first, std::string("Cannot load “typed.qvl”"));
    QCOMPARE(shell.messages[0].second, std::string("no such file"));
    QCOMPARE(int(shell.lab().motion.fileRowCount), 6);
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
