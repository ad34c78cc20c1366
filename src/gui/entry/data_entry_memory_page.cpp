// The in-memory motions page of the data-entry window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/entry/entry_widgets.h"
#include "gui/shell/application.h"
#include "gui/shell/qt_text.h"
#include "gui/entry/data_entry_window.h"
#include "motion/memory_slots.h"
#include "texts/entry_texts.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace t = quivela::texts;

namespace {

constexpr int kTextWidth = DataEntryWindow::kClientWidth - 24;

// A label of the page's text column, below the previous one; `top` moves past it.
QLabel* textLabel(QWidget* page, const QString& text, int& top, bool bold = false)
{
    QLabel* label = placeLabel(page, text, 10, top, kTextWidth, 20);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    label->resize(kTextWidth, label->heightForWidth(kTextWidth));
    top += label->height() + 2;
    return label;
}

} // namespace

QWidget* DataEntryWindow::buildMemoryPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    int top = 6;

    textLabel(page, caption(t::kTitles[t::TitleStoreRam]), top, true);
    textLabel(page, caption(t::kStoreLine1), top);
    textLabel(page, caption(t::kStoreLine2), top);
    top += 4;
    // Slots 1 to 5; the field is read-only, so a slot is chosen only with the arrows.
    storeSlot_ = new EntrySpinBox(QStringLiteral("pnumoto"), QStringLiteral("numoto"), 1, 5, 1, page);
    storeSlot_->field()->setReadOnly(true);
    storeSlot_->field()->setToolTip(toQString(t::kSlotHint));
    storeSlot_->setGeometry(10, top, 60, 24);
    QPushButton* store = placeButton(page, QStringLiteral("memorizza"), toQString(t::kStoreButton), 78, top, 40, 24);
    store->setToolTip(toQString(t::kStoreHint));
    connect(store, &QPushButton::clicked, this, guard(this, &DataEntryWindow::storeInMemory));
    top += 44;

    textLabel(page, caption(t::kTitles[t::TitleRecallRam]), top, true);
    textLabel(page, caption(t::kRecallLine), top);
    top += 4;
    recallSlot_ = new EntrySpinBox(QStringLiteral("pmotonum"), QStringLiteral("motonum"), 1, 5, 1, page);
    recallSlot_->field()->setReadOnly(true);
    recallSlot_->field()->setToolTip(toQString(t::kSlotHint));
    recallSlot_->setGeometry(10, top, 60, 24);
    QPushButton* recall = placeButton(page, QStringLiteral("richiama"), toQString(t::kRecallButton), 78, top, 40, 24);
    recall->setToolTip(toQString(t::kRecallHint));
    connect(recall, &QPushButton::clicked, this, guard(this, &DataEntryWindow::recallFromMemory));
    top += 44;

    occupied_ = textLabel(page, caption(t::kOccupiedSlots), top);
    occupied_->setObjectName(QStringLiteral("occupate"));
    top += 12;

    // The sentence that points to the save command: each part right after the previous one.
    int left = 10;
    // The three parts are laid out left to right, each starting where the previous part's fitted
    // width ends; only the middle part is blue.
    for (const TriText* part : {&t::kFileSentenceStart, &t::kFileSentencePath, &t::kFileSentenceEnd}) {
        QLabel* label = placeLabel(page, caption(*part), left, top, 10, 20);
        label->adjustSize();
        if (part == &t::kFileSentencePath) {
            label->setStyleSheet(QStringLiteral("color: blue"));
        }
        left += label->width();
    }
    helpButton(page, HelpTopic::MotionsInMemory, kClientWidth - 110, 300);
    return page;
}

// beginMemoryStore decides first: a refusal stops the store, and an occupied slot asks before
// overwriting, with the No answer first. Declining returns without reading or storing anything.
void DataEntryWindow::storeInMemory()
{
    const int slot = storeSlot_->value();
    const StoreDecision decision = beginMemoryStore(lab().motion, slot, lab().language);
    if (decision.refusal) {
        showRefusal(*decision.refusal);
        return;
    }
    if (decision.slotInUse && !shell().ask(utf8(caption(t::kOverwriteQuestion)), nullptr, AnswerOrder::NoOk)) {
        return;
    }
    // Pages are read only after the decision, just before storing.
    readPages();
    storeMemory(pages_, lab().motion, slot);
    // The label is rebuilt from its caption plus the motion's list of occupied slots.
    occupied_->setText(caption(t::kOccupiedSlots) + toQString(lab().motion.memoryListText));
}

void DataEntryWindow::recallFromMemory()
{
    readPages();
    // The modes are noted before the recall, so applyEnabling runs only for a kind whose mode the
    // recalled motion changed.
    const std::uint8_t positionMode = pages_.positionErrorMode;
    const std::uint8_t timeMode = pages_.timeErrorMode;
    const std::optional<Refusal> refusal = recallMemory(pages_, lab().motion, recallSlot_->value(), lab().language);
    if (pages_.positionErrorMode != positionMode) {
        applyEnabling(Measured::positions);
    }
    if (pages_.timeErrorMode != timeMode) {
        applyEnabling(Measured::times);
    }
    // Shared with the manual-data OK: it shows the pages, and on success bolds the grids and
    // announces the motion.
    confirmationDone(refusal);
}

} // namespace quivela::gui
