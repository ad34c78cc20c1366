#include "gui/shell/notice_window.h"

#include <QLabel>

#include <algorithm>

#include "gui/shell/pictures.h"
#include "texts/shell_texts.h"

namespace quivela::gui {

NoticeWindow::NoticeWindow(std::uint8_t language, QWidget* parent) : MessageWindow(language, 397, 91, parent)
{
    setObjectName(QStringLiteral("Tsola"));
    QFont bold = font();
    bold.setBold(true);
    firstLine = addLabel("Label1", 64, 16, QString::fromUtf8(texts::kMessageDesignText), bold);
    secondLine = addLabel("Label2", 64, 32, QString(), bold);
    addPicture("Image1", 8, 16, messagePicture());
    addOkButton(200, 56);
    // Centred once, on the width of the design text: the message keeps that left edge.
    const int left = (width() - firstLine->width() - 55) / 2;
    firstLine->move(left, firstLine->y());
    secondLine->move(left, secondLine->y());
}

void NoticeWindow::setTexts(const QString& first, const QString& second)
{
    firstLine->setText(first);
    firstLine->adjustSize();
    secondLine->setText(second);
    secondLine->adjustSize();
    // A line shown in full widens the window rather than running past its edge.
    const int needed = std::max(firstLine->geometry().right(), secondLine->geometry().right()) + 8;
    if (needed > width()) {
        setFixedWidth(needed);
    }
}

void NoticeWindow::activate() { setWindowTitle(QString::fromUtf8(pick(texts::kTitles[texts::TitleProgram], language()))); }

} // namespace quivela::gui
