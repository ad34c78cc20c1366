/*
 * Builds a fixed 219 by 91 message window holding a bold italic label, an error picture and an OK
 * button.
 */
#include "gui/terr.h"

#include <QLabel>

#include "gui/pictures.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

Terr::Terr(std::uint8_t language, QWidget* parent) : MessageWindow(language, 219, 91, parent)
{
    setObjectName(QStringLiteral("Terr"));
    QFont emphasis = font();
    emphasis.setBold(true);
    emphasis.setItalic(true);
    emphasis.setPointSize(12);
    Label1 = addLabel("Label1", 96, 16, QString::fromUtf8(texts::kErrorDesignText), emphasis);
    addPicture("Image1", 32, 8, errorPicture());
    addOkButton(72, 56);
}

// Sets the title and the label's word in the current language each time the window is activated,
// replacing the constructor's text; adjustSize then fits the label to the new word.
void Terr::activate()
{
    setWindowTitle(QString::fromUtf8(pick(texts::kTitles[texts::TitleProgram], language())));
    Label1->setText(QString::fromUtf8(pick(texts::kErrorWord, language())));
    Label1->adjustSize();
}

} // namespace quivela::gui
