// The data-entry window's pages beyond the typed positions: errors, time intervals,
// time law and memory.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// Tests the data-entry window's error, interval, time-law, spinner and memory pages through the
// Opened fixture, which opens the window in a shell that records messages, questions and help
// contexts.
class DataEntryPagesTest : public QObject {
    Q_OBJECT
private slots:
    void errorPage();
    void intervals();
    void timeLawPage();
    void positionsSpinnerAccelerates();
    void memorySlots();
};

void DataEntryPagesTest::errorPage()
{
    Opened w;
    typePositions(w, kSquares);
    // A stale text in row 2 of the position grid's error column, to see whether choosing the third
    // mode clears it.
    setCell(w.grid("disgriglia"), 2, 2, "old");
    // The third position-error mode empties the absolute field, disables both position fields and
    // clears the grid's error cell.
    w.choose("Radiodistanze", 3);
    QCOMPARE(w.get<QLineEdit>("Erasdis")->text(), QString());
    QVERIFY(!w.get<QLineEdit>("Erasdis")->isEnabled());
    QVERIFY(!w.get<QLineEdit>("Erpedis")->isEnabled());
    QCOMPARE(cell(w.grid("disgriglia"), 2, 2), QString());
    QVERIFY(w.get<QLineEdit>("Erpetem")->isEnabled()); // the time group has not been clicked

    // Passing through the second mode back to the first re-enables the absolute field and fills it
    // with 0.05, not the 0.5 shown at opening.
    w.choose("Radiodistanze", 2);
    w.choose("Radiodistanze", 1);
    QCOMPARE(w.get<QLineEdit>("Erasdis")->text(), QString("0.05"));
    QVERIFY(w.get<QLineEdit>("Erasdis")->isEnabled());
    QVERIFY(!w.get<QLineEdit>("Erpedis")->isEnabled());

    // Two bad fields: two boxes, positions first.
    w.get<QLineEdit>("Erasdis")->setText("abc");
    // A negative relative time error is invalid, as is "abc" for the absolute position error.
    w.get<QLineEdit>("Erpetem")->setText("-1");
    w.click("errore");
    // One message per bad field, in the order positions then times.
    QCOMPARE(w.shell->messages.size(), std::size_t(2));
    QCOMPARE(w.shell->messages[0].first, std::string("errore assoluto sulle distanze"));
    QCOMPARE(w.shell->messages[0].second, std::string("indefinito"));
    QCOMPARE(w.shell->messages[1].first, std::string("errore relativo sui tempi"));
    // A failed apply leaves the fields in normal weight.
    QVERIFY(!w.get<QLineEdit>("Erasdis")->font().bold());

    w.get<QLineEdit>("Erasdis")->setText("0");
    w.get<QLineEdit>("Erpetem")->setText("1");
    w.click("errore");
    // Valid values add no message; the count is still the two from before.
    QCOMPARE(w.shell->messages.size(), std::size_t(2));
    QVERIFY(w.get<QLineEdit>("Erasdis")->font().bold());
    QVERIFY(w.get<QLineEdit>("Erpetem")->font().bold());
    // Leaving the page and coming back returns the fields to normal weight.
    w.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w.get<QTabWidget>("PageControl1")->setCurrentIndex(0);
    QVERIFY(!w.get<QLineEdit>("Erasdis")->font().bold());

    w.click("aiuto201");
    w.click("aiuto203");
    // Help contexts are recorded in click order.
    QCOMPARE(w.shell->helpContexts, (std::vector<int>{201, 203}));

    // The modes and fields are what the confirmation uses.
    w.click("dati");
    // Confirming uses the modes and fields set above.
    QVERIFY(w.motion().dataConfirmed);
    // The position error is the absolute 0 that was entered.
    QCOMPARE(w.motion().text(MotionColumn::positionError, 3), std::string(" ± 0"));
    // Row 3 is timed at 2.00, and the relative time error of 1 applied to it matches ±0.02.
    QCOMPARE(w.motion().text(MotionColumn::timeError, 3), std::string(" ± 0.02"));
}

void DataEntryPagesTest::intervals()
{
    Opened w;
    typePositions(w, kSquares);
    auto* deltaT = w.get<QLineEdit>("deltamt");
    // The mask allows up to six optional characters of any kind, shown as '_' when blank, so "abc"
    // can be typed and is refused only when applied.
    QCOMPARE(deltaT->inputMask(), QString("xxxxxx;_"));
    deltaT->clear();
    QTest::keyClicks(deltaT, "0.5");
    // Button1 rebuilds the time column from the interval: row 3 is at 2 × 0.5 = 1.00.
    w.click("Button1");
    QVERIFY(w.shell->messages.empty());
    QCOMPARE(cell(w.grid("temgriglia"), 1, 3), QString("1.00"));
    // The interval is kept as the text the user typed.
    QCOMPARE(w.motion().deltaTText, std::string("0.5"));

    // Enter in the field is its own OK, not the page's.
    deltaT->setFocus();
    deltaT->clear();
    QTest::keyClicks(deltaT, "2");
    QTest::keyClick(deltaT, Qt::Key_Return);
    // With an interval of 2, row 3 is at 2 × 2 = 4.00.
    QCOMPARE(cell(w.grid("temgriglia"), 1, 3), QString("4.00"));
    // Applying the interval does not confirm the data.
    QVERIFY(!w.motion().dataConfirmed);

    deltaT->clear();
    QTest::keyClicks(deltaT, "abc");
    w.click("Button1");
    // An unreadable interval is reported with an empty second part.
    QCOMPARE(w.lastMessage().first, std::string("intervalli di tempo non definiti"));
    QCOMPARE(w.lastMessage().second, std::string());
    // The time column is left at zero; row 8 shows 0.00.
    QCOMPARE(cell(w.grid("temgriglia"), 1, 8), QString("0.00"));
    w.click("dati");
    // All-zero times then fail the confirmation on the times.
    QCOMPARE(w.lastMessage().first, std::string("incongruenza sui tempi"));

    // The first interval option switches to hand-typed times: the field and its button are
    // disabled and the time cells are emptied.
    w.choose("intervalli", 1);
    QVERIFY(!deltaT->isEnabled());
    QVERIFY(!w.get<QPushButton>("Button1")->isEnabled());
    QCOMPARE(cell(w.grid("temgriglia"), 1, 1), QString());
    // Irregular times that only hand entry can give.
    const QStringList times{"0", "0.5", "1", "2", "3", "5", "8", "13"};
    for (int i = 0; i < times.size(); ++i) {
        setCell(w.grid("temgriglia"), 1, i + 1, times[i]);
    }
    const std::size_t before = w.shell->messages.size();
    w.click("dati");
    // The confirmation adds no message.
    QCOMPARE(w.shell->messages.size(), before);
    QCOMPARE(w.motion().text(MotionColumn::time, 8), std::string("13"));
    // Hand-typed times drop the stored interval text.
    QCOMPARE(w.motion().deltaTText, std::string());
}

void DataEntryPagesTest::timeLawPage()
{
    // French, so the law's position header reads "So".
    Opened w(French);
    QTableWidget* law = w.grid("formgriglia");
    QCOMPARE(cell(law, 1, 1), QString("     So"));
    QCOMPARE(cell(law, 1, 3), QString("      a"));
    // Initial position, initial velocity and acceleration all zero.
    setCell(law, 2, 1, "0");
    setCell(law, 2, 2, "0");
    setCell(law, 2, 3, "0");
    w.click("formula");
    // A law with every coefficient zero is refused with the invalid-data message and leaves the
    // data unconfirmed.
    QCOMPARE(w.lastMessage().first, std::string("données non valides ou non confirmées"));
    QVERIFY(!w.motion().dataConfirmed);

    // An acceleration beyond the seven decimals that will be shown.
    setCell(law, 2, 3, "2.000000001");
    auto* positions = w.get<QLineEdit>("posizioni");
    positions->selectAll();
    QTest::keyClicks(positions, "150"); // more than the spinner's 99
    w.click("formula");
    // Still only the earlier message: the clamped count raises none.
    QCOMPARE(w.shell->messages.size(), std::size_t(1));
    QVERIFY(w.motion().dataConfirmed);
    // The requested 150 positions are clamped to 99, and the field shows the clamped value.
    QCOMPARE(int(w.motion().lawRowCount), 99);
    QCOMPARE(positions->text(), QString("99"));
    // The acceleration is shown with seven decimals.
    QCOMPARE(w.motion().text(MotionColumn::acceleration, 1), std::string("2.0000000"));
    // Row 99 is at t = 98 s with the 1-second interval, so ½ × 2 × 98² = 9604.00.
    QCOMPARE(w.motion().text(MotionColumn::position, 99), std::string("9604.00"));
    QVERIFY(law->font().bold());
    // The manual page still shows, and confirms, its own number of data.
    QCOMPARE(w.get<QLineEdit>("numdati")->text(), QString("8"));
    QCOMPARE(w.grid("disgriglia")->rowCount(), 8);
    QCOMPARE(w.grid("temgriglia")->rowCount(), 8);
    typePositions(w, kSquares);
    w.click("dati");
    QCOMPARE(w.shell->messages.size(), std::size_t(1));
    // Confirming the manual page replaces the law's motion, so it is no longer from the time law.
    QVERIFY(w.motion().dataConfirmed && !w.motion().sourceTimeLaw);

    // Index 0 of the unit box is the metre system: headers and unit names change.
    w.get<QComboBox>("SI")->setCurrentIndex(0);
    QCOMPARE(w.grid("disgriglia")->horizontalHeaderItem(1)->text(), QString("      (m)"));
    QCOMPARE(w.motion().velocityUnit, std::string("(m/s)"));
    // The stored value stays 9604; changing units relabels but does not rescale.
    QCOMPARE(w.motion().value(MotionColumn::position, 99), 9604.0F);
    w.get<QComboBox>("SI")->setCurrentIndex(1);
    // Index 1 restores the cgs units.
    QCOMPARE(w.motion().accelerationUnit, std::string("(cm/s²)"));

    // Enter in the positions field generates the law, as its OK does.
    w.showPageOf(law);
    // With a = 1 and 10 positions, row 10 is at t = 9 s: ½ × 81 = 40.50.
    setCell(law, 2, 3, "1");
    positions->selectAll();
    QTest::keyClicks(positions, "10");
    QTest::keyClick(positions, Qt::Key_Return);
    QCOMPARE(int(w.motion().lawRowCount), 10);
    QCOMPARE(w.motion().text(MotionColumn::position, 10), std::string("40.50"));
}

void DataEntryPagesTest::positionsSpinnerAccelerates()
{
    Opened w;
    auto* field = w.get<QLineEdit>("posizioni");
    auto* spinner = w.get<QSpinBox>("pposiz");
    // Repeated presses without a release act like a held button, which speeds up the steps.
    auto hold = [&](int clicks) {
        for (int i = 0; i < clicks; ++i) {
            QTest::keyPress(spinner, Qt::Key_Up); // pressed, never released
        }
    };
    hold(9);
    // Starting from 20, nine presses step by 1 each, up to 29.
    QCOMPARE(spinner->value(), 29);
    hold(10);
    // The next ten presses step by 2, up to 49.
    QCOMPARE(spinner->value(), 49);
    hold(1);
    // The following press steps by 5, up to 54.
    QCOMPARE(spinner->value(), 54);
    hold(20);
    // Further presses stop at the maximum of 99.
    QCOMPARE(spinner->value(), 99);
    // The positions field follows the spinner.
    QCOMPARE(field->text(), QString("99"));
    // Releasing starts again with steps of 1.
    QTest::mouseRelease(spinner, Qt::LeftButton);
    QTest::keyClick(spinner, Qt::Key_Down);
    // After the release, one Down key steps by 1 again.
    QCOMPARE(spinner->value(), 98);
    QCOMPARE(int(w.motion().lawRowCount), 0); // only the OK takes the count

    // The wheel has no press to hold: every notch is a step of 1.
    spinner->setValue(20);
    for (int i = 0; i < 25; ++i) {
        // An angle delta of 120 eighths of a degree is one standard wheel notch.
        QWheelEvent notch(QPointF(5, 5), spinner->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spinner, &notch);
    }
    QCOMPARE(spinner->value(), 45);

    field->selectAll();
    QTest::keyClicks(field, "2");
    QTest::keyClick(field, Qt::Key_Return);
    // Enter in the field passes its value to the spinner, which then reads 4.
    QCOMPARE(spinner->value(), 4);
}

void DataEntryPagesTest::memorySlots()
{
    Opened w;
    auto* storeSlot = w.get<QSpinBox>("pnumoto");
    auto* recallSlot = w.get<QSpinBox>("pmotonum");
    w.click("memorizza");
    // Storing before any confirmation is refused.
    QCOMPARE(w.lastMessage().first, std::string("dati non validi o non confermati"));

    typePositions(w, kSquares);
    w.click("dati");
    storeSlot->setValue(2);
    w.click("memorizza");
    storeSlot->setValue(4);
    w.click("memorizza");
    // The label lists each occupied slot in order.
    QCOMPARE(w.get<QLabel>("occupate")->text(), QString("Attualmente sono occupate le memorie:  2 4"));

    // A second motion of 12 rows in slot 2: the question, first refused, then accepted.
    w.get<QSpinBox>("pnumdati")->setValue(12);
    // Rows 9 to 12 continue the squares: 64, 81, 100, 121.
    for (int i = 9; i <= 12; ++i) {
        setCell(w.grid("disgriglia"), 1, i, QString::number((i - 1) * (i - 1)));
    }
    w.click("dati");
    QVERIFY(w.motion().dataConfirmed);
    storeSlot->setValue(2);
    w.shell->answers = {false};
    w.click("memorizza");
    // Storing in an occupied slot asks first.
    QCOMPARE(w.shell->questions.back(), std::string("l'indice è già stato usato per un altro moto. Salvi?"));
    QCOMPARE(w.shell->questionOrders.back(), gui::AnswerOrder::NoOk); // "No", then "OK"
    // memories is indexed from 0, so slot 2 is memories[1]; after the refusal it still holds the
    // 8-row motion.
    QCOMPARE(int(w.motion().memories[1].rowCount), 8);
    w.shell->answers = {true};
    w.click("memorizza");
    // After the acceptance, slot 2 holds the 12-row motion.
    QCOMPARE(int(w.motion().memories[1].rowCount), 12);

    recallSlot->setValue(3);
    w.click("richiama");
    // Recalling an empty slot reports that there is no data.
    QCOMPARE(w.lastMessage().first, std::string("non sono presenti dati"));

    // Back to 8 rows, then recall the 12-row motion.
    w.get<QSpinBox>("pnumdati")->setValue(8);
    w.click("dati");
    QCOMPARE(int(w.motion().rowCount), 8);
    const std::size_t before = w.shell->messages.size();
    recallSlot->setValue(2);
    w.click("richiama");
    // A successful recall adds no message.
    QCOMPARE(w.shell->messages.size(), before);
    // Recalling resizes the grids, the row field and the motion to the stored 12 rows, confirms
    // the data and marks the grid bold.
    QCOMPARE(w.grid("disgriglia")->rowCount(), 12);
    QCOMPARE(w.get<QLineEdit>("numdati")->text(), QString("12"));
    QCOMPARE(int(w.motion().rowCount), 12);
    QVERIFY(w.motion().dataConfirmed);
    QCOMPARE(w.motion().text(MotionColumn::position, 12), std::string("121"));
    QVERIFY(w.grid("disgriglia")->font().bold());
}

QTEST_MAIN(DataEntryPagesTest)
#include "data_entry_pages_test.moc"
