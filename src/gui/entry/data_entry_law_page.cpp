// The time-law page of the data-entry window.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "gui/entry/entry_widgets.h"
#include "gui/shell/application.h"
#include "gui/shell/qt_text.h"
#include "gui/entry/data_entry_window.h"
#include "motion/time_law.h"
#include "texts/entry_texts.h"

namespace quivela::gui {

namespace t = quivela::texts;

QWidget* DataEntryWindow::buildLawPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));

    // The law as a small bold picture; French writes e for the position.
    const bool french = lab().language == French;
    QLabel* law = placeLabel(page,
                             french ? QStringLiteral("e = e₀ + v₀t + ½ at²") : QStringLiteral("s = s₀ + v₀t + ½ at²"),
                             20, 14, 260, 36);
    law->setObjectName(QStringLiteral("legge"));
    QFont lawFont = law->font();
    lawFont.setBold(true);
    lawFont.setPointSizeF(lawFont.pointSizeF() * 1.4);
    law->setFont(lawFont);

    // Two columns by three rows: column 1 holds read-only row names and column 2 holds the values
    // that readPages reads by the same rows 1 to 3.
    lawGrid_ = new EntryGrid(QStringLiteral("formgriglia"), 2, page);
    lawGrid_->setRowCount(3);
    lawGrid_->horizontalHeader()->hide();
    lawGrid_->verticalHeader()->hide();
    lawGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lawGrid_->setGeometry(20, 60, 224, 80);
    for (int row = 1; row <= 3; ++row) {
        lawGrid_->setCellText(1, row, std::string(t::kLawRowLabels[static_cast<std::size_t>(row - 1)]));
        // setCellText counts columns and rows from 1, while item() counts them from 0, hence row −
        // 1 and column 0.
        QTableWidgetItem* label = lawGrid_->item(row - 1, 0);
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        lawGrid_->setCellText(2, row, "");
    }

    placeLabel(page, caption(t::kUnitSystemLabel), 300, 20, 140, 24);
    units_ = new QComboBox(page);
    units_->setObjectName(QStringLiteral("SI"));
    for (std::string_view item : t::kUnitSystemItems) {
        units_->addItem(toQString(item));
    }
    units_->setGeometry(450, 20, 90, 24);
    connect(units_, &QComboBox::currentIndexChanged, this, guard(this, &DataEntryWindow::changeUnits));

    placeLabel(page, caption(t::kPositionsPanel), 300, 70, 140, 24)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The count of law positions, kept between kMinLawRows and kMaxLawRows and starting from the
    // page's stored value.
    lawPositions_ = new EntrySpinBox(QStringLiteral("pposiz"), QStringLiteral("posizioni"), kMinLawRows, kMaxLawRows,
                                     pages_.lawPositions, page);
    lawPositions_->setAccelerating(true);
    lawPositions_->setGeometry(450, 70, 90, 24);

    QPushButton* ok = placeButton(page, QStringLiteral("formula"), QStringLiteral("OK"), 20, 170, 90, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, guard(this, &DataEntryWindow::confirmTimeLaw));
    helpButton(page, HelpTopic::TimeLaw, 120, 170);
    return page;
}

void DataEntryWindow::changeUnits(int index)
{
    // Ignored while showPages selects the index itself.
    if (syncing_) {
        return;
    }
    // Index 0 means SI, the same mapping that showPages uses to choose the index.
    pages_.si = index == 0;
    applyUnits();
}

void DataEntryWindow::applyUnits()
{
    // The motion takes the unit system first, so the position grid's second header shows the new
    // length unit.
    lab().motion.setUnits(pages_.si);
    positionGrid_->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("      ") +
                                                                   toQString(lab().motion.lengthUnit)));
}

void DataEntryWindow::confirmTimeLaw()
{
    // The pages are shown again even on refusal, so the widgets display whatever the confirmation
    // left in the pages.
    readPages();
    const std::optional<Refusal> refusal = quivela::confirmTimeLaw(pages_, lab().motion, lab().language);
    showPages();
    if (refusal) {
        showRefusal(*refusal);
        return;
    }
    // On success the law grid turns bold and the new motion goes to the shell.
    lawGrid_->setBold(true);
    showNewMotion(shell());
}

} // namespace quivela::gui
