/*
 * Builds a small error message window with a bold italic label, a picture and an OK button. Each
 * activation sets the title and the word label in the window's language.
 */
#include "gui/shell/fit_error_window.h"

#include <QLabel>

#include "gui/shell/pictures.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

FitErrorWindow::FitErrorWindow(std::uint8_t language, QWidget* parent) : MessageWindow(language, 219, 91, parent)
{
    setObjectName(QStringLiteral("Terr"));
    QFont emphasis = font();
    emphasis.setBold(true);
    emphasis.setItalic(true);
    emphasis.setPointSize(12);
    wordLabel = addLabel("Label1", 96, 16, QString::fromUtf8(texts::kErrorDesignText), emphasis);
    addPicture("Image1", 32, 8, errorPicture());
    addOkButton(72, 56);
}

void FitErrorWindow::activate()
{
    setWindowTitle(QString::fromUtf8(pick(texts::kTitles[texts::TitleProgram], language())));
    wordLabel->setText(QString::fromUtf8(pick(texts::kErrorWord, language())));
    // The label is resized to the new text, whose length can differ from one language to another.
    wordLabel->adjustSize();
}

} // namespace quivela::gui
