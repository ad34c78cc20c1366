#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "gui/entry/data_entry_window.h"
#include "support/test_shell.h"

using namespace quivela;
using quivela::test::TestShell;

namespace {

// A data-entry window opened through the shell, as the menu opens it.
struct Opened {
    std::unique_ptr<TestShell> shell = std::make_unique<TestShell>();
    QWidget* window = nullptr;

    explicit Opened(int language = Italian)
    {
        shell->lab().language = static_cast<std::uint8_t>(language);
        shell->lab().screenWidth = 1024;
        shell->openOrRaise(WindowDataEntry);
        window = shell->toolWindow(WindowDataEntry);
    }

    template <typename T> T* get(const char* name) const
    {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) {
            qFatal("no control named %s", name);
        }
        return child;
    }
    QTableWidget* grid(const char* name) const { return get<QTableWidget>(name); }
    // Brings the page that holds `control` to the front, as a user would.
    void showPageOf(QWidget* control) const
    {
        auto* tabs = get<QTabWidget>("PageControl1");
        for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
            if (tabs->indexOf(w) >= 0) {
                tabs->setCurrentWidget(w);
                return;
            }
        }
    }
    void click(const char* name) const
    {
        auto* button = get<QPushButton>(name);
        showPageOf(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void choose(const char* group, int item) const
    {
        auto* radio = get<QRadioButton>((QString::fromLatin1(group) + QString::number(item)).toLatin1().constData());
        showPageOf(radio);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2)); // on its circle
    }
    MotionRecord& motion() const { return shell->lab().motion; }
    const test::ShownMessage& lastMessage() const { return shell->messages.back(); }
};

QString cell(QTableWidget* grid, int column, int row)
{
    const QTableWidgetItem* item = grid->item(row - 1, column - 1);
    return item == nullptr ? QString() : item->text();
}

void setCell(QTableWidget* grid, int column, int row, const QString& text)
{
    grid->item(row - 1, column - 1)->setText(text);
}

// Types into a cell through its editor and leaves the editor open.
void typeInto(const Opened& w, QTableWidget* grid, int column, int row, const QString& text)
{
    w.showPageOf(grid);
    grid->setCurrentCell(row - 1, column - 1);
    // The editor opens on the current cell (the one closed before waits to be deleted).
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

void typePositions(const Opened& w, const QStringList& positions)
{
    for (int i = 0; i < positions.size(); ++i) {
        setCell(w.grid("disgriglia"), 1, i + 1, positions[i]);
    }
}

const QStringList kSquares{"0", "1", "4", "9", "16", "25", "36", "49"};

} // namespace

class DataEntryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsStartState_data();
    void opensWithItsStartState();
    void typedPositionsAreConfirmed();
    void eachMistakeGetsItsMessage();
    void rowCountKeepsHiddenTexts();
    void gridLinesAreTwoPixelsWide();
    void errorPage();
    void intervals();
    void timeLawPage();
    void positionsSpinnerAccelerates();
    void memorySlots();
    void typedValuesReachTheirOwnCells();
    void closingFreesTheWindow();
};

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
    QCOMPARE(cell(times, 1, 1), QString("0.00"));
    QCOMPARE(cell(times, 1, 8), QString("7.00"));
    QCOMPARE(cell(positions, 1, 1), QString());
    QCOMPARE(w.get<QLineEdit>("numdati")->text(), QString("8"));
    QVERIFY(w.get<QLineEdit>("numdati")->isReadOnly());
    QCOMPARE(w.get<QLineEdit>("posizioni")->text(), QString("20"));
    QCOMPARE(w.get<QComboBox>("SI")->currentText(), QString(" cgs"));
    QCOMPARE(w.get<QLineEdit>("deltamt")->text(), QString("1.0000"));
    QCOMPARE(w.get<QLineEdit>("Erasdis")->text(), QString("0.5"));
    QCOMPARE(w.get<QLineEdit>("Erpedis")->text(), QString());
    QCOMPARE(w.get<QLineEdit>("Erastem")->text(), QString());
    QCOMPARE(w.get<QLineEdit>("Erpetem")->text(), QString("2.0"));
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
    QCOMPARE(w.motion().text(MotionColumn::positionError, 1), std::string(" ± 0.5"));
    QCOMPARE(cell(w.grid("disgriglia"), 2, 3), QString("0.5"));
    QCOMPARE(cell(w.grid("temgriglia"), 2, 2), QString("0.02"));
    QVERIFY(w.grid("disgriglia")->font().bold());
    QVERIFY(w.grid("temgriglia")->font().bold());

    // Entering the page again returns the grids to normal.
    auto* tabs = w.get<QTabWidget>("PageControl1");
    tabs->setCurrentIndex(3);
    tabs->setCurrentIndex(2);
    QVERIFY(!w.grid("disgriglia")->font().bold());
}

void DataEntryWindowTest::eachMistakeGetsItsMessage()
{
    Opened w(English);
    typePositions(w, kSquares);
    setCell(w.grid("disgriglia"), 1, 5, "2,5");
    w.click("dati");
    QCOMPARE(w.shell->messages.size(), std::size_t(1));
    QCOMPARE(w.lastMessage().first, std::string("the value of the space of the "));
    QCOMPARE(w.lastMessage().second, std::string("5° position is not definite"));
    QVERIFY(!w.lastMessage().full);
    QVERIFY(!w.motion().dataConfirmed);
    QVERIFY(!w.grid("disgriglia")->font().bold());

    setCell(w.grid("disgriglia"), 1, 5, "16");
    setCell(w.grid("disgriglia"), 1, 2, "0.3");
    w.click("dati");
    QCOMPARE(w.lastMessage().first, std::string("incongruity of the error on the space of the position n."));
    QCOMPARE(w.lastMessage().second, std::string("2"));
    QVERIFY(w.lastMessage().full);

    // Enter in the grid presses the page's default button, OK.
    setCell(w.grid("disgriglia"), 1, 2, "1");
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
        rows->stepUp();
    }
    QCOMPARE(w.grid("disgriglia")->rowCount(), 12);
    QCOMPARE(w.grid("disgriglia")->model()->headerData(11, Qt::Vertical).toString(), QString("12"));
    QCOMPARE(cell(w.grid("temgriglia"), 1, 12), QString("11.00"));
    rows->setValue(3);
    QCOMPARE(w.grid("disgriglia")->rowCount(), 3);
    rows->stepDown();
    QCOMPARE(rows->value(), 3);
    rows->setValue(8);
    QCOMPARE(cell(w.grid("disgriglia"), 1, 8), QString("49"));
    rows->setValue(99);
    QCOMPARE(w.grid("temgriglia")->rowCount(), 99);
    QCOMPARE(cell(w.grid("temgriglia"), 1, 99), QString("98.00"));
    rows->stepUp();
    QCOMPARE(rows->value(), 99);
}

void DataEntryWindowTest::gridLinesAreTwoPixelsWide()
{
    Opened w;
    for (const char* name : {"disgriglia", "temgriglia"}) {
        QTableWidget* grid = w.grid(name);
        w.showPageOf(grid);
        const QImage image = grid->viewport()->grab().toImage();
        // Across the line between the value and error columns, halfway down row 2.
        const int line = grid->columnViewportPosition(1) - 1;
        const int y = grid->rowViewportPosition(1) + 12;
        QCOMPARE(image.pixel(line - 1, y), image.pixel(line, y));
        QVERIFY(image.pixel(line - 2, y) != image.pixel(line, y));
        // And across the line under row 1, halfway along the value column.
        const int under = grid->rowViewportPosition(1) - 1;
        const int x = grid->columnViewportPosition(0) + 20;
        QCOMPARE(image.pixel(x, under - 1), image.pixel(x, under));
        QVERIFY(image.pixel(x, under - 2) != image.pixel(x, under));
    }
}

void DataEntryWindowTest::errorPage()
{
    Opened w;
    typePositions(w, kSquares);
    setCell(w.grid("disgriglia"), 2, 2, "old");
    w.choose("Radiodistanze", 3);
    QCOMPARE(w.get<QLineEdit>("Erasdis")->text(), QString());
    QVERIFY(!w.get<QLineEdit>("Erasdis")->isEnabled());
    QVERIFY(!w.get<QLineEdit>("Erpedis")->isEnabled());
    QCOMPARE(cell(w.grid("disgriglia"), 2, 2), QString());
    QVERIFY(w.get<QLineEdit>("Erpetem")->isEnabled()); // the time group has not been clicked

    w.choose("Radiodistanze", 2);
    w.choose("Radiodistanze", 1);
    QCOMPARE(w.get<QLineEdit>("Erasdis")->text(), QString("0.05"));
    QVERIFY(w.get<QLineEdit>("Erasdis")->isEnabled());
    QVERIFY(!w.get<QLineEdit>("Erpedis")->isEnabled());

    // Two bad fields: two boxes, positions first.
    w.get<QLineEdit>("Erasdis")->setText("abc");
    w.get<QLineEdit>("Erpetem")->setText("-1");
    w.click("errore");
    QCOMPARE(w.shell->messages.size(), std::size_t(2));
    QCOMPARE(w.shell->messages[0].first, std::string("errore assoluto sulle distanze"));
    QCOMPARE(w.shell->messages[0].second, std::string("indefinito"));
    QCOMPARE(w.shell->messages[1].first, std::string("errore relativo sui tempi"));
    QVERIFY(!w.get<QLineEdit>("Erasdis")->font().bold());

    w.get<QLineEdit>("Erasdis")->setText("0");
    w.get<QLineEdit>("Erpetem")->setText("1");
    w.click("errore");
    QCOMPARE(w.shell->messages.size(), std::size_t(2));
    QVERIFY(w.get<QLineEdit>("Erasdis")->font().bold());
    QVERIFY(w.get<QLineEdit>("Erpetem")->font().bold());
    w.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w.get<QTabWidget>("PageControl1")->setCurrentIndex(0);
    QVERIFY(!w.get<QLineEdit>("Erasdis")->font().bold());

    w.click("aiuto201");
    w.click("aiuto203");
    QCOMPARE(w.shell->helpContexts, (std::vector<int>{201, 203}));

    // The modes and fields are what the confirmation uses.
    w.click("dati");
    QVERIFY(w.motion().dataConfirmed);
    QCOMPARE(w.motion().text(MotionColumn::positionError, 3), std::string(" ± 0"));
    QCOMPARE(w.motion().text(MotionColumn::timeError, 3), std::string(" ± 0.02"));
}

void DataEntryWindowTest::intervals()
{
    Opened w;
    typePositions(w, kSquares);
    auto* deltaT = w.get<QLineEdit>("deltamt");
    QCOMPARE(deltaT->inputMask(), QString("xxxxxx;_"));
    deltaT->clear();
    QTest::keyClicks(deltaT, "0.5");
    w.click("Button1");
    QVERIFY(w.shell->messages.empty());
    QCOMPARE(cell(w.grid("temgriglia"), 1, 3), QString("1.00"));
    QCOMPARE(w.motion().deltaTText, std::string("0.5"));

    // Enter in the field is its own OK, not the page's.
    deltaT->setFocus();
    deltaT->clear();
    QTest::keyClicks(deltaT, "2");
    QTest::keyClick(deltaT, Qt::Key_Return);
    QCOMPARE(cell(w.grid("temgriglia"), 1, 3), QString("4.00"));
    QVERIFY(!w.motion().dataConfirmed);

    deltaT->clear();
    QTest::keyClicks(deltaT, "abc");
    w.click("Button1");
    QCOMPARE(w.lastMessage().first, std::string("intervalli di tempo non definiti"));
    QCOMPARE(w.lastMessage().second, std::string());
    QCOMPARE(cell(w.grid("temgriglia"), 1, 8), QString("0.00"));
    w.click("dati");
    QCOMPARE(w.lastMessage().first, std::string("incongruenza sui tempi"));

    w.choose("intervalli", 1);
    QVERIFY(!deltaT->isEnabled());
    QVERIFY(!w.get<QPushButton>("Button1")->isEnabled());
    QCOMPARE(cell(w.grid("temgriglia"), 1, 1), QString());
    const QStringList times{"0", "0.5", "1", "2", "3", "5", "8", "13"};
    for (int i = 0; i < times.size(); ++i) {
        setCell(w.grid("temgriglia"), 1, i + 1, times[i]);
    }
    const std::size_t before = w.shell->messages.size();
    w.click("dati");
    QCOMPARE(w.shell->messages.size(), before);
    QCOMPARE(w.motion().text(MotionColumn::time, 8), std::string("13"));
    QCOMPARE(w.motion().deltaTText, std::string());
}

void DataEntryWindowTest::timeLawPage()
{
    Opened w(French);
    QTableWidget* law = w.grid("formgriglia");
    QCOMPARE(cell(law, 1, 1), QString("     So"));
    QCOMPARE(cell(law, 1, 3), QString("      a"));
    setCell(law, 2, 1, "0");
    setCell(law, 2, 2, "0");
    setCell(law, 2, 3, "0");
    w.click("formula");
    QCOMPARE(w.lastMessage().first, std::string("données non valides ou non confirmées"));
    QVERIFY(!w.motion().dataConfirmed);

    setCell(law, 2, 3, "2.000000001");
    auto* positions = w.get<QLineEdit>("posizioni");
    positions->selectAll();
    QTest::keyClicks(positions, "150"); // more than the spinner's 99
    w.click("formula");
    QCOMPARE(w.shell->messages.size(), std::size_t(1));
    QVERIFY(w.motion().dataConfirmed);
    QCOMPARE(int(w.motion().lawRowCount), 99);
    QCOMPARE(positions->text(), QString("99"));
    QCOMPARE(w.motion().text(MotionColumn::acceleration, 1), std::string("2.0000000"));
    QCOMPARE(w.motion().text(MotionColumn::position, 99), std::string("9604.00"));
    QVERIFY(law->font().bold());
    // The manual page still shows, and confirms, its own number of data.
    QCOMPARE(w.get<QLineEdit>("numdati")->text(), QString("8"));
    QCOMPARE(w.grid("disgriglia")->rowCount(), 8);
    QCOMPARE(w.grid("temgriglia")->rowCount(), 8);
    typePositions(w, kSquares);
    w.click("dati");
    QCOMPARE(w.shell->messages.size(), std::size_t(1));
    QVERIFY(w.motion().dataConfirmed && !w.motion().sourceTimeLaw);

    w.get<QComboBox>("SI")->setCurrentIndex(0);
    QCOMPARE(w.grid("disgriglia")->horizontalHeaderItem(1)->text(), QString("      (m)"));
    QCOMPARE(w.motion().velocityUnit, std::string("(m/s)"));
    QCOMPARE(w.motion().value(MotionColumn::position, 99), 9604.0F);
    w.get<QComboBox>("SI")->setCurrentIndex(1);
    QCOMPARE(w.motion().accelerationUnit, std::string("(cm/s²)"));

    // Enter in the positions field generates the law, as its OK does.
    w.showPageOf(law);
    setCell(law, 2, 3, "1");
    positions->selectAll();
    QTest::keyClicks(positions, "10");
    QTest::keyClick(positions, Qt::Key_Return);
    QCOMPARE(int(w.motion().lawRowCount), 10);
    QCOMPARE(w.motion().text(MotionColumn::position, 10), std::string("40.50"));
}

void DataEntryWindowTest::positionsSpinnerAccelerates()
{
    Opened w;
    auto* field = w.get<QLineEdit>("posizioni");
    auto* spinner = w.get<QSpinBox>("pposiz");
    auto hold = [&](int clicks) {
        for (int i = 0; i < clicks; ++i) {
            QTest::keyPress(spinner, Qt::Key_Up); // pressed, never released
        }
    };
    hold(9);
    QCOMPARE(spinner->value(), 29);
    hold(10);
    QCOMPARE(spinner->value(), 49);
    hold(1);
    QCOMPARE(spinner->value(), 54);
    hold(20);
    QCOMPARE(spinner->value(), 99);
    QCOMPARE(field->text(), QString("99"));
    // Releasing starts again with steps of 1.
    QTest::mouseRelease(spinner, Qt::LeftButton);
    QTest::keyClick(spinner, Qt::Key_Down);
    QCOMPARE(spinner->value(), 98);
    QCOMPARE(int(w.motion().lawRowCount), 0); // only the OK takes the count

    // The wheel has no press to hold: every notch is a step of 1.
    spinner->setValue(20);
    for (int i = 0; i < 25; ++i) {
        QWheelEvent notch(QPointF(5, 5), spinner->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spinner, &notch);
    }
    QCOMPARE(spinner->value(), 45);

    field->selectAll();
    QTest::keyClicks(field, "2");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(spinner->value(), 4);
}

void DataEntryWindowTest::memorySlots()
{
    Opened w;
    auto* storeSlot = w.get<QSpinBox>("pnumoto");
    auto* recallSlot = w.get<QSpinBox>("pmotonum");
    w.click("memorizza");
    QCOMPARE(w.lastMessage().first, std::string("dati non validi o non confermati"));

    typePositions(w, kSquares);
    w.click("dati");
    storeSlot->setValue(2);
    w.click("memorizza");
    storeSlot->setValue(4);
    w.click("memorizza");
    QCOMPARE(w.get<QLabel>("occupate")->text(), QString("Attualmente sono occupate le memorie:  2 4"));

    // A second motion of 12 rows in slot 2: the question, first refused, then accepted.
    w.get<QSpinBox>("pnumdati")->setValue(12);
    for (int i = 9; i <= 12; ++i) {
        setCell(w.grid("disgriglia"), 1, i, QString::number((i - 1) * (i - 1)));
    }
    w.click("dati");
    QVERIFY(w.motion().dataConfirmed);
    storeSlot->setValue(2);
    w.shell->answers = {false};
    w.click("memorizza");
    QCOMPARE(w.shell->questions.back(), std::string("l'indice è già stato usato per un altro moto. Salvi?"));
    QCOMPARE(w.shell->questionOrders.back(), gui::AnswerOrder::NoOk); // "No", then "OK"
    QCOMPARE(int(w.motion().memories[1].rowCount), 8);
    w.shell->answers = {true};
    w.click("memorizza");
    QCOMPARE(int(w.motion().memories[1].rowCount), 12);

    recallSlot->setValue(3);
    w.click("richiama");
    QCOMPARE(w.lastMessage().first, std::string("non sono presenti dati"));

    // Back to 8 rows, then recall the 12-row motion.
    w.get<QSpinBox>("pnumdati")->setValue(8);
    w.click("dati");
    QCOMPARE(int(w.motion().rowCount), 8);
    const std::size_t before = w.shell->messages.size();
    recallSlot->setValue(2);
    w.click("richiama");
    QCOMPARE(w.shell->messages.size(), before);
    QCOMPARE(w.grid("disgriglia")->rowCount(), 12);
    QCOMPARE(w.get<QLineEdit>("numdati")->text(), QString("12"));
    QCOMPARE(int(w.motion().rowCount), 12);
    QVERIFY(w.motion().dataConfirmed);
    QCOMPARE(w.motion().text(MotionColumn::position, 12), std::string("121"));
    QVERIFY(w.grid("disgriglia")->font().bold());
}

void DataEntryWindowTest::closingFreesTheWindow()
{
    Opened w;
    typePositions(w, kSquares);
    w.click("dati");
    w.click("memorizza");
    QCOMPARE(int(w.motion().memories[0].marker), 1);
    QCOMPARE(int(w.shell->lab().windowAvailable[WindowDataEntry]), 0);
    QPointer<QWidget> guard(w.window);
    w.window->close();
    QCOMPARE(int(w.shell->lab().windowAvailable[WindowDataEntry]), 1);
    QTRY_VERIFY(guard.isNull());

    // Opened again: the slots are free, the confirmed motion is still there.
    w.shell->openOrRaise(WindowDataEntry);
    w.window = w.shell->toolWindow(WindowDataEntry);
    QVERIFY(w.window != nullptr);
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
        typeInto(w, positions, 1, row, kSquares[row - 1]);
    }
    typeInto(w, w.grid("temgriglia"), 1, 8, "7.5");
    // OK pressed with the mouse while the last editor is still open.
    w.click("dati");
    QCOMPARE(w.shell->messages.size(), std::size_t(0));
    QVERIFY(w.motion().dataConfirmed);
    for (int row = 1; row <= 8; ++row) {
        QCOMPARE(QString::fromStdString(w.motion().text(MotionColumn::position, row)), kSquares[row - 1]);
    }
    QCOMPARE(w.motion().text(MotionColumn::time, 8), std::string("7.5"));
    QCOMPARE(cell(positions, 1, 8), QString("49"));
    QCOMPARE(cell(positions, 1, 7), QString("36"));
}

QTEST_MAIN(DataEntryWindowTest)
#include "data_entry_window_test.moc"
