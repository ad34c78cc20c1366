#include "gui/tsola.h"

#include <QLabel>

#include <algorithm>

#include "gui/pictures.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

Tsola::Tsola(std::uint8_t language, QWidget* parent) : MessageWindow(language, 397, 91, parent)
{
    setObjectName(QStringLiteral("Tsola"));
    QFont bold = font();
    bold.setBold(true);
    Label1 = addLabel("Label1", 64, 16, QString::fromUtf8(texts::kMessageDesignText), bold);
    Label2 = addLabel("Label2", 64, 32, QString(), bold);
    addPicture("Image1", 8, 16, messagePicture());
    addOkButton(200, 56);
    // Centred once, on the width of the design text: the message keeps that left edge.
    const int left = (width() - Label1->width() - 55) / 2;
    Label1->move(left, Label1->y());
    Label2->move(left, Label2->y());
}

void Tsola::setTexts(const QString& first, const QString& second)
{
    Label1->setText(first);
    Label1->adjustSize();
    Label2->setText(second);
    Label2->adjustSize();
    // A line shown in full widens the window rather than running past its edge.
    const int needed = std::max(Label1->geometry().right(), Label2->geometry().right()) + 8;
    if (needed > width()) {
        setFixedWidth(needed);
    }
}

void Tsola::activate() { setWindowTitle(QString::fromUtf8(pick(texts::kTitles[texts::TitleProgram], language()))); }

} // namespace quivela::gui
