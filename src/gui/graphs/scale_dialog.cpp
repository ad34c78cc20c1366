/*
 * Builds and runs a modal dialog that chooses between two scale policies kept in the shell's lab
 * settings. The constructor reads the current policy to check one of two radio buttons, whose
 * group ids 0 and 1 are the policy values themselves. OK goes through confirm, which writes the
 * checked id back and accepts; Cancel rejects and leaves the policy as it was. A help request on
 * the dialog opens the scale dialog's help topic, and the dialog centres itself each time it is
 * shown.
 */
#include "gui/graphs/scale_dialog.h"
#include "gui/shell/application.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/shell/dialog_support.h"
#include "gui/shell/modal.h"
#include "gui/shell/shell.h"
#include "texts/graph_texts.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

namespace {

// Picks the text for the language and converts it from UTF-8.
QString qText(const TriText& text, int language) { return QString::fromUtf8(pick(text, language)); }

} // namespace

ScaleDialog::ScaleDialog(Shell& shell, QWidget* parent) : QDialog(parent), shell_(shell)
{
    const int language = shell.lab().language;
    setObjectName(QStringLiteral("Tscala"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(qText(texts::kTitles[texts::TitleScales], language));
    setFixedSize(468, 126);

    QFont bold = font();
    bold.setBold(true);
    policyBox_ = new QGroupBox(qText(texts::kScaleGroupCaption, language), this);
    policyBox_->setObjectName(QStringLiteral("scale"));
    policies_ = new QButtonGroup(this);
    auto* itemsLayout = new QVBoxLayout(policyBox_);
    itemsLayout->setContentsMargins(8, 2, 8, 2);
    itemsLayout->setSpacing(0);
    // The captions' order fixes the button ids: the first item gets id 0 and the second id 1,
    // matching the policy values.
    const TriText* captions[2] = {&texts::kScaleEachMotion, &texts::kScaleStoredMotion};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(qText(*captions[i], language), policyBox_);
        item->setObjectName(QStringLiteral("scaleItem%1").arg(i));
        item->setFont(bold);
        policies_->addButton(item, i);
        itemsLayout->addWidget(item);
    }
    // Any stored policy other than 1 is shown as 0, so an out-of-range value such as 7 checks the
    // first item.
    const int policy = shell.lab().scalePolicy == 1 ? 1 : 0;
    policies_->button(policy)->setChecked(true);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn2"));
    // The OK hint is the same for every language; it is converted with its explicit size, so it
    // needs no terminating zero.
    ok->setToolTip(QString::fromUtf8(texts::kScaleOkHint.data(), static_cast<qsizetype>(texts::kScaleOkHint.size())));
    ok->setDefault(true);
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), qText(texts::kScaleCancel, language), this);
    cancel->setObjectName(QStringLiteral("BitBtn1"));
    cancel->setFont(bold);
    // OK saves the policy before accepting, while Cancel goes straight to reject.
    connect(ok, &QPushButton::clicked, this, guard(this, &ScaleDialog::confirm));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addSpacing(16);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(policyBox_);
    layout->addLayout(buttons);
}

void ScaleDialog::confirm()
{
    // checkedId gives -1 when no button is checked, and that maps to 0, the same as the first
    // item.
    shell_.lab().scalePolicy = static_cast<std::uint8_t>(policies_->checkedId() == 1 ? 1 : 0);
    accept();
}

bool ScaleDialog::event(QEvent* event)
{
    // The help handler sees the event first; QDialog only gets it when the handler reports it was
    // not a help request.
    return openHelpOnRequest(event, shell_, HelpTopic::ScaleDialog) || QDialog::event(event);
}

void ScaleDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring runs after the base class has shown the dialog.
    centreOnScreen(*this);
}

void runScaleDialog(Shell& shell, QWidget* parent)
{
    // The dialog lives on the stack, so it is destroyed when runModal returns.
    ScaleDialog dialog(shell, parent);
    runModal(dialog);
}

} // namespace quivela::gui
