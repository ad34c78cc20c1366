/*
 * Previews a delimited data file and lets the user choose how it is read, and which columns, rows
 * and units become the manual data. Two layers of state drive it. choices_ (separator and decimal
 * mark) decide how the bytes are parsed in reread, which also resets the column and row choices.
 * settings_ decide how the parsed table maps to data, and every change to them goes through
 * refresh, which recomputes preview_ and rewrites all controls from it, with syncing_ set so the
 * controls' signals do not feed back. OK imports the table into the data-entry window's pages
 * through importIntoDataEntry.
 */
#include "gui/exchange/import_dialog.h"

#include <stdexcept>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/entry/data_entry_window.h"
#include "gui/shell/application.h"
#include "gui/shell/dialog_support.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/shell.h"
#include "texts/command_line_texts.h"
#include "texts/entry_texts.h"
#include "texts/exchange_texts.h"
#include "texts/exchange_window_texts.h"

namespace quivela::gui {

namespace t = quivela::texts;
using exchange::ErrorSource;

namespace {

// Data rows the preview shows.
constexpr int kShownRows = 10;
// This order fixes the file-unit chooser: index 0 is the unit the file states, and indices 1 to 3
// are these units.
constexpr const char* kLengthUnits[] = {"m", "cm", "mm"};

// Fills the placeholders of the text picked for the language with the given values, in order.
QString filled(const TriText& text, int language, std::initializer_list<std::string_view> values)
{
    return toQString(fillText(pick(text, language), values));
}

// "x (m)": what the header rows say of a column; empty without header.
QString columnLabel(const exchange::ImportPreview& p, int column)
{
    // The column is 1-based; a column beyond the header's names or units just lacks that part.
    const auto i = static_cast<std::size_t>(column - 1);
    const QString name = i < p.columnNames.size() ? toQString(p.columnNames[i]) : QString();
    const QString unit = i < p.columnUnits.size() ? toQString(p.columnUnits[i]) : QString();
    if (unit.isEmpty()) {
        return name;
    }
    // For example, name "x" with unit "m" gives "x (m)", a unit alone gives "(m)", and a name
    // alone gives "x".
    return (name.isEmpty() ? QString() : name + QLatin1Char(' ')) + QLatin1Char('(') + unit + QLatin1Char(')');
}

// "2: x (m)": a column as the choosers list it.
QString columnItem(const exchange::ImportPreview& p, int column)
{
    const QString label = columnLabel(p, column);
    // Column 2 labelled "x (m)" is listed as "2: x (m)"; a column without a label is listed as
    // just "2".
    return QString::number(column) + (label.isEmpty() ? QString() : QStringLiteral(": ") + label);
}

void setItems(QComboBox* box, const QStringList& items)
{
    QStringList now;
    for (int i = 0; i < box->count(); ++i) {
        now << box->itemText(i);
    }
    // The items are replaced only when they differ, so a refresh that leaves the list unchanged
    // keeps the box's current selection instead of clearing it.
    if (now != items) {
        box->clear();
        box->addItems(items);
    }
}

} // namespace

// bytes_ keeps the whole file content, so a different separator or decimal mark can reread it
// without opening the file again.
ImportDialog::ImportDialog(Shell& shell, const std::string& name, std::string bytes, QWidget* parent)
    : QDialog(parent), shell_(shell), language_(shell.lab().language), name_(name), bytes_(std::move(bytes))
{
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(caption(t::kImportTitle));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    // build connects the controls before reread fills them; that first fill stays quiet because
    // refresh sets syncing_.
    build();
    reread();
}

QString ImportDialog::caption(const TriText& text) const { return toQString(pick(text, language_)); }

void ImportDialog::build()
{
    auto* layout = new QVBoxLayout(this);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("fileSummary"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    auto* reading = new QHBoxLayout;
    separator_ = new QComboBox(this);
    separator_->setObjectName(QStringLiteral("separator"));
    // Index i of the box is Separator value i, which the handler casts back.
    for (const TriText& name : t::kSeparatorNames) { // in Separator's order
        separator_->addItem(caption(name));
    }
    decimalMark_ = new QComboBox(this);
    decimalMark_->setObjectName(QStringLiteral("decimalMark"));
    // Index 0 is '.' and index 1 is ','; the handler and showChoices map them the same way.
    decimalMark_->addItems({QStringLiteral("."), QStringLiteral(",")});
    reading->addWidget(new QLabel(caption(t::kSeparatorLabel), this));
    reading->addWidget(separator_);
    reading->addSpacing(16);
    reading->addWidget(new QLabel(caption(t::kDecimalMarkLabel), this));
    reading->addWidget(decimalMark_);
    reading->addStretch(1);
    layout->addLayout(reading);

    layout->addWidget(new QLabel(caption(t::kFirstRowsLabel), this));
    firstRows_ = new QTableWidget(this);
    firstRows_->setObjectName(QStringLiteral("firstRows"));
    firstRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    firstRows_->setSelectionMode(QAbstractItemView::NoSelection);
    // The row height follows the font plus 6 pixels, and the table is at least eight such rows
    // tall.
    firstRows_->verticalHeader()->setDefaultSectionSize(firstRows_->fontMetrics().height() + 6);
    firstRows_->setMinimumHeight(8 * (firstRows_->fontMetrics().height() + 6));
    layout->addWidget(firstRows_, 1);

    auto* choices = new QGridLayout;
    auto addRow = [&](int row, int column, const TriText& label, QWidget* field) {
        choices->addWidget(new QLabel(caption(label), this), row, column);
        choices->addWidget(field, row, column + 1);
        return field;
    };
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    timeColumn_ = combo("timeColumn");
    positionColumn_ = combo("positionColumn");
    timeErrorColumn_ = combo("timeErrorColumn");
    positionErrorColumn_ = combo("positionErrorColumn");
    fileUnit_ = combo("fileUnit");
    motionUnits_ = combo("motionUnits");
    // The handler takes index 0 as SI. Each item gets " (m, s)" when its text contains "SI", and "
    // (cm, s)" otherwise.
    for (std::string_view item : t::kUnitSystemItems) {
        motionUnits_->addItem(toQString(item).trimmed() + (item.find("SI") != std::string_view::npos
                                                               ? QStringLiteral(" (m, s)")
                                                               : QStringLiteral(" (cm, s)")));
    }
    addRow(0, 0, t::kTimeColumnLabel, timeColumn_);
    addRow(0, 2, t::kTimeErrorLabel, timeErrorColumn_);
    addRow(1, 0, t::kPositionColumnLabel, positionColumn_);
    addRow(1, 2, t::kPositionErrorLabel, positionErrorColumn_);
    addRow(2, 0, t::kFileUnitLabel, fileUnit_);
    addRow(2, 2, t::kMotionUnitsLabel, motionUnits_);
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(3, 1);
    layout->addLayout(choices);

    auto* rows = new QHBoxLayout;
    const auto spin = [this](const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        // Without keyboard tracking, a typed number changes the value only when committed, not at
        // each digit, so refresh never runs on a half-typed number.
        box->setKeyboardTracking(false);
        return box;
    };
    firstRow_ = spin("firstRow");
    lastRow_ = spin("lastRow");
    every_ = spin("every");
    for (auto [label, box] : {std::pair{&t::kFromRowLabel, firstRow_}, std::pair{&t::kToRowLabel, lastRow_},
                              std::pair{&t::kEveryLabel, every_}}) {
        rows->addWidget(new QLabel(caption(*label), this));
        rows->addWidget(box);
    }
    useEvery_ = new QPushButton(this);
    useEvery_->setObjectName(QStringLiteral("useEvery"));
    rows->addWidget(useEvery_);
    rows->addStretch(1);
    layout->addLayout(rows);

    rowCount_ = new QLabel(this);
    rowCount_->setObjectName(QStringLiteral("rowCount"));
    QFont bold = rowCount_->font();
    bold.setBold(true);
    rowCount_->setFont(bold);
    layout->addWidget(rowCount_);

    shiftTime_ = new QCheckBox(this);
    shiftTime_->setObjectName(QStringLiteral("shiftTime"));
    layout->addWidget(shiftTime_);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->setFont(bold);
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    QPushButton* cancel = buttons->addButton(caption(t::kCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* help = buttons->addButton(caption(t::kHelpButton), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("help"));
    layout->addWidget(buttons);

    // OK does not close the dialog by itself: confirm accepts only when the import succeeds.
    connect(ok_, &QPushButton::clicked, this, guard(this, &ImportDialog::confirm));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { shell_.openHelp(HelpTopic::ImportData); });

    // Each chooser calls its handler only for changes the user makes, not while refresh is writing
    // the controls.
    const auto onIndex = [this](QComboBox* box, auto handler) {
        connect(box, &QComboBox::currentIndexChanged, this, guard(this, [this, handler](int) {
                    if (!syncing_) {
                        handler();
                    }
                }));
    };
    onIndex(separator_, [this] {
        // Choosing a separator or decimal mark parses the bytes again, which resets the chosen
        // columns and rows.
        choices_.separator = static_cast<exchange::Separator>(separator_->currentIndex());
        reread();
    });
    onIndex(decimalMark_, [this] {
        choices_.decimalMark = decimalMark_->currentIndex() == 0 ? '.' : ',';
        reread();
    });
    onIndex(timeColumn_, [this] { chooseColumn(timeColumn_, settings_.timeColumn); });
    onIndex(positionColumn_, [this] { chooseColumn(positionColumn_, settings_.positionColumn); });
    onIndex(positionErrorColumn_, [this] { chooseErrorColumn(positionErrorColumn_, settings_.positionError); });
    onIndex(timeErrorColumn_, [this] { chooseErrorColumn(timeErrorColumn_, settings_.timeError); });
    onIndex(fileUnit_, [this] {
        const int i = fileUnit_->currentIndex();
        // Index 0 leaves the unit to the file (no fromUnit); indices 1 to 3 name m, cm or mm.
        settings_.fromUnit = i <= 0 ? std::nullopt : exchange::lengthUnitNamed(kLengthUnits[i - 1]);
        refresh();
    });
    onIndex(motionUnits_, [this] {
        settings_.si = motionUnits_->currentIndex() == 0;
        refresh();
    });
    // Each spinner writes straight into its own settings_ field through the stored pointer.
    for (auto [box, setting] : {std::pair{firstRow_, &settings_.firstRow}, std::pair{lastRow_, &settings_.lastRow},
                                std::pair{every_, &settings_.every}}) {
        connect(box, &QSpinBox::valueChanged, this, guard(this, [this, setting](int value) {
                    if (!syncing_) {
                        *setting = value;
                        refresh();
                    }
                }));
    }
    connect(useEvery_, &QPushButton::clicked, this, guard(this, [this] {
                // The button shows only for TooManyRows. Its number becomes the every step, and
                // setValue then refreshes through the spinner's own handler.
                if (preview_.problem && preview_.problem->kind == exchange::ProblemKind::TooManyRows) {
                    every_->setValue(static_cast<int>(preview_.problem->number));
                }
            }));
    connect(shiftTime_, &QCheckBox::toggled, this, guard(this, [this](bool on) {
                if (!syncing_) {
                    settings_.shiftTime = on;
                    refresh();
                }
            }));
    resize(720, 600);
}

void ImportDialog::chooseColumn(QComboBox* box, std::string& setting)
{
    // Index 0 is column 1; no selection (-1) clears the column.
    setting = box->currentIndex() < 0 ? std::string() : std::to_string(box->currentIndex() + 1);
    refresh();
}

void ImportDialog::chooseErrorColumn(QComboBox* box, ErrorSource& setting)
{
    const int i = box->currentIndex();
    // Index 0 means the page's own errors. Index i is column i, because the first item shifts the
    // column list by one.
    setting = i <= 0 ? ErrorSource{ErrorSource::Kind::none, {}} : ErrorSource{ErrorSource::Kind::column, std::to_string(i)};
    refresh();
}

void ImportDialog::reread()
{
    // The fields of choices_ are optional; after a successful read, the controls show the
    // separator and mark of the table that was read.
    auto read = exchange::readDelimitedText(bytes_, choices_);
    // The columns and rows of another reading are other columns and rows.
    const exchange::ImportSettings kept = settings_;
    // The unit, the unit system and the time-shift choice survive a new reading; columns, rows and
    // error sources start over.
    settings_ = {};
    settings_.fromUnit = kept.fromUnit;
    settings_.si = kept.si;
    settings_.shiftTime = kept.shiftTime;
    if (read) {
        table_ = std::move(read.value());
        readProblem_.reset();
    } else {
        table_.reset();
        // A failed read leaves no table. The preview is then empty, and readProblem_ holds the
        // message, which the dialog shows and importDataFromFile also reports.
        readProblem_ = read.problem();
    }
    refresh();
}

void ImportDialog::refresh()
{
    // Without a table the preview is a default one, with no columns.
    preview_ = table_ ? exchange::previewImport(*table_, settings_, kShownRows) : exchange::ImportPreview{};
    // syncing_ covers the whole rewrite, so the setCurrentIndex, setValue and setChecked calls
    // below do not run handlers that would change settings_ and refresh again.
    syncing_ = true;
    showTable();
    showChoices();
    syncing_ = false;
}

void ImportDialog::showTable()
{
    const exchange::ImportPreview& p = preview_;
    // clear drops the items and headers, so the table is rebuilt from the preview each time.
    firstRows_->clear();
    firstRows_->setColumnCount(p.columnCount);
    firstRows_->setRowCount(static_cast<int>(p.firstRows.size()));
    const QColor chosen(255, 244, 200);
    for (int j = 1; j <= p.columnCount; ++j) {
        QString heading = filled(t::kColumnHeading, language_, {std::to_string(j)});
        const QString label = columnLabel(p, j);
        if (!label.isEmpty()) {
            heading += QLatin1Char('\n') + label;
        }
        // The chosen time and position columns get a "t → " or "s → " prefix, and their cells a
        // pale yellow background.
        if (j == p.timeColumn || j == p.positionColumn) {
            heading = (j == p.timeColumn ? QStringLiteral("t → ") : QStringLiteral("s → ")) + heading;
        }
        firstRows_->setHorizontalHeaderItem(j - 1, new QTableWidgetItem(heading));
    }
    QStringList lines;
    for (int r = 0; r < firstRows_->rowCount(); ++r) {
        const exchange::TextRow& row = p.firstRows[static_cast<std::size_t>(r)];
        lines << QString::number(r + 1);
        for (int j = 0; j < p.columnCount; ++j) {
            const auto i = static_cast<std::size_t>(j);
            // A short row shows empty cells after its last one.
            auto* cell = new QTableWidgetItem(i < row.cells.size() ? toQString(row.cells[i]) : QString());
            if (j + 1 == p.timeColumn || j + 1 == p.positionColumn) {
                cell->setBackground(chosen);
            }
            firstRows_->setItem(r, j, cell);
        }
    }
    firstRows_->setVerticalHeaderLabels(lines);
    firstRows_->resizeColumnsToContents();
}

void ImportDialog::showChoices()
{
    const exchange::ImportPreview& p = preview_;
    const bool read = table_.has_value();
    // Without a table, '.' is only a placeholder, and the summary shows just the file name.
    const std::string mark(1, read ? table_->decimalMark : '.');
    summary_->setText(read ? filled(t::kImportRead, language_,
                                    {name_, std::to_string(p.dataRowCount),
                                     pick(t::kSeparatorNames[static_cast<std::size_t>(p.separator)], language_), mark})
                           : toQString(name_));
    // Without a table the boxes show what the user chose, or no selection (-1) when the choice was
    // left to the reader.
    separator_->setCurrentIndex(read ? static_cast<int>(table_->separator)
                                     : (choices_.separator ? static_cast<int>(*choices_.separator) : -1));
    decimalMark_->setCurrentIndex(read ? (table_->decimalMark == ',' ? 1 : 0)
                                       : (choices_.decimalMark ? (*choices_.decimalMark == ',' ? 1 : 0) : -1));

    QStringList columns;
    for (int j = 1; j <= p.columnCount; ++j) {
        columns << columnItem(p, j);
    }
    // The error choosers start with the page-errors item, so their index equals the column number.
    QStringList errorColumns{caption(t::kErrorsFromPage)};
    errorColumns << columns;
    setItems(timeColumn_, columns);
    setItems(positionColumn_, columns);
    setItems(positionErrorColumn_, errorColumns);
    setItems(timeErrorColumn_, errorColumns);
    // A column of 0 (none chosen) gives index -1, an empty chooser.
    timeColumn_->setCurrentIndex(p.timeColumn - 1);
    positionColumn_->setCurrentIndex(p.positionColumn - 1);
    // A zero or negative error column selects the page-errors item.
    positionErrorColumn_->setCurrentIndex(std::max(p.positionErrorColumn, 0));
    timeErrorColumn_->setCurrentIndex(std::max(p.timeErrorColumn, 0));

    const std::string& stated = p.positionColumn > 0 && static_cast<std::size_t>(p.positionColumn) <= p.columnUnits.size()
                                    ? p.columnUnits[static_cast<std::size_t>(p.positionColumn - 1)]
                                    : std::string();
    // The first unit item gives the position column's stated unit, or says that none is given.
    QStringList units{stated.empty() ? caption(t::kUnitNotGiven) : filled(t::kUnitAsStated, language_, {stated})};
    for (const char* unit : kLengthUnits) {
        units << QString::fromLatin1(unit);
    }
    setItems(fileUnit_, units);
    int unit = 0;
    // Finds the item whose unit equals fromUnit; without one, index 0 stays selected.
    for (int i = 0; i < 3 && settings_.fromUnit; ++i) {
        if (exchange::lengthUnitNamed(kLengthUnits[i]) == settings_.fromUnit) {
            unit = i + 1;
        }
    }
    fileUnit_->setCurrentIndex(unit);
    motionUnits_->setCurrentIndex(p.si ? 0 : 1);

    // Each spinner ranges from 1 to the data row count, with at least 1 so an empty file still
    // gives a valid range. For example, 250 rows give 1..250.
    const int rows = std::max(p.dataRowCount, 1);
    for (QSpinBox* box : {firstRow_, lastRow_, every_}) {
        box->setRange(1, rows);
    }
    // A zero first or last row from the preview is shown as the range's end.
    firstRow_->setValue(p.firstRow > 0 ? p.firstRow : 1);
    lastRow_->setValue(p.lastRow > 0 ? p.lastRow : rows);
    every_->setValue(std::max(p.every, 1));

    const bool columnsChosen = p.timeColumn > 0 && p.positionColumn > 0;
    // The count line appears only once both the time and position columns are chosen; skipped rows
    // are added to it either way.
    QString count = columnsChosen ? filled(t::kImportRows, language_,
                                           {std::to_string(p.firstRow), std::to_string(p.lastRow),
                                            std::to_string(p.every), std::to_string(p.resultingRows)})
                                  : QString();
    if (p.skippedRows > 0) {
        count += QStringLiteral("; ") + filled(t::kImportSkipped, language_, {std::to_string(p.skippedRows)});
    }
    rowCount_->setText(count);

    const bool tooMany = p.problem && p.problem->kind == exchange::ProblemKind::TooManyRows;
    useEvery_->setVisible(tooMany);
    if (tooMany) {
        useEvery_->setText(filled(t::kUseEvery, language_, {std::to_string(p.problem->number)}));
    }

    // When the times already start at zero there is nothing to shift, so the box is disabled and
    // unchecked, while settings_ keeps the user's choice.
    shiftTime_->setEnabled(!p.timesStartAtZero);
    shiftTime_->setChecked(settings_.shiftTime && !p.timesStartAtZero);
    shiftTime_->setText(p.timesStartAtZero ? caption(t::kTimesStartAtZero)
                                           : filled(t::kShiftTimes, language_, {p.firstTime}));

    // A read problem takes precedence over the preview's problem.
    const auto& shown = readProblem_ ? readProblem_ : p.problem;
    problem_->setText(shown ? toQString(exchange::problemMessage(*shown, language_)) : QString());
    problem_->setVisible(shown.has_value());
    for (QWidget* w : std::initializer_list<QWidget*>{timeColumn_, positionColumn_, positionErrorColumn_,
                                                      timeErrorColumn_, fileUnit_, motionUnits_, firstRow_, lastRow_,
                                                      every_}) {
        w->setEnabled(read);
    }
    // OK needs a readable table and a preview with no problem; a read problem alone also disables
    // it, because read is then false.
    ok_->setEnabled(read && !p.problem);
}

bool ImportDialog::event(QEvent* e)
{
    // A help request from the title bar opens the import help topic.
    if (openHelpOnRequest(e, shell_, HelpTopic::ImportData)) {
        return true;
    }
    return QDialog::event(e);
}

void ImportDialog::confirm()
{
    // Without a table there is nothing to import, so the call returns without closing the dialog.
    if (!table_) {
        return;
    }
    // A refused import keeps the dialog open with the problem shown.
    if (auto problem = importIntoDataEntry(shell_, *table_, settings_)) {
        problem_->setText(toQString(exchange::problemMessage(*problem, language_)));
        problem_->show();
        return;
    }
    accept();
}

std::optional<exchange::ExchangeProblem> importIntoDataEntry(Shell& shell, const exchange::DelimitedTable& table,
                                                             const exchange::ImportSettings& settings)
{
    // The data-entry window is opened or raised first, so its current pages, typed texts included,
    // are the base the import fills.
    shell.hideBackground();
    shell.openOrRaise(WindowDataEntry);
    auto* window = qobject_cast<DataEntryWindow*>(shell.toolWindow(WindowDataEntry));
    if (window == nullptr) {
        // If the window is still missing after openOrRaise, the function throws instead of showing
        // the user a message.
        throw std::logic_error("the data-entry window did not open");
    }
    EntryPages pages = window->enteredPages();
    // The import works on a copy of the pages. The window receives them only on success, so a
    // refusal leaves it unchanged.
    const auto report = exchange::importIntoPages(table, settings, pages);
    if (!report) {
        return report.problem();
    }
    window->showImportedPages(pages);
    const exchange::ImportReport& r = report.value();
    // Rounded cells do not stop the import; a note gives their count and the line and column of
    // the first one.
    if (r.roundedCells > 0) {
        const int language = shell.lab().language;
        shell.showMessageFull(fillText(pick(t::kImportRounded, language),
                                       {std::to_string(r.roundedCells), std::to_string(r.firstRoundedLine),
                                        std::to_string(r.firstRoundedColumn)}),
                              "");
    }
    return std::nullopt;
}

} // namespace quivela::gui
