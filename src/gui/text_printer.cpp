/*
 * Prints lines in a 10-point fixed-width system font, one per line height, and starts a new page
 * when the next line would not fit. It returns false if the painter cannot start on the printer or
 * a new page cannot be added.
 */
#include "gui/text_printer.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace quivela::gui {

bool printTextLines(QPrinter& printer, const std::vector<std::string>& lines)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // Blanks align the columns, so every character must be as wide as a blank.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(painter.font(), painter.device());
    const int lineHeight = metrics.lineSpacing();
    const QRect page = painter.viewport();
    int y = 0;
    bool ok = true;
    for (const std::string& line : lines) {
        // The y > 0 test keeps the first line of a page from asking for a new page, so each page
        // gets at least one line even when a line is taller than the page.
        if (y > 0 && y + lineHeight > page.height()) {
            if (!printer.newPage()) {
                ok = false;
                break;
            }
            y = 0;
        }
        painter.drawText(QRect(0, y, page.width(), lineHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs,
                         QString::fromStdString(line));
        y += lineHeight;
    }
    // The painter is ended on both paths, including after a failed newPage.
    painter.end();
    return ok;
}

} // namespace quivela::gui
