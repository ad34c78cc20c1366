/*
 * Tests the print size dialog, a combo box of sixteen labelled sizes whose current index plus one
 * is stored as the shell's printSize. Most tests run the dialog through runPrintSizeDialog with a
 * modal hook that answers it in place, so that OK, Annulla, Escape and closing can each be checked
 * against the stored size. The remaining tests build the dialog directly to check the initial
 * choice, layout, texts, cursor and F1 help.
 */
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QtTest>

#include "gui/printing/print_size_dialog.h"
#include "gui/shell/modal.h"
#include "gui/shell/pictures.h"
#include "support/test_shell.h"

using namespace quivela;

namespace {

QComboBox* list(QDialog& dialog) { return dialog.findChild<QComboBox*>(QStringLiteral("rapporto")); }
QPushButton* button(QDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }

// Runs the dialog as the menu does, answering it with `answer`.
void runAnswered(test::TestShell& shell, const std::function<void(QDialog&)>& answer)
{
    // A three-second fallback closes whatever modal widget is still open, so an answer that leaves
    // the dialog up makes the test fail rather than hang.
    QTimer::singleShot(3000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close(); // an unanswered dialog fails the checks instead of hanging
        }
    });
    // The hook receives the dialog the run would show and returns its result once answer has
    // acted; answer is captured by reference, which holds because the run ends before this
    // function returns.
    const gui::ModalHook previous = gui::setModalHook([&](QDialog& dialog) -> std::optional<int> {
        answer(dialog);
        return dialog.result();
    });
    gui::runPrintSizeDialog(shell, nullptr);
    // The previous hook is restored so the next run starts without this answer.
    gui::setModalHook(previous);
}

} // namespace

class PrintSizeDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheCurrentSize_data();
    void showsTheCurrentSize();
    void okStoresTheChoiceAndReopeningShowsIt();
    void cancelEscapeAndCloseKeepTheSize();
    void okWithoutAChoiceKeepsTheSize();
    void layoutTextsAndHelp();
};

void PrintSizeDialogTest::showsTheCurrentSize_data()
{
    QTest::addColumn<int>("printSize");
    QTest::addColumn<QString>("shown");
    // printSize n selects index n - 1, whose text is n + 2: 8 shows "10 " with its trailing space,
    // 1 shows "3" and 16 shows "18".
    QTest::newRow("start") << 8 << QStringLiteral("10 ");
    QTest::newRow("smallest") << 1 << QStringLiteral("3");
    QTest::newRow("largest") << 16 << QStringLiteral("18");
    // Values outside 1..16 leave the combo with no current item, so the index is -1 and the text
    // is empty.
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("past the list") << 17 << QString();
}

void PrintSizeDialogTest::showsTheCurrentSize()
{
    QFETCH(int, printSize);
    QFETCH(QString, shown);
    test::TestShell shell;
    shell.lab().printSize = static_cast<std::uint8_t>(printSize);
    gui::PrintSizeDialog dialog(shell);
    QCOMPARE(list(dialog)->currentText(), shown);
    QCOMPARE(list(dialog)->currentIndex(), shown.isEmpty() ? -1 : printSize - 1);
}

void PrintSizeDialogTest::okStoresTheChoiceAndReopeningShowsIt()
{
    test::TestShell shell;
    runAnswered(shell, [](QDialog& dialog) {
        list(dialog)->setCurrentIndex(list(dialog)->findText(QStringLiteral("3")));
        button(dialog, "BitBtn1")->click();
    });
    // Choosing "3", which is index 0, stores 1.
    QCOMPARE(int(shell.lab().printSize), 1);

    QString reopened;
    runAnswered(shell, [&](QDialog& dialog) {
        reopened = list(dialog)->currentText();
        // Index 12 stores 13, and the reopened dialog must first show the choice stored by the
        // previous run.
        list(dialog)->setCurrentIndex(12); // "15 "
        button(dialog, "BitBtn1")->click();
    });
    QCOMPARE(reopened, QStringLiteral("3"));
    QCOMPARE(int(shell.lab().printSize), 13);
}

void PrintSizeDialogTest::cancelEscapeAndCloseKeepTheSize()
{
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> leaves{
        {"Annulla", [](QDialog& d) { button(d, "BitBtn2")->click(); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"title-bar close", [](QDialog& d) { d.close(); }},
    };
    // Each way out gets a fresh shell at size 5 and picks index 0 first, so a stored 1 would show
    // that the choice leaked through.
    for (const auto& [name, leave] : leaves) {
        test::TestShell shell;
        shell.lab().printSize = 5;
        runAnswered(shell, [&leave](QDialog& dialog) {
            list(dialog)->setCurrentIndex(0);
            leave(dialog);
        });
        QVERIFY2(shell.lab().printSize == 5, name);
    }
}

void PrintSizeDialogTest::okWithoutAChoiceKeepsTheSize()
{
    // Only a damaged value can leave the list without a choice; OK must not turn it into 0.
    test::TestShell shell;
    shell.lab().printSize = 17;
    // printSize 17 has no entry, so the list has no current choice when OK is pressed.
    runAnswered(shell, [](QDialog& dialog) { button(dialog, "BitBtn1")->click(); });
    QCOMPARE(int(shell.lab().printSize), 17);
}

void PrintSizeDialogTest::layoutTextsAndHelp()
{
    // Three entries carry a trailing space, and the comparison is exact.
    const QStringList entries{"3", "4", "5 ", "6", "7", "8", "9", "10 ", "11", "12", "13", "14", "15 ", "16", "17", "18"};
    const QStringList captions{"Dimensione delle stampe ", "Print size", "Dimensions des impressions"};
    for (int language = 0; language < 3; ++language) {
        test::TestShell shell;
        shell.lab().language = static_cast<std::uint8_t>(language);
        gui::PrintSizeDialog dialog(shell);
        QCOMPARE(dialog.windowTitle(), captions[language]);
        QCOMPARE(dialog.size(), QSize(309, 135));
        QComboBox* rapporto = list(dialog);
        QVERIFY(!rapporto->isEditable());
        QStringList shown;
        for (int i = 0; i < rapporto->count(); ++i) {
            shown << rapporto->itemText(i);
        }
        QCOMPARE(shown, entries);
        auto* panel = dialog.findChild<QFrame*>(QStringLiteral("Panel1"));
        QCOMPARE(panel->geometry(), QRect(8, 8, 185, 113));
        QCOMPARE(rapporto->parentWidget(), panel);
        // The combo is a child of Panel1 and is centred across its 185-pixel width.
        QCOMPARE(rapporto->x(), (185 - rapporto->width()) / 2);

        QPushButton* ok = button(dialog, "BitBtn1");
        QPushButton* cancel = button(dialog, "BitBtn2");
        QCOMPARE(ok->geometry(), QRect(216, 24, 75, 25));
        QCOMPARE(cancel->geometry(), QRect(216, 80, 75, 25));
        QCOMPARE(ok->text(), QStringLiteral("  "));
        QCOMPARE(ok->toolTip(), QStringLiteral("conferma"));
        QCOMPARE(cancel->text(), QStringLiteral("Annulla"));
        QCOMPARE(cancel->toolTip(), QStringLiteral("annulla"));
        QVERIFY(cancel->font().bold());
        // Both buttons must use the same hand cursor picture, compared pixel for pixel.
        const QImage pointer = gui::handCursor().pixmap().toImage();
        QVERIFY(!pointer.isNull());
        QCOMPARE(ok->cursor().pixmap().toImage(), pointer);
        QCOMPARE(cancel->cursor().pixmap().toImage(), pointer);

        // F1 on the dialog reports help context 900 exactly once.
        QTest::keyClick(&dialog, Qt::Key_F1);
        QCOMPARE(shell.helpContexts, std::vector<int>{900});
    }
}

QTEST_MAIN(PrintSizeDialogTest)
#include "print_size_dialog_test.moc"
