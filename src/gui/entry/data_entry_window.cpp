/*
 * Edits the current motion through four tabbed pages: measurement errors, time law, manual data
 * and motions in memory. The widgets are a view of one EntryPages value, pages_. Each command
 * reads every widget into it, runs a core function on it and the lab's motion, then writes it back
 * with showPages and shows any refusal. syncing_ is true while showPages sets the widgets, so the
 * signals those changes raise do not start commands. A successful confirmation bolds the confirmed
 * controls, and entering that page again clears the bold.
 */
#include "gui/entry/data_entry_window.h"
#include "gui/shell/application.h"
#include "gui/shell/qt_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "exchange/pasted_block.h"
#include "gui/entry/entry_widgets.h"
#include "texts/entry_texts.h"

namespace quivela::gui {

namespace t = quivela::texts;

namespace {

// Tab order of the four pages.
enum Page : int { ErrorPage = 0, LawPage = 1, DataPage = 2, MemoryPage = 3 };

// Grid rows count from 1 while the text array counts from 0; the array must hold at least rows
// entries.
void readColumn(const EntryGrid& grid, int column, EntryPages::GridColumn& texts, int rows)
{
    for (int row = 1; row <= rows; ++row) {
        texts[static_cast<std::size_t>(row - 1)] = grid.cellText(column, row);
    }
}

void showColumn(EntryGrid& grid, int column, const EntryPages::GridColumn& texts, int rows)
{
    for (int row = 1; row <= rows; ++row) {
        grid.setCellText(column, row, texts[static_cast<std::size_t>(row - 1)]);
    }
}

// Writes only when the text differs, so a field that already shows it keeps its cursor and undo
// history.
void setText(QLineEdit* field, const std::string& text)
{
    if (utf8(field->text()) != text) {
        field->setText(toQString(text));
    }
}

} // namespace

DataEntryWindow::DataEntryWindow(Shell& shell, QWidget* parent) : ToolWindow(shell, WindowDataEntry, parent)
{
    setObjectName(QStringLiteral("Timdati"));
    // The pages are loaded before the page builders run, since they read the stored row and
    // law-position counts.
    pages_ = openEntryPages(lab().motion);
    setWindowTitle(caption(t::kDataEntryCaption));
    resize(kClientWidth, kClientHeight);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    tabs_->setDocumentMode(true);
    QFont tabFont = tabs_->tabBar()->font();
    tabFont.setBold(true);
    tabs_->tabBar()->setFont(tabFont);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);

    tabs_->addTab(buildErrorPage(), caption(t::kErrorPageTab));
    tabs_->addTab(buildLawPage(), caption(t::kLawPageTab));
    tabs_->addTab(buildDataPage(), caption(t::kDataPageTab));
    tabs_->addTab(buildMemoryPage(), caption(t::kMemoryPageTab));
    // Runs once all four pages exist, since it sets widgets on each of them.
    showPages();
    // Connected after the tabs are added, so adding the first tab does not run pageEnter.
    connect(tabs_, &QTabWidget::currentChanged, this, guard(this, &DataEntryWindow::pageEnter));
}

std::optional<HelpTopic> DataEntryWindow::titleBarHelp() const
{
    switch (tabs_->currentIndex()) {
    case ErrorPage: return HelpTopic::MeasurementErrors;
    case LawPage: return HelpTopic::TimeLaw;
    case MemoryPage: return HelpTopic::MotionsInMemory;
    // The data page, and any other index, fall back to the manual-data topic.
    default: return HelpTopic::ManualData;
    }
}

QString DataEntryWindow::caption(const TriText& text) { return toQString(pick(text, lab().language)); }

QPushButton* DataEntryWindow::helpButton(QWidget* page, HelpTopic topic, int x, int y)
{
    // The object name carries the topic number, which keeps each page's help button distinct.
    QPushButton* button =
        placeButton(page, QStringLiteral("aiuto%1").arg(static_cast<int>(topic)), QStringLiteral("?"), x, y, 90, 28);
    connect(button, &QPushButton::clicked, this, guard(this, [this, topic] { shell().openHelp(topic); }));
    return button;
}

QWidget* DataEntryWindow::buildDataPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    const QString lengthUnit = toQString(lab().motion.lengthUnit);

    // The row-number column is as wide as "999" plus 8 pixels.
    const int numberWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("999")) + 8;
    positionGrid_ = new EntryGrid(QStringLiteral("disgriglia"), 2, page);
    positionGrid_->setHorizontalHeaderLabels({caption(t::kEntryPositionHeader), QStringLiteral("  ") + lengthUnit});
    timeGrid_ = new EntryGrid(QStringLiteral("temgriglia"), 2, page);
    timeGrid_->setHorizontalHeaderLabels({toQString(t::kEntryTimeHeader), toQString(t::kTimeErrorHeader)});
    int left = 8;
    // The two grids are 192 pixels wide, at x = 8 and x = 208.
    for (EntryGrid* grid : {positionGrid_, timeGrid_}) {
        grid->setGeometry(left, 8, 192, 300);
        grid->verticalHeader()->setFixedWidth(numberWidth);
        grid->setWideGridLines();
        left += 200;
    }

    placeLabel(page, caption(t::kDataNumberPanel), 412, 8, 130, 24)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rows_ = new EntrySpinBox(QStringLiteral("pnumdati"), QStringLiteral("numdati"), kMinDataRows, kMaxDataRows,
                             pages_.rowCount, page);
    // Read-only, so the row count changes only through the arrows and reaches changeRowCount.
    rows_->field()->setReadOnly(true);
    rows_->setGeometry(546, 8, 50, 24);
    connect(rows_, &QSpinBox::valueChanged, this, guard(this, &DataEntryWindow::changeRowCount));

    auto* intervalBox = new QGroupBox(caption(t::kIntervalsGroup), page);
    intervalBox->setObjectName(QStringLiteral("intervalli"));
    intervalBox->setGeometry(412, 44, 184, 76);
    intervals_ = new QButtonGroup(intervalBox);
    int top = 20;
    for (const TriText* item : {&t::kConstantIntervals, &t::kVariableIntervals}) {
        auto* radio = new QRadioButton(caption(*item), intervalBox);
        // The group's size before adding is the new id, 0 then 1; readPages treats id 1 as
        // variable intervals.
        radio->setObjectName(QStringLiteral("intervalli%1").arg(intervals_->buttons().size()));
        radio->setGeometry(10, top, 164, 24);
        intervals_->addButton(radio, static_cast<int>(intervals_->buttons().size()));
        top += 26;
    }
    intervals_->button(0)->setChecked(true);
    connect(intervals_, &QButtonGroup::idClicked, this, guard(this, &DataEntryWindow::applyIntervals));

    placeLabel(page, toQString(t::kDeltaTLabel), 412, 130, 50, 24);
    deltaT_ = new QLineEdit(page);
    deltaT_->setObjectName(QStringLiteral("deltamt"));
    // Six characters of any kind, with an underscore shown for each blank place.
    deltaT_->setInputMask(QStringLiteral("xxxxxx;_"));
    deltaT_->setToolTip(toQString(t::kDeltaTHint));
    deltaT_->setGeometry(464, 130, 76, 24);
    // The filter lets a click in the field apply the intervals (see eventFilter).
    deltaT_->installEventFilter(this);
    deltaTButton_ = placeButton(page, QStringLiteral("Button1"), QStringLiteral("OK"), 546, 130, 50, 24);
    deltaTButton_->setToolTip(toQString(t::kDeltaTButtonHint));
    connect(deltaTButton_, &QPushButton::clicked, this, guard(this, &DataEntryWindow::applyIntervals));

    QPushButton* ok = placeButton(page, QStringLiteral("dati"), QStringLiteral("OK"), 412, 280, 90, 28);
    ok->setToolTip(toQString(t::kConfirmDataHint));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, guard(this, &DataEntryWindow::confirmManualData));
    helpButton(page, HelpTopic::ManualData, 506, 280);
    for (auto [grid, what] : {std::pair{positionGrid_, Measured::positions}, std::pair{timeGrid_, Measured::times}}) {
        connect(grid, &EntryGrid::blockPasted, this,
                guard(this, [this, what = what](int column, int row, const QString& text) {
                    pasteBlock(what, column, row, text);
                }));
    }
    return page;
}

bool DataEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse release in the enabled interval field applies the intervals; the event still goes on
    // to the base filter.
    if (watched == deltaT_ && event->type() == QEvent::MouseButtonRelease && deltaT_->isEnabled()) {
        applyIntervals();
    }
    return ToolWindow::eventFilter(watched, event);
}

void DataEntryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The interval field has an OK of its own: confirming the data with
        // times that do not follow the typed interval would mislead.
        if (focusWidget() == deltaT_) {
            deltaTButton_->click();
            return;
        }
        // Otherwise Return clicks the enabled default button of the current page only, not of the
        // other pages.
        for (QPushButton* button : tabs_->currentWidget()->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    ToolWindow::keyPressEvent(event);
}

// Pending cell edits are committed first, so a value still being typed counts. The position grid's
// row count bounds both grids' reads.
void DataEntryWindow::readPages()
{
    for (Measured what : {Measured::positions, Measured::times}) {
        ErrorControls& c = controls(what);
        pages_.errorField(what, false) = utf8(c.absolute->text());
        pages_.errorField(what, true) = utf8(c.percent->text());
    }
    for (EntryGrid* grid : {positionGrid_, timeGrid_, lawGrid_}) {
        grid->commitEdits();
    }
    const int shown = positionGrid_->rowCount();
    readColumn(*positionGrid_, 1, pages_.positionText, shown);
    readColumn(*positionGrid_, 2, pages_.positionErrorText, shown);
    readColumn(*timeGrid_, 1, pages_.timeText, timeGrid_->rowCount());
    readColumn(*timeGrid_, 2, pages_.timeErrorText, timeGrid_->rowCount());
    pages_.variableIntervals = intervals_->checkedId() == 1;
    pages_.deltaTField = utf8(deltaT_->text());
    for (int row = 1; row <= 3; ++row) {
        pages_.lawTexts[static_cast<std::size_t>(row - 1)] = lawGrid_->cellText(2, row);
    }
    // The committed value is used rather than the text still being typed in the spin field.
    pages_.lawPositions = lawPositions_->committedValue();
}

void DataEntryWindow::showPages()
{
    // Set around every programmatic change below, so changeUnits, changeRowCount and the mode
    // toggles return early.
    syncing_ = true;
    for (Measured what : {Measured::positions, Measured::times}) {
        ErrorControls& c = controls(what);
        // The stored mode is the button id, so it must be 0 to 3.
        c.modes->button(pages_.errorMode(what))->setChecked(true);
        setText(c.absolute, pages_.errorField(what, false));
        setText(c.percent, pages_.errorField(what, true));
    }
    lawPositions_->setValue(pages_.lawPositions);
    units_->setCurrentIndex(pages_.si ? 0 : 1);
    rows_->setValue(pages_.rowCount);
    intervals_->button(pages_.variableIntervals ? 1 : 0)->setChecked(true);
    setText(deltaT_, pages_.deltaTField);
    showGrids();
    syncing_ = false;
}

void DataEntryWindow::showGrids()
{
    for (EntryGrid* grid : {positionGrid_, timeGrid_}) {
        // Both grids take the pages' shown row count before their columns are filled.
        grid->setRowCount(pages_.shownRows);
    }
    showColumn(*positionGrid_, 1, pages_.positionText, pages_.shownRows);
    showColumn(*positionGrid_, 2, pages_.positionErrorText, pages_.shownRows);
    showColumn(*timeGrid_, 1, pages_.timeText, pages_.shownRows);
    showColumn(*timeGrid_, 2, pages_.timeErrorText, pages_.shownRows);
}

void DataEntryWindow::showRefusal(const Refusal& refusal)
{
    // A full refusal and a plain one go to the shell's two message forms, each with both parts.
    if (refusal.full) {
        shell().showMessageFull(refusal.first, refusal.second);
    } else {
        shell().showMessage(refusal.first, refusal.second);
    }
}

void DataEntryWindow::changeRowCount(int rows)
{
    if (syncing_) {
        return;
    }
    readPages();
    // The typed cells are read before the row count changes, then shown again for the new count.
    setDataRowCount(pages_, rows);
    showPages();
}

void DataEntryWindow::applyIntervals()
{
    readPages();
    const std::optional<Refusal> refusal = quivela::applyTimeIntervals(pages_, lab().motion, lab().language);
    // The interval field and its OK are enabled only for constant intervals.
    deltaT_->setEnabled(!pages_.variableIntervals);
    deltaTButton_->setEnabled(!pages_.variableIntervals);
    showPages();
    if (refusal) {
        showRefusal(*refusal);
    }
}

void DataEntryWindow::confirmManualData()
{
    readPages();
    confirmationDone(quivela::confirmManualData(pages_, lab().motion, lab().language));
}

// On refusal the pages are shown and the message given, with no bolding and no broadcast.
void DataEntryWindow::confirmationDone(const std::optional<Refusal>& refusal)
{
    showPages();
    if (refusal) {
        showRefusal(*refusal);
        return;
    }
    positionGrid_->setBold(true);
    timeGrid_->setBold(true);
    showNewMotion(shell());
}

// Reads the widgets first, so the returned copy holds what is typed now.
EntryPages DataEntryWindow::enteredPages()
{
    readPages();
    return pages_;
}

void DataEntryWindow::showImportedPages(const EntryPages& pages)
{
    // Compared before pages_ is replaced, since the old unit system is lost afterwards.
    const bool unitsChanged = pages.si != pages_.si;
    pages_ = pages;
    if (unitsChanged) {
        applyUnits();
    }
    takePastedChoices();
    tabs_->setCurrentIndex(DataPage);
    // Called directly as well, because setCurrentIndex emits nothing when the data page is already
    // current.
    pageEnter(DataPage);
}

// Refreshes the field enabling for both kinds and the interval controls from pages_, then shows
// everything.
void DataEntryWindow::takePastedChoices()
{
    for (Measured what : {Measured::positions, Measured::times}) {
        applyEnabling(what);
    }
    deltaT_->setEnabled(!pages_.variableIntervals);
    deltaTButton_->setEnabled(!pages_.variableIntervals);
    showPages();
}

void DataEntryWindow::pasteBlock(Measured what, int column, int row, const QString& text)
{
    readPages();
    const auto pasted = exchange::pasteIntoPages(utf8(text), what, column, row, pages_);
    // A failed paste only shows the problem; the widgets are not refreshed.
    if (!pasted) {
        shell().showMessageFull(exchange::problemMessage(pasted.problem(), lab().language), "");
        return;
    }
    takePastedChoices();
}

void DataEntryWindow::pageEnter(int page)
{
    // Entering a page clears the bold that its last confirmation set; the memory page has none.
    switch (page) {
    case ErrorPage: setFieldsBold(false); break;
    case LawPage: lawGrid_->setBold(false); break;
    case DataPage:
        positionGrid_->setBold(false);
        timeGrid_->setBold(false);
        break;
    default: break;
    }
}

} // namespace quivela::gui
