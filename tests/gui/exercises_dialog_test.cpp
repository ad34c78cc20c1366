// File → Class exercises…: what the dialog writes is what `quivela exercise`
// writes for the same choices, and what it refuses it refuses with the
// command's words.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "cli/cli.h"
#include "gui/exercises/exercises_dialog.h"
#include "gui/shell/modal.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

// The dialog's fields, by the options of the command they stand for.
struct Choices {
    // Defaults are what a test leaves untouched. fill writes every one of these fields into the
    // dialog and commandFor turns every one into an option, so a new field needs both to keep the
    // two runs alike.
    int count = 4;
    QString kind;                        // the command's word; empty: mixed
    QStringList s0, v0, a, jerk;         // from, to: as typed in the two fields
    int positions = 10;
    // Kept as text rather than numbers, so refused entries such as "-1" or "12a" reach both the
    // dialog and the command exactly as typed.
    QString noise = QStringLiteral("0.1");
    QString positionError = QStringLiteral("0.5");
    QString timeError = QStringLiteral("0.02");
    bool si = false;
    QString seed = QStringLiteral("1");
    // Becomes "--accept yes" or "--accept no" on the command line; the dialog shows it as a check
    // box.
    bool accept = false;
    // A blank value such as two spaces is how the "no folder" refusal row is made.
    QString folder;
};

// Looks a control up by its objectName. A missing one ends the whole run with qFatal and the
// control's name, so a renamed control is reported at once.
template <class T>
T* child(QDialog& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no %s in the dialog", name);
    }
    return found;
}

// Fills the pair of fields named name + "From" and name + "To". QStringList::value gives an empty
// string for an index it lacks, so an empty list clears both fields, as in the mixed row.
void typeRange(QDialog& dialog, const char* name, const QStringList& typed)
{
    child<QLineEdit>(dialog, (std::string(name) + "From").c_str())->setText(typed.value(0));
    child<QLineEdit>(dialog, (std::string(name) + "To").c_str())->setText(typed.value(1));
}

// Sets every control from c, not only the ones a test changed, so what the dialog holds depends on
// these choices alone.
void fill(QDialog& dialog, const Choices& c)
{
    child<QSpinBox>(dialog, "count")->setValue(c.count);
    // The combo's entries are taken to be in this order: mixed, uniform, accelerated, varied. For
    // example, "accelerated" selects index 2. An unknown word gives indexOf -1, which std::max
    // turns into 0, the mixed entry.
    const QStringList kinds{QString(), QStringLiteral("uniform"), QStringLiteral("accelerated"),
                            QStringLiteral("varied")};
    child<QComboBox>(dialog, "kind")->setCurrentIndex(std::max<int>(0, static_cast<int>(kinds.indexOf(c.kind))));
    typeRange(dialog, "s0", c.s0);
    typeRange(dialog, "v0", c.v0);
    typeRange(dialog, "a", c.a);
    typeRange(dialog, "jerk", c.jerk);
    child<QSpinBox>(dialog, "positions")->setValue(c.positions);
    child<QLineEdit>(dialog, "noise")->setText(c.noise);
    child<QLineEdit>(dialog, "positionError")->setText(c.positionError);
    child<QLineEdit>(dialog, "timeError")->setText(c.timeError);
    // Index 0 stands for "--units cgs" and index 1 for "--units si", matching commandFor.
    child<QComboBox>(dialog, "units")->setCurrentIndex(c.si ? 1 : 0);
    child<QLineEdit>(dialog, "seed")->setText(c.seed);
    child<QCheckBox>(dialog, "accept")->setChecked(c.accept);
    child<QLineEdit>(dialog, "folder")->setText(c.folder);
}

// The same choices as a command line.
std::vector<std::string> commandFor(const Choices& c, const QString& folder)
{
    // "--lang en" makes the command use the same English words that the dialog shows under
    // English, so the refusal texts can be compared.
    std::vector<std::string> args{"--lang", "en", "exercise", "--count", std::to_string(c.count)};
    auto add = [&](const char* option, const QString& value) {
        args.emplace_back(option);
        args.push_back(value.toStdString());
    };
    if (!c.kind.isEmpty()) {
        add("--kind", c.kind);
    }
    // A range becomes a single option value. Both halves give "from:to", one half alone gives that
    // value, and two empty halves give no option, so the kind's own range applies. For example, s0
    // {"2", "4.5"} gives "--s0 2:4.5", a {"1", ""} gives "--a 1", and s0 {"", "3"} gives "--s0 3".
    const std::pair<const char*, const QStringList*> ranges[] = {
        {"--s0", &c.s0}, {"--v0", &c.v0}, {"--a", &c.a}, {"--jerk", &c.jerk}};
    for (const auto& [option, typed] : ranges) {
        const QString from = typed->value(0);
        const QString to = typed->value(1);
        if (!from.isEmpty() || !to.isEmpty()) {
            add(option, from.isEmpty() ? to : to.isEmpty() ? from : from + ":" + to);
        }
    }
    add("--positions", QString::number(c.positions));
    add("--noise", c.noise);
    add("--position-error", c.positionError);
    add("--time-error", c.timeError);
    add("--units", c.si ? QStringLiteral("si") : QStringLiteral("cgs"));
    add("--seed", c.seed);
    add("--accept", c.accept ? QStringLiteral("yes") : QStringLiteral("no"));
    // The folder comes from the parameter rather than c.folder, so the command can write next to
    // the dialog's folder and the two sets of files can be compared.
    add("-o", folder);
    return args;
}

// Holds the exit status and both captured streams of one in-process run of the command line.
struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

CommandRun runCommand(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // Runs in process with an empty standard input. The refusal rows expect status 2 for a choice
    // the command rejects.
    const int status = cli::runCommandLine(args, English, in, out, err);
    return {status, out.str(), err.str()};
}

// What one run of the dialog showed.
struct DialogRun {
    QString problem;       // the refusal under the fields, when shown
    QString focused;       // the objectName of the field with the focus then
    QString told;          // the message that tells what was written
    // True when the dialog was still visible after the write click. This is how a refusal is told
    // apart from a finished write.
    bool stayedOpen = false;
};

// Drives the dialog through the modal hook. The exercises dialog is filled and its write button is
// clicked. A QMessageBox going through the hook is taken to be the report of what was written and
// is answered with Ok. The earlier hook is put back after runExercisesDialog returns, so later
// code gets the hook set in init.
DialogRun runDialog(test::TestShell& shell, const Choices& choices)
{
    DialogRun run;
    QTimer::singleShot(10000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close(); // an unanswered dialog fails the checks instead of hanging
        }
    });
    const gui::ModalHook previous = gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        // Any message box is checked first. Every other dialog reaching the hook is treated as the
        // exercises dialog and gets filled.
        if (auto* told = qobject_cast<QMessageBox*>(&dialog)) {
            run.told = told->text();
            return QMessageBox::Ok;
        }
        fill(dialog, choices);
        child<QPushButton>(dialog, "write")->click();
        // Read straight after the click: a write that succeeds closes the dialog, while a refusal
        // leaves it visible with the problem label shown.
        run.stayedOpen = dialog.isVisible();
        auto* problem = child<QLabel>(dialog, "problem");
        if (problem->isVisible()) {
            run.problem = problem->text();
            // The focus is read only when a problem shows, because each refusal row checks that
            // focus moved to the field at fault.
            run.focused = dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : QString();
        }
        // A refused dialog is reported as Rejected so that runExercisesDialog returns instead of
        // waiting; otherwise the dialog's own result after the click is passed on.
        return run.stayedOpen ? int(QDialog::Rejected) : dialog.result();
    });
    gui::runExercisesDialog(shell, nullptr);
    gui::setModalHook(previous);
    return run;
}

QStringList entriesOf(const QString& folder)
{
    // Includes hidden entries and sorts by name, so a stray dot file or leftover temporary file
    // changes the list. A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the marker "(unreadable)". Two missing student-01.qvl
    // files therefore compare equal, which the refusal test relies on when no exercise was written
    // before.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class ExercisesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheCommandsFilesForTheSameSeed_data();
    void writesTheCommandsFilesForTheSameSeed();
    void refusesWithTheCommandsWordsAndWritesNothing_data();
    void refusesWithTheCommandsWordsAndWritesNothing();
    void theKindTurnsOffTheRangesItsLawHasNot();
    void helpAndTexts();
};

// The rows cover the mixed kind with no ranges typed; a range with an empty upper half plus SI
// units and the largest 64-bit seed; and a one-sided s0 with a single-value jerk range and seed 0.
void ExercisesDialogTest::writesTheCommandsFilesForTheSameSeed_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("s0");
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QStringList>("jerk");
    QTest::addColumn<bool>("si");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("seed");
    QTest::newRow("mixed, the kinds' own ranges") << 7 << QString() << QStringList() << QStringList() << QStringList()
                                                  << false << false << QStringLiteral("2025");
    QTest::newRow("accelerated, ranges typed, SI")
        << 5 << QStringLiteral("accelerated") << QStringList{"2", "4.5"} << QStringList{"1", ""} << QStringList()
        << true << true << QStringLiteral("18446744073709551615");
    QTest::newRow("varied, one value for j") << 3 << QStringLiteral("varied") << QStringList{"", "3"}
                                             << QStringList{"0", "1"} << QStringList{"0.8", "0.8"} << false << true
                                             << QStringLiteral("0");
}

void ExercisesDialogTest::writesTheCommandsFilesForTheSameSeed()
{
    QFETCH(int, count);
    QFETCH(QString, kind);
    QFETCH(QStringList, s0);
    QFETCH(QStringList, a);
    QFETCH(QStringList, jerk);
    QFETCH(bool, si);
    QFETCH(bool, accept);
    QFETCH(QString, seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Choices choices;
    choices.count = count;
    choices.kind = kind;
    choices.s0 = s0;
    choices.a = a;
    choices.jerk = jerk;
    choices.si = si;
    choices.accept = accept;
    choices.seed = seed;
    choices.positions = 9;
    choices.noise = QStringLiteral("0.05");
    choices.folder = dir.filePath(QStringLiteral("3A")); // made by the dialog

    test::TestShell shell;
    shell.lab().language = English;
    // The dialog writes first. The command then writes with the same choices into a second folder,
    // and the same seed must give byte-identical files.
    const DialogRun run = runDialog(shell, choices);
    QCOMPARE(run.problem, QString());
    QVERIFY(!run.stayedOpen);

    const QString byCommand = dir.filePath(QStringLiteral("by-command"));
    const CommandRun command = runCommand(commandFor(choices, byCommand));
    QVERIFY2(command.status == 0, command.err.c_str());

    QStringList expected;
    // Names are padded to two digits: count 7 gives student-01.qvl through student-07.qvl, plus
    // key.csv, which is eight entries in all.
    for (int i = 1; i <= count; ++i) {
        expected << QStringLiteral("student-%1.qvl").arg(i, 2, 10, QLatin1Char('0'));
    }
    expected << QStringLiteral("key.csv");
    expected.sort();
    QCOMPARE(entriesOf(choices.folder), expected);
    QCOMPARE(entriesOf(byCommand), expected);
    for (const QString& name : expected) {
        QVERIFY2(bytesOf(choices.folder + "/" + name) == bytesOf(byCommand + "/" + name), qPrintable(name));
    }
    // The key records the units between commas, so the units choice can be checked there.
    QVERIFY(bytesOf(choices.folder + "/key.csv").contains(si ? ",si," : ",cgs,"));

    // The dialog tells what the command prints, its folder named.
    QString printed = QString::fromStdString(command.out).trimmed();
    // The command's output names its own folder, so that folder is swapped for the dialog's before
    // the comparison.
    printed.replace(byCommand, choices.folder);
    QCOMPARE(run.told, printed);
    // After .arg(count) fills %1, arg(folder, seed) fills the lowest placeholder left, %2, at both
    // of its places, and then %3.
    QVERIFY(run.told.startsWith(QStringLiteral("%1 motion files written in %2, the key in %2/key.csv (seed %3)")
                                    .arg(count)
                                    .arg(choices.folder, seed)));
}

void ExercisesDialogTest::refusesWithTheCommandsWordsAndWritesNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message"); // %1: the folder given
    // When false, the row's message is not checked against the command's error output; these are
    // the seed, blank-folder and non-empty-folder rows.
    QTest::addColumn<bool>("asTheCommand");
    QTest::newRow("range reversed") << "s0" << "s0From"
                                    << "initial position s0: the first value (20) is larger than the second (5)" << true;
    QTest::newRow("range not a number") << "v0" << "v0From" << "initial velocity v0: “1,5” is not a decimal number"
                                        << true;
    QTest::newRow("accelerated with a = 0 only")
        << "a" << "aFrom" << "acceleration a: the range holds nothing but 0, and this motion needs another value" << true;
    QTest::newRow("negative noise") << "noise" << "noise" << "noise: must be 0 or more (-1)" << true;
    QTest::newRow("time error of a second") << "timeError" << "timeError"
                                            << "time error: must be less than 1 s, the time between two positions (1)"
                                            << true;
    QTest::newRow("seed") << "seed" << "seed"
                          << "seed: “12a” is not a whole number from 0 to 18446744073709551615" << false;
    QTest::newRow("no folder") << "no folder" << "folder" << "choose the folder of the files" << false;
    QTest::newRow("folder is a file") << "plain file" << "folder" << "cannot use the folder %1: it is not a folder"
                                      << true;
    QTest::newRow("folder's parent missing")
        << "missing parent" << "folder" << "cannot use the folder %1: no such folder" << true;
    QTest::newRow("folder holds an earlier exercise")
        << "earlier exercise" << "folder"
        << "the folder %1 is not empty: choose an empty folder or make a new one" << false;
    QTest::newRow("folder holds other work") << "other work" << "folder"
                                             << "the folder %1 is not empty: choose an empty folder or make a new one"
                                             << false;
}

void ExercisesDialogTest::refusesWithTheCommandsWordsAndWritesNothing()
{
    QFETCH(QString, what);
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(bool, asTheCommand);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Choices choices;
    // Every row starts from the accelerated kind, so the "a = 0 only" row meets the need for a
    // nonzero acceleration.
    choices.kind = QStringLiteral("accelerated");
    choices.folder = dir.filePath(QStringLiteral("class"));
    if (what == "s0") {
        choices.s0 = QStringList{"20", "5"};
    } else if (what == "v0") {
        choices.v0 = QStringList{"1,5", ""};
    } else if (what == "a") {
        choices.a = QStringList{"0", "0"};
    } else if (what == "noise") {
        choices.noise = QStringLiteral("-1");
    } else if (what == "timeError") {
        choices.timeError = QStringLiteral("1");
    } else if (what == "seed") {
        choices.seed = QStringLiteral("12a");
    } else if (what == "no folder") {
        // Two spaces must count as no folder at all, so the dialog has to treat blank text as
        // empty.
        choices.folder = QStringLiteral("  ");
    } else if (what == "plain file") {
        // Opening for writing creates an empty file at the folder's path, which gives the "not a
        // folder" case.
        QFile file(choices.folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (what == "missing parent") {
        choices.folder = dir.filePath(QStringLiteral("no-such/class"));
    } else if (what == "earlier exercise") {
        // The command writes a full exercise here first, so the folder is not empty and holds a
        // student-01.qvl whose bytes must survive the refused dialog.
        QVERIFY(runCommand(commandFor(choices, choices.folder)).status == 0);
    } else if (what == "other work") {
        // mkpath creates class/lessons, so the folder holds a subfolder but no exercise files.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("class/lessons")));
    }
    // Taken before the dialog runs, so that a refusal can be shown to have created or changed
    // nothing in the temporary folder.
    const QStringList before = entriesOf(dir.path());
    const QByteArray firstBefore = bytesOf(choices.folder + "/student-01.qvl");

    test::TestShell shell;
    shell.lab().language = English;
    const DialogRun run = runDialog(shell, choices);
    QVERIFY(run.stayedOpen);
    QCOMPARE(run.told, QString());
    // Rows with %1 expect the folder, as given, substituted into the message.
    QCOMPARE(run.problem, message.contains("%1") ? message.arg(choices.folder) : message);
    QCOMPARE(run.focused, field);
    QCOMPARE(entriesOf(dir.path()), before);
    QCOMPARE(bytesOf(choices.folder + "/student-01.qvl"), firstBefore);

    // For shared refusals the command must exit with status 2, and its error output must contain
    // the dialog's problem text word for word.
    if (asTheCommand) {
        const CommandRun command = runCommand(commandFor(choices, choices.folder));
        QCOMPARE(command.status, 2);
        QVERIFY2(command.err.find(run.problem.toStdString()) != std::string::npos, command.err.c_str());
    }
}

// Index 0 (mixed) shows "by kind" where the kind decides. Index 1 turns off a and jerk and
// suggests 5 to 15 for v0. Index 2 keeps a and turns off jerk. Index 3 keeps both.
void ExercisesDialogTest::theKindTurnsOffTheRangesItsLawHasNot()
{
    test::TestShell shell;
    shell.lab().language = English;
    gui::ExercisesDialog dialog(shell);
    auto* kind = child<QComboBox>(dialog, "kind");
    const struct {
        int index;
        bool a, jerk;
        QString v0From, v0To, aFrom;
    } cases[] = {
        {0, true, true, "by kind", "", "by kind"},
        {1, false, false, "5", "15", ""},
        {2, true, false, "0", "10", "1"},
        {3, true, true, "2", "10", "0"},
    };
    for (const auto& c : cases) {
        kind->setCurrentIndex(c.index);
        QCOMPARE(child<QLineEdit>(dialog, "aFrom")->isEnabled(), c.a);
        QCOMPARE(child<QLineEdit>(dialog, "jerkTo")->isEnabled(), c.jerk);
        QCOMPARE(child<QLineEdit>(dialog, "v0From")->placeholderText(), c.v0From);
        QCOMPARE(child<QLineEdit>(dialog, "v0To")->placeholderText(), c.v0To);
        QCOMPARE(child<QLineEdit>(dialog, "aFrom")->placeholderText(), c.aFrom);
        // s0 stays available under every kind.
        QVERIFY(child<QLineEdit>(dialog, "s0From")->isEnabled());
    }

    // A value left in a field the kind turned off is not the command's "uniform motion has none".
    QTemporaryDir dir;
    Choices choices;
    choices.kind = QStringLiteral("uniform");
    // Values typed into the a fields, which uniform turns off, must be ignored rather than passed
    // on as an acceleration range.
    choices.a = QStringList{"3", "4"};
    choices.folder = dir.filePath(QStringLiteral("uniform"));
    const DialogRun run = runDialog(shell, choices);
    QCOMPARE(run.problem, QString());
    // The default count of 4 plus key.csv gives five entries.
    QCOMPARE(entriesOf(choices.folder).size(), 5);
}

void ExercisesDialogTest::helpAndTexts()
{
    // Each list is indexed by the language number, 0 to 2, as set on the shell below.
    const QStringList titles{"Esercizi per la classe", "Class exercises", "Exercices pour la classe"};
    const QStringList writes{"&Scrivi i file", "&Write the files", "&Écrire les fichiers"};
    const QStringList s0Labels{"Posizione iniziale s0", "Initial position s0", "Position initiale s0"};
    for (int language = 0; language < 3; ++language) {
        test::TestShell shell;
        shell.lab().language = static_cast<std::uint8_t>(language);
        gui::ExercisesDialog dialog(shell);
        QCOMPARE(dialog.windowTitle(), titles[language]);
        QCOMPARE(child<QPushButton>(dialog, "write")->text(), writes[language]);
        bool labelled = false;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // The label must be the buddy of s0From, so that its shortcut moves focus to that
            // field.
            labelled = labelled || (label->text() == s0Labels[language] && label->buddy()->objectName() == "s0From");
        }
        QVERIFY(labelled);
        // A fresh seed is offered, short enough to be typed again.
        const qulonglong seed = child<QLineEdit>(dialog, "seed")->text().toULongLong();
        QVERIFY(seed >= 1 && seed <= 999999999);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // F1 in a field and the help button must both ask for the same help context, 110, which is
        // why two entries are expected.
        QTest::keyClick(child<QLineEdit>(dialog, "noise"), Qt::Key_F1);
        child<QPushButton>(dialog, "help")->click();
        QCOMPARE(shell.helpContexts, (std::vector<int>{110, 110}));
    }
}

QTEST_MAIN(ExercisesDialogTest)
#include "exercises_dialog_test.moc"
