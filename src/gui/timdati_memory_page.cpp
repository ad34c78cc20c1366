// The in-memory motions page of the data-entry window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/entry_widgets.h"
#include "gui/timdati.h"
#include "motion/memory_slots.h"
#include "texts/entry_texts.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace t = quivela::texts;

namespace {

QLabel* wrappedLabel(QWidget* page, const QString& text, int y)
{
    QLabel* label = placeLabel(page, text, 10, y, Timdati::kClientWidth - 24, 32);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* boldLabel(QWidget* page, const QString& text, int y)
{
    QLabel* label = placeLabel(page, text, 10, y, Timdati::kClientWidth - 24, 20);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

QWidget* Timdati::buildMemoryPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));

    boldLabel(page, caption(t::kTitles[t::TitleStoreRam]), 6);
    wrappedLabel(page, caption(t::kStoreLine1), 26);
    wrappedLabel(page, caption(t::kStoreLine2), 58);
    storeSlot_ = new EntrySpinBox(QStringLiteral("pnumoto"), QStringLiteral("numoto"), 1, 5, 1, page);
    storeSlot_->field()->setReadOnly(true);
    storeSlot_->field()->setToolTip(qt(t::kSlotHint));
    storeSlot_->setGeometry(10, 92, 60, 24);
    QPushButton* store = placeButton(page, QStringLiteral("memorizza"), qt(t::kStoreButton), 78, 92, 40, 24);
    store->setToolTip(qt(t::kStoreHint));
    connect(store, &QPushButton::clicked, this, &Timdati::memorizzaClick);

    boldLabel(page, caption(t::kTitles[t::TitleRecallRam]), 128);
    wrappedLabel(page, caption(t::kRecallLine), 148);
    recallSlot_ = new EntrySpinBox(QStringLiteral("pmotonum"), QStringLiteral("motonum"), 1, 5, 1, page);
    recallSlot_->field()->setReadOnly(true);
    recallSlot_->field()->setToolTip(qt(t::kSlotHint));
    recallSlot_->setGeometry(10, 182, 60, 24);
    QPushButton* recall = placeButton(page, QStringLiteral("richiama"), qt(t::kRecallButton), 78, 182, 40, 24);
    recall->setToolTip(qt(t::kRecallHint));
    connect(recall, &QPushButton::clicked, this, &Timdati::richiamaClick);

    occupied_ = placeLabel(page, caption(t::kOccupiedSlots), 10, 218, kClientWidth - 24, 20);
    occupied_->setObjectName(QStringLiteral("occupate"));

    // The sentence that points to the save command: each part right after the previous one.
    int left = 10;
    for (const TriText* part : {&t::kFileSentenceStart, &t::kFileSentencePath, &t::kFileSentenceEnd}) {
        QLabel* label = placeLabel(page, caption(*part), left, 248, 10, 20);
        label->adjustSize();
        if (part == &t::kFileSentencePath) {
            label->setStyleSheet(QStringLiteral("color: blue"));
        }
        left += label->width();
    }
    helpButton(page, t::kMemoryPageHelp, 10, 282);
    return page;
}

void Timdati::memorizzaClick()
{
    const int slot = storeSlot_->value();
    const StoreDecision decision = beginMemoryStore(lab().motion, slot, lab().language);
    if (decision.refusal) {
        showRefusal(*decision.refusal);
        return;
    }
    if (decision.slotInUse && !shell().ask(utf8(caption(t::kOverwriteQuestion)))) {
        return;
    }
    readPages();
    storeMemory(pages_, lab().motion, slot);
    occupied_->setText(caption(t::kOccupiedSlots) + qt(lab().motion.memoryListText));
}

void Timdati::richiamaClick()
{
    readPages();
    const std::uint8_t positionMode = pages_.positionErrorMode;
    const std::uint8_t timeMode = pages_.timeErrorMode;
    const std::optional<Refusal> refusal = recallMemory(pages_, lab().motion, recallSlot_->value(), lab().language);
    if (pages_.positionErrorMode != positionMode) {
        applyEnabling(Measured::positions);
    }
    if (pages_.timeErrorMode != timeMode) {
        applyEnabling(Measured::times);
    }
    showPages();
    if (refusal) {
        showRefusal(*refusal);
        return;
    }
    positionGrid_->setBold(true);
    timeGrid_->setBold(true);
}

} // namespace quivela::gui
