/*
 * Builds each modal box of the shell on the stack and runs it through runModal, so that an
 * installed modal hook can answer it. The language picks the title text.
 */
#include "gui/shell/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "gui/shell/fit_error_window.h"
#include "gui/shell/modal.h"
#include "gui/shell/notice_window.h"
#include "gui/shell/qt_text.h"
#include "gui/shell/shell.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

void showNotice(QWidget* parent, std::uint8_t language, const std::string& first, const std::string& second)
{
    // The notice sets its own title from the language each time it is shown. The two lines are
    // placed exactly as the caller cut them.
    NoticeWindow message(language, parent);
    message.setTexts(QString::fromStdString(first), QString::fromStdString(second));
    runModal(message);
}

void showFitErrorBox(QWidget* parent, std::uint8_t language)
{
    FitErrorWindow error(language, parent);
    runModal(error);
}

// Returns true only when OK itself was clicked. Escape, closing the box, or a hook answering
// without a click all leave clickedButton on No or null, so they all give false.
bool askOkOrNo(QWidget* parent, std::uint8_t language, const std::string& question, const QPoint* topLeft,
               AnswerOrder order)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("question"));
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(toQString(pick(texts::kTitles[texts::TitleProgram], language)));
    box.setText(QString::fromStdString(question));
    // One role for both keeps them in the order added on every platform.
    const auto add = [&box](const char* caption) { return box.addButton(QString::fromLatin1(caption), QMessageBox::ActionRole); };
    QPushButton* ok = nullptr;
    QPushButton* no = nullptr;
    if (order == AnswerOrder::OkNo) {
        ok = add("OK");
        no = add("No");
    } else {
        no = add("No");
        ok = add("OK");
    }
    // With OkNo, Enter means OK; with the other order, Enter means No.
    box.setDefaultButton(order == AnswerOrder::OkNo ? ok : no);
    // Escape and the close button count as No.
    box.setEscapeButton(no);
    if (topLeft != nullptr) {
        box.move(*topLeft);
    }
    runModal(box);
    return box.clickedButton() == ok;
}

} // namespace quivela::gui
