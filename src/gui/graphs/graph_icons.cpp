/*
 * Draws the graph tool icons with QPainter on a 20-unit square, once at pixel ratio 1 and once at
 * 2. Both pixmaps go into one QIcon, so a high-density screen gets the sharper one.
 */
#include "gui/graphs/graph_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quivela::gui {

namespace {

// Logical side of every icon, matching the 20×20 icon size the graph window's buttons use.
constexpr int kSide = 20;

// Shared L-shaped axes: a vertical line at x 3 from y 2 to 17 and a horizontal one along y 17 out
// to x 18.
void drawAxes(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(3, 2, 3, 17);
    p.drawLine(3, 17, 18, 17);
}

// Coordinates are logical; the pixmap's device pixel ratio scales them, so the same code fills the
// 40-pixel canvas at ratio 2.
void drawPicture(QPainter& p, GraphIcon which)
{
    switch (which) {
    case GraphIcon::Parabola: {
        drawAxes(p);
        QPainterPath path(QPointF(4, 16));
        path.quadTo(QPointF(13, 17), QPointF(17, 3));
        p.setPen(QPen(QColor(40, 150, 0), 2));
        p.drawPath(path);
        break;
    }
    case GraphIcon::Line:
        drawAxes(p);
        p.setPen(QPen(QColor(0, 130, 170), 2));
        p.drawLine(4, 15, 17, 4);
        break;
    case GraphIcon::Manual:
        drawAxes(p);
        p.setPen(QPen(Qt::darkGray, 2));
        p.drawLine(4, 13, 17, 7);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(14, 2, 14, 10);
        p.drawLine(12, 4, 14, 2);
        p.drawLine(16, 4, 14, 2);
        break;
    case GraphIcon::Store:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(40, 60, 160));
        p.drawRect(3, 3, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(6, 3, 8, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(6, 11, 8, 6);
        break;
    case GraphIcon::Swap:
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(3, 7, 16, 7);
        p.drawLine(12, 3, 16, 7);
        p.drawLine(4, 13, 17, 13);
        p.drawLine(4, 13, 8, 17);
        break;
    // A bold ± drawn as text centred in the square rather than as strokes.
    case GraphIcon::Uncertainties: {
        QFont font = p.font();
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QPen(QColor(0, 110, 150), 1));
        p.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("\u00B1"));
        break;
    }
    case GraphIcon::WorstLines:
        drawAxes(p);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(6, 11, 3, 4);
        p.drawRect(13, 4, 3, 4);
        p.setPen(QPen(QColor(200, 0, 200), 1, Qt::DashLine));
        p.drawLine(4, 16, 17, 2);
        p.drawLine(4, 12, 17, 6);
        break;
    // The second square has alpha 200, so the first one shows through where they overlap.
    case GraphIcon::Overlay:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 230, 0));
        p.drawRect(2, 2, 10, 10);
        p.setBrush(QColor(0, 200, 230, 200));
        p.drawRect(7, 7, 10, 10);
        break;
    }
}

} // namespace

// For ratio 2 the pixmap is 40×40 with a device pixel ratio of 2, so the 20-unit drawing fills it.
// Each pixmap is filled transparent first, so only the strokes show.
QIcon graphIcon(GraphIcon which)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(static_cast<int>(kSide * ratio), static_cast<int>(kSide * ratio));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawPicture(painter, which);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace quivela::gui
