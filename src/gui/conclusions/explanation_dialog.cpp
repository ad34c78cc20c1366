/*
 * Shows the sentences of a verdict's explanation as one word-wrapped, selectable label above a
 * Close button, and the dialog's size follows its contents. The title bar offers a context-help
 * button, which event() turns into the help topic for the verdict. The dialog is centred on the
 * screen each time it is shown.
 */
#include "gui/conclusions/explanation_dialog.h"
#include "gui/shell/application.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/shell/dialog_support.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/shell.h"
#include "texts/analysis_texts.h"

namespace quivela::gui {

namespace {

constexpr int kTextWidth = 460;

} // namespace

ExplanationDialog::ExplanationDialog(Shell& shell, const std::vector<std::string>& sentences, QWidget* parent)
    : QDialog(parent), shell_(shell)
{
    const int language = shell.lab().language;
    setObjectName(QStringLiteral("explanation"));
    // The context-help button is what makes openHelpOnRequest in event() receive a help request.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    setWindowTitle(toQString(pick(texts::kWhyHint, language)));

    // Plain text, a paragraph a sentence: a motion's numbers are never read as markup.
    QString body;
    for (const std::string& sentence : sentences) {
        body += toQString(sentence).toHtmlEscaped() + QStringLiteral("<br><br>");
    }
    // Removes the trailing "<br><br>" (eight characters) after the last sentence; an empty list
    // leaves the body empty.
    body.chop(8);
    sentences_ = new QLabel(body, this);
    sentences_->setObjectName(QStringLiteral("sentences"));
    // Rich text is needed for the line breaks; the escaping above keeps the sentences' own
    // characters literal.
    sentences_->setTextFormat(Qt::RichText);
    sentences_->setWordWrap(true);
    sentences_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sentences_->setFixedWidth(kTextWidth);

    auto* close = new QPushButton(toQString(pick(texts::kWhyClose, language)), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(sentences_);
    layout->addLayout(buttons);
    // With a fixed size constraint the dialog takes the layout's size hint, so the height follows
    // the wrapped text at 460 pixels.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool ExplanationDialog::event(QEvent* event)
{
    // A help request is handled and consumed first; every other event goes to QDialog.
    return openHelpOnRequest(event, shell_, HelpTopic::WhyVerdict) || QDialog::event(event);
}

void ExplanationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring runs after the base show, when the dialog has its final size.
    centreOnScreen(*this);
}

} // namespace quivela::gui
