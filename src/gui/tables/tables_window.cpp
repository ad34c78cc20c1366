/*
 * Builds a window with a bottom toolbar and one tab page per motion table, each holding a
 * read-only three-column grid of quantity, a narrow blank spacer and time. windowActivated checks
 * that the shared motion record is confirmed, rebuilds every table into shown_ and copies each
 * into its grid, and printWindow prints the stored table of the current tab. The grids keep a
 * fixed size and are recentred horizontally on every resize. Once an unconfirmed motion has been
 * refused, refused_ stays set, so later activations, refreshes and the refresh button do nothing.
 */
#include "gui/tables/tables_window.h"
#include "gui/shell/application.h"
#include "gui/shell/pictures.h"
#include "gui/shell/tool_button.h"
#include "gui/shell/qt_text.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/printing/text_printer.h"
#include "texts/tables_texts.h"

namespace quivela::gui {

namespace {

// Grid geometry in pixels; kGridLeft only places a grid at creation, since centreGrids then moves
// every grid to the horizontal centre.
constexpr int kGridLeft = 170;
constexpr int kGridTop = 8;
constexpr int kGridWidth = 245;
constexpr int kGridHeight = 295;

} // namespace

TablesWindow::TablesWindow(Shell& shell, QWidget* parent) : ToolWindow(shell, WindowTables, parent)
{
    setObjectName(QStringLiteral("TTabellas"));
    const int language = lab().language;
    setWindowTitle(toQString(pick(texts::kTablesCaption, language)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    bottomBar_ = new QToolBar(this);
    bottomBar_->setObjectName(QStringLiteral("barrasotto"));
    bottomBar_->setFixedHeight(29);
    bottomBar_->setIconSize(QSize(16, 16));
    bottomBar_->addSeparator();
    QToolButton* stampa = addToolButton(bottomBar_, "stampa", glyphIcon(Glyph::Print), toQString(texts::kPrintHint));
    bottomBar_->addSeparator();
    QToolButton* agdati = addToolButton(bottomBar_, "agdati", glyphIcon(Glyph::Refresh), toQString(texts::kRefreshHint));
    bottomBar_->addSeparator();
    QToolButton* guida = addToolButton(bottomBar_, "guida", glyphIcon(Glyph::Help), toQString(texts::kHelpHint));
    bottomBar_->addSeparator();
    layout->addWidget(bottomBar_);
    connect(stampa, &QToolButton::clicked, this, guard(this, &TablesWindow::printWindow));
    // The refresh button reruns the whole activation, including the confirmation check.
    connect(agdati, &QToolButton::clicked, this, guard(this, &TablesWindow::windowActivated));
    connect(guida, &QToolButton::clicked, this, guard(this, &TablesWindow::showHelp));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    QFont bold = pages_->tabBar()->font();
    bold.setBold(true);
    pages_->tabBar()->setFont(bold);
    // Tabs drawn as flat buttons: no frame around the pages, the page shown is
    // the pressed button.
    pages_->setDocumentMode(true);
    pages_->tabBar()->setDrawBase(false);
    pages_->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 2px solid transparent; padding: 3px 10px; margin: 3px 2px 2px 2px; }"
        "QTabBar::tab:hover { border-color: palette(light) palette(dark) palette(dark) palette(light); }"
        "QTabBar::tab:selected { border-color: palette(dark) palette(light) palette(light) palette(dark);"
        " background: palette(midlight); }"));
    layout->addWidget(pages_, 1);

    // The first page's grid allows column resizing and single selection; the other pages have
    // fixed columns and contiguous selection.
    for (int page = 0; page < kTablePages; ++page) {
        auto* sheet = new QWidget(pages_);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        pages_->addTab(sheet, toQString(pick(texts::kTablePageCaptions[static_cast<std::size_t>(page)], language)));

        auto* grid = new QTableWidget(1, 3, sheet);
        grid->setObjectName(QStringLiteral("StringGrid%1").arg(page + 1));
        grid->setGeometry(kGridLeft, kGridTop, kGridWidth, kGridHeight);
        QFont gridFont = bold;
        gridFont.setPointSize(8);
        grid->setFont(gridFont);
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Text, Qt::black);
        grid->setPalette(palette);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(20);
        grid->horizontalHeader()->setMinimumSectionSize(20);
        grid->horizontalHeader()->setDefaultSectionSize(100);
        grid->horizontalHeader()->setFont(gridFont);
        grid->horizontalHeader()->setHighlightSections(false);
        grid->horizontalHeader()->setSectionResizeMode(page == 0 ? QHeaderView::Interactive : QHeaderView::Fixed);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(page == 0 ? QAbstractItemView::SingleSelection
                                         : QAbstractItemView::ContiguousSelection);
        grids_[static_cast<std::size_t>(page)] = grid;
    }
    pages_->setCurrentIndex(0);

    // Single-shot at 1 ms, so requestRefresh defers the rebuild until control returns to the event
    // loop; a second request before then restarts the same timer, and both collapse into one
    // rebuild.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("Timer1"));
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(1);
    connect(refreshTimer_, &QTimer::timeout, this, guard(this, &TablesWindow::refreshNow));

    resize(544, 372);
}

void TablesWindow::windowActivated()
{
    if (refused_) {
        return;
    }
    centreGrids();
    const MotionRecord& motion = lab().motion;
    if (!motion.dataConfirmed) {
        // Never show the tables of a motion that is not confirmed.
        refused_ = true;
        shell().showMessage(text(texts::kInvalidData, lab().language), "");
        closeWindow();
        return;
    }
    for (int page = 0; page < kTablePages; ++page) {
        // shown_ keeps each built table so that printing uses exactly what the grid displays.
        shown_[static_cast<std::size_t>(page)] = motionTable(motion, static_cast<TablePage>(page));
        fillGrid(page);
    }
}

void TablesWindow::fillGrid(int page)
{
    QTableWidget* grid = grids_[static_cast<std::size_t>(page)];
    const MotionTable& table = shown_[static_cast<std::size_t>(page)];
    grid->setHorizontalHeaderLabels(
        {QString::fromStdString(table.header.quantity), QString(), QString::fromStdString(table.header.time)});
    // Column 1 is a 20-pixel blank spacer between quantity and time, set again on every fill.
    grid->setColumnWidth(1, 20);
    // setRowCount trims or adds rows to match the table; setItem then replaces every cell with a
    // new item that the grid owns.
    grid->setRowCount(static_cast<int>(table.rows.size()));
    auto cell = [](const std::string& text) {
        auto* item = new QTableWidgetItem(QString::fromStdString(text));
        // Without ItemIsEditable the cells stay read-only, matching the grid's NoEditTriggers.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return item;
    };
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const TableRow& row = table.rows[static_cast<std::size_t>(r)];
        grid->setItem(r, 0, cell(row.quantity));
        grid->setItem(r, 1, cell({}));
        grid->setItem(r, 2, cell(row.time));
    }
}

void TablesWindow::requestRefresh() { refreshTimer_->start(); }

void TablesWindow::refreshNow()
{
    refreshTimer_->stop();
    windowActivated();
}

void TablesWindow::centreGrids()
{
    // Truncated toward zero, also when the window is narrower than a grid.
    const int left = (width() - kGridWidth) / 2;
    // Example: the starting width 544 gives left = (544 - 245) / 2 = 149; a width of 200 gives -45
    // / 2 = -22, so the grid sticks out on both sides.
    for (QTableWidget* grid : grids_) {
        grid->move(left, kGridTop);
    }
}

void TablesWindow::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the grids are recentred using the new width.
    ToolWindow::resizeEvent(event);
    centreGrids();
}

void TablesWindow::printWindow()
{
    // currentIndex is -1 only when no tab exists; it is clamped to 0, and at() checks the index
    // against shown_.
    const auto page = static_cast<std::size_t>(std::max(0, pages_->currentIndex()));
    // A false result means the painter could not start on the printer or a new page could not be
    // added; the message then names the printer.
    if (!printTextLines(shell().printer(), tablePrintLines(shown_.at(page)))) {
        shell().showMessage(text(texts::kPrintFailed, lab().language), shell().printer().printerName().toStdString());
    }
}

// helpTopic always returns Tables for this window, so the dereference has a value.
void TablesWindow::showHelp() { shell().openHelp(*helpTopic()); }

} // namespace quivela::gui
