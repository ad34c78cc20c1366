/*
 * Prints a list of text lines through a QPainter on the given printer. The font is the system's
 * 10-point fixed-pitch font, tabs are expanded, and a new page starts whenever the next line would
 * pass the bottom of the viewport.
 */
#include "gui/printing/text_printer.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace quivela::gui {

namespace {

// Tab stops every eight characters, as on a text printer.
QString expandTabs(const std::string& line)
{
    QString out;
    for (const QChar c : QString::fromStdString(line)) {
        if (c == QLatin1Char('\t')) {
            // Pads to the next multiple of eight columns: at column 3 a tab adds 5 blanks, and at
            // column 8 it adds a full 8.
            out += QString(8 - out.size() % 8, QLatin1Char(' '));
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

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
        // The y > 0 test puts at least one line on each page, even one taller than the page. A
        // page that cannot be started stops the printing, and the function returns false.
        if (y > 0 && y + lineHeight > page.height()) {
            if (!printer.newPage()) {
                ok = false;
                break;
            }
            y = 0;
        }
        painter.drawText(QRect(0, y, page.width(), lineHeight), Qt::AlignLeft | Qt::AlignTop, expandTabs(line));
        y += lineHeight;
    }
    // end is also reached after a failed page, so the painter is closed on both paths.
    painter.end();
    return ok;
}

} // namespace quivela::gui
