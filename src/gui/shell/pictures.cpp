/*
 * Draws all of the program's pictures in code with QPainter: the splash in two phases, the black
 * rail backdrop, the 16 by 16 menu and button glyphs, the hand cursor, the notice and error
 * pictures, the OK check and the program icon. Each public function makes a pixmap of fixed size,
 * paints it with antialiasing and returns it. Only the cursor is built once and kept. Shared
 * helpers draw the block-letter title, the rail with its ruler and marks, and the cart, which lets
 * the splash and the backdrop reuse the same scene at different sizes and positions.
 */
#include "gui/shell/pictures.h"

#include <algorithm>
#include <array>
#include <string>

#include <QPainter>
#include <QPainterPath>

namespace quivela::gui {

namespace {

// Blue is the background of the splash and of the program icon.
const QColor kSplashBlue(0, 0, 160);
// Yellow is used for the title letters, the splash frame, the motion marks, the help glyph and the
// notice triangle.
const QColor kTitleYellow(255, 214, 40);
const QColor kCartRed(200, 30, 30);
const QColor kSilver(192, 192, 192);

// A new QPixmap has undefined contents, so it is always filled first. The transparent default lets
// glyphs and cursors show whatever is behind them.
QPixmap blank(int width, int height, const QColor& fill = Qt::transparent)
{
    QPixmap pixmap(width, height);
    pixmap.fill(fill);
    return pixmap;
}

// Block letters of the title, 5 x 7 cells each.
struct BlockLetter {
    // Seven strings of five characters, top row first; '#' marks a filled cell and any other
    // character leaves it empty.
    char letter;
    std::array<const char*, 7> rows;
};

// Only the letters needed for the title and the icon are here. drawBlockWord skips any other
// character but still moves on by a letter's width.
constexpr std::array<BlockLetter, 7> kLetters{{
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
}};

// A linear search of the seven letters; a character not in the table, such as a lowercase one,
// gives nullptr.
const BlockLetter* findLetter(char letter)
{
    for (const auto& entry : kLetters) {
        if (entry.letter == letter) {
            return &entry;
        }
    }
    return nullptr;
}

// Draws `word` in block letters with its top-left corner at `origin`; each cell
// is `cell` pixels wide.
void drawBlockWord(QPainter& painter, const std::string& word, QPointF origin, qreal cell, const QColor& colour)
{
    qreal x = origin.x();
    for (char letter : word) {
        if (const BlockLetter* shape = findLetter(letter)) {
            // Each square is one pixel smaller than the cell, which leaves a one-pixel gap. With a
            // cell of 9, the squares are 8 by 8.
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (shape->rows[static_cast<std::size_t>(row)][column] == '#') {
                        const QRectF square(x + column * cell, origin.y() + row * cell, cell - 1, cell - 1);
                        // The dark copy, shifted by 2 pixels, is drawn first so the coloured
                        // square covers all of it but its lower-right edge, which reads as a
                        // shadow.
                        painter.fillRect(square.translated(2, 2), QColor(0, 0, 40));
                        painter.fillRect(square, colour);
                    }
                }
            }
        }
        // Each letter takes six cells: five drawn and one empty gap. "QUIVELA" at cell 9 from x 38
        // puts its last letter at 38 + 6·54 = 362.
        x += 6 * cell;
    }
}

// A cart seen from the side, its wheels standing on `railTop`.
void drawCart(QPainter& painter, qreal left, qreal railTop, qreal width)
{
    // The sizes scale with the width. For a width of 100, the body is 42 high and the wheels have
    // radius 12. The body ends 24 above railTop, and the wheel centres sit 12 above it, so the
    // wheels touch the rail.
    const qreal height = width * 0.42;
    const qreal wheel = width * 0.12;
    const QRectF body(left, railTop - 2 * wheel - height, width, height);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(kCartRed);
    painter.drawRoundedRect(body, 3, 3);
    // The window pane is translucent white, so the red body shows through it.
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRect(QRectF(body.left() + width * 0.15, body.top() + height * 0.2, width * 0.3, height * 0.35));
    painter.setBrush(QColor(40, 40, 40));
    // The wheel centres sit at 22% and 78% of the cart's width.
    for (qreal centre : {left + width * 0.22, left + width * 0.78}) {
        painter.drawEllipse(QPointF(centre, railTop - wheel), wheel, wheel);
    }
}

// A rail with a ruler under it, across `area`, and the cart at `cartAt` (0..1).
void drawRail(QPainter& painter, const QRectF& area, qreal cartAt, const QColor& ink)
{
    // The rail's top is at 55% of the area's height, and the rail is never thinner than 4 pixels,
    // even in small areas.
    const qreal railTop = area.top() + area.height() * 0.55;
    const qreal railHeight = std::max<qreal>(4, area.height() * 0.05);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRect(QRectF(area.left(), railTop, area.width(), railHeight));
    painter.setBrush(QColor(90, 90, 100));
    painter.drawRect(QRectF(area.left(), railTop + railHeight, area.width(), railHeight / 2));

    // The ruler: a tick every tenth of the rail, longer every half.
    const qreal rulerTop = railTop + railHeight * 2.5;
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(QPointF(area.left(), rulerTop), QPointF(area.right(), rulerTop));
    // Twenty-one ticks split the rail into twentieths. Ticks 0, 10 and 20 are 14 long, the other
    // even ticks 9, and the odd ticks 5.
    for (int tick = 0; tick <= 20; ++tick) {
        const qreal x = area.left() + area.width() * tick / 20.0;
        const qreal length = (tick % 10 == 0) ? 14 : (tick % 2 == 0 ? 9 : 5);
        painter.drawLine(QPointF(x, rulerTop), QPointF(x, rulerTop + length));
    }

    // Positions of an accelerated cart, one a second, marked under the rail.
    painter.setBrush(kTitleYellow);
    painter.setPen(QPen(Qt::black, 1));
    for (int second = 0; second <= 6; ++second) {
        // The distance grows as the square of time. Second 0 lands at 0.02, second 3 at 0.02 +
        // 0.8·9/36 = 0.22, and second 6 at 0.82, so the gaps widen as they do for steady
        // acceleration.
        const qreal fraction = 0.02 + 0.8 * (second * second) / 36.0;
        painter.drawEllipse(QPointF(area.left() + area.width() * fraction, rulerTop + 22), 3.5, 3.5);
    }

    // The cart is 14% of the rail's width. cartAt 0 puts its left edge at the area's left, and 1
    // puts its right edge at the area's right.
    const qreal cartWidth = area.width() * 0.14;
    drawCart(painter, area.left() + (area.width() - cartWidth) * cartAt, railTop, cartWidth);
}

void drawQuestionMark(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // The stroke is 16% of the box's width. The round cap also makes the single drawPoint below a
    // round dot.
    QPen pen(colour, box.width() * 0.16, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath hook;
    const qreal w = box.width();
    const qreal h = box.height();
    hook.moveTo(box.left() + w * 0.28, box.top() + h * 0.32);
    hook.cubicTo(box.left() + w * 0.28, box.top() + h * 0.05, box.left() + w * 0.76, box.top() + h * 0.05,
                 box.left() + w * 0.74, box.top() + h * 0.32);
    hook.cubicTo(box.left() + w * 0.72, box.top() + h * 0.5, box.left() + w * 0.5, box.top() + h * 0.48,
                 box.left() + w * 0.5, box.top() + h * 0.66);
    painter.drawPath(hook);
    painter.drawPoint(QPointF(box.left() + w * 0.5, box.top() + h * 0.88));
}

void drawArrow(QPainter& painter, bool pointsRight, const QColor& colour)
{
    // The arrow is drawn on a 16 by 16 grid pointing right. For the left arrow, each x is mirrored
    // to 16 − x.
    QPolygonF arrow{{2, 6}, {9, 6}, {9, 2}, {15, 8}, {9, 14}, {9, 10}, {2, 10}};
    if (!pointsRight) {
        for (QPointF& point : arrow) {
            point.setX(16 - point.x());
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
}

void drawFlag(QPainter& painter, const QColor& first, const QColor& second, const QColor& third)
{
    const std::array<QColor, 3> stripes{first, second, third};
    // Three vertical stripes, each 14/3 wide plus 0.5, so neighbouring stripes overlap and no seam
    // shows. The border is drawn on top afterwards.
    for (int i = 0; i < 3; ++i) {
        painter.fillRect(QRectF(1 + i * 14.0 / 3, 3, 14.0 / 3 + 0.5, 10), stripes[static_cast<std::size_t>(i)]);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 3, 14, 10));
}

void drawEnglishFlag(QPainter& painter)
{
    // The order matters. The wide white diagonals go under the thin red ones, and the white cross
    // under the red cross, which covers the middle of the diagonals.
    painter.fillRect(QRectF(1, 3, 14, 10), QColor(0, 36, 125));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(QPointF(1, 3), QPointF(15, 13));
    painter.drawLine(QPointF(1, 13), QPointF(15, 3));
    painter.setPen(QPen(QColor(207, 20, 43), 1));
    painter.drawLine(QPointF(1, 3), QPointF(15, 13));
    painter.drawLine(QPointF(1, 13), QPointF(15, 3));
    painter.fillRect(QRectF(6, 3, 4, 10), Qt::white);
    painter.fillRect(QRectF(1, 6, 14, 4), Qt::white);
    painter.fillRect(QRectF(7, 3, 2, 10), QColor(207, 20, 43));
    painter.fillRect(QRectF(1, 7, 14, 2), QColor(207, 20, 43));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 3, 14, 10));
}

void drawSmallWindow(QPainter& painter, const QRectF& frame)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    // A dark strip along the top of the frame serves as its title bar.
    painter.fillRect(QRectF(frame.left() + 0.5, frame.top() + 0.5, frame.width(), 2.5), QColor(0, 0, 128));
}

// Every glyph is drawn in a 16 by 16 box. A 1-pixel pen on .5 coordinates falls on pixel centres,
// which keeps antialiased outlines sharp.
void paintGlyph(QPainter& painter, Glyph which)
{
    switch (which) {
    case Glyph::Help:
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(kTitleYellow);
        painter.drawEllipse(QRectF(1, 1, 14, 14));
        drawQuestionMark(painter, QRectF(3.5, 2.5, 9, 12), QColor(0, 0, 160));
        break;
    case Glyph::Print:
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4.5, 1.5, 7, 5));
        painter.setBrush(kSilver);
        painter.drawRect(QRectF(1.5, 6.5, 13, 6));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4.5, 10.5, 7, 4));
        painter.fillRect(QRectF(11, 8, 2, 1.5), QColor(0, 160, 0));
        break;
    case Glyph::Refresh: {
        painter.setPen(QPen(QColor(0, 120, 0), 2));
        painter.setBrush(Qt::NoBrush);
        // Qt angles are in sixteenths of a degree. The arc starts at 30° and spans 280°, which
        // leaves an 80° gap where the arrowhead sits.
        painter.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 280 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 120, 0));
        painter.drawPolygon(QPolygonF{{9, 1}, {15, 3}, {11, 8}});
        break;
    }
    case Glyph::Pause: // two bars
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0, 0, 160));
        painter.drawRect(QRectF(3.5, 2.5, 3, 11));
        painter.drawRect(QRectF(9.5, 2.5, 3, 11));
        break;
    case Glyph::Start: // a green triangle pointing right
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0, 170, 0));
        painter.drawPolygon(QPolygonF{{3.5, 1.5}, {14, 8}, {3.5, 14.5}});
        break;
    case Glyph::NewRun: // a cart back at the start of its rail
        painter.fillRect(QRectF(1, 12, 14, 2), QColor(90, 90, 100));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(kCartRed);
        painter.drawRect(QRectF(1.5, 6.5, 6, 4));
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QPointF(3, 11), 1.2, 1.2);
        painter.drawEllipse(QPointF(6.5, 11), 1.2, 1.2);
        painter.setPen(QPen(QColor(0, 120, 0), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The arc from 0 to 180 sixteenths-of-a-degree units is the upper half of the ellipse,
        // curving over the cart.
        painter.drawArc(QRectF(7, 1, 7, 8), 0, 180 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 120, 0));
        painter.drawPolygon(QPolygonF{{5, 5}, {9.5, 5}, {7.2, 8.5}});
        break;
    case Glyph::Cascade:
        drawSmallWindow(painter, QRectF(1.5, 1.5, 9, 7));
        drawSmallWindow(painter, QRectF(3.5, 4.5, 9, 7));
        drawSmallWindow(painter, QRectF(5.5, 7.5, 9, 7));
        break;
    case Glyph::Tile:
        drawSmallWindow(painter, QRectF(0.5, 1.5, 7, 6));
        drawSmallWindow(painter, QRectF(8.5, 1.5, 7, 6));
        drawSmallWindow(painter, QRectF(0.5, 8.5, 7, 6));
        drawSmallWindow(painter, QRectF(8.5, 8.5, 7, 6));
        break;
    case Glyph::HelpContents: // a book with a question mark
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0, 70, 170));
        painter.drawRect(QRectF(2.5, 1.5, 11, 13));
        painter.fillRect(QRectF(12, 3, 1.5, 11), Qt::white);
        drawQuestionMark(painter, QRectF(4, 3, 7, 10), Qt::white);
        break;
    case Glyph::FrenchFlag: drawFlag(painter, QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)); break;
    case Glyph::EnglishFlag: drawEnglishFlag(painter); break;
    case Glyph::ItalianFlag: drawFlag(painter, QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)); break;
    case Glyph::Save: // a diskette
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(40, 40, 120));
        painter.drawRect(QRectF(1.5, 1.5, 13, 13));
        painter.fillRect(QRectF(4, 2, 8, 5), Qt::white);
        painter.fillRect(QRectF(5, 10, 6, 4.5), kSilver);
        break;
    case Glyph::Load: // an open folder
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(230, 190, 60));
        painter.drawPolygon(QPolygonF{{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {13.5, 5.5}, {13.5, 13.5}, {1.5, 13.5}});
        painter.setBrush(QColor(250, 220, 110));
        painter.drawPolygon(QPolygonF{{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}});
        break;
    case Glyph::Back: drawArrow(painter, false, QColor(0, 170, 0)); break;
    case Glyph::Forward: drawArrow(painter, true, QColor(0, 170, 0)); break;
    }
}

} // namespace

// Phase 1 shows a large title above a short rail with the cart near its start (0.05). Any other
// phase shows a small title, a taller rail and the cart near its end (0.8).
QPixmap splashPicture(int phase)
{
    QPixmap pixmap = blank(kSplashWidth, kSplashHeight, kSplashBlue);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTitleYellow, 3));
    painter.setBrush(Qt::NoBrush);
    // A yellow frame is drawn 6 pixels in from each edge of the splash.
    painter.drawRect(QRectF(6, 6, kSplashWidth - 12, kSplashHeight - 12));
    if (phase == 1) {
        drawBlockWord(painter, "QUIVELA", QPointF(38, 40), 9, kTitleYellow);
        drawRail(painter, QRectF(40, 150, 365, 100), 0.05, Qt::white);
    } else {
        drawBlockWord(painter, "QUIVELA", QPointF(130, 28), 4, kTitleYellow);
        drawRail(painter, QRectF(30, 70, 385, 180), 0.8, Qt::white);
    }
    return pixmap;
}

QPixmap railPicture()
{
    // The backdrop is a fixed 720 by 260 picture on black, with the cart past the middle of the
    // rail.
    QPixmap pixmap = blank(720, 260, Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRail(painter, QRectF(20, 20, 680, 230), 0.55, QColor(220, 220, 220));
    return pixmap;
}

QPixmap glyph(Glyph which)
{
    QPixmap pixmap = blank(16, 16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGlyph(painter, which);
    return pixmap;
}

// The icon wraps the same pixmap that glyph returns for that value.
QIcon glyphIcon(Glyph which) { return QIcon(glyph(which)); }

QCursor handCursor()
{
    // The static is built on the first call, and every later call returns the same cursor. The
    // hotspot (30, 11) lies inside the index finger's rectangle, which runs from x 14.5 to 30.5
    // and y 9.5 to 14.
    static const QCursor destra = [] {
        QPixmap pixmap = blank(32, 32);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.2));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(1.5, 10.5, 4, 13), 1, 1);          // cuff
        painter.drawRoundedRect(QRectF(5.5, 9.5, 12, 15), 3, 3);          // fist
        painter.drawRoundedRect(QRectF(14.5, 9.5, 16, 4.5), 2.2, 2.2);    // index finger
        painter.drawRoundedRect(QRectF(8.5, 6.5, 8, 4), 2, 2);            // thumb
        for (qreal y : {15.5, 18.5, 21.5}) {                               // folded fingers
            painter.drawLine(QPointF(11, y), QPointF(17.5, y));
        }
        return QCursor(pixmap, 30, 11);
    }();
    return destra;
}

// A yellow triangle with an exclamation mark on a transparent 35 by 35 picture, placed by
// NoticeWindow beside its lines.
QPixmap messagePicture()
{
    QPixmap pixmap = blank(35, 35);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(kTitleYellow);
    painter.drawPolygon(QPolygonF{{17.5, 2}, {33, 32}, {2, 32}});
    painter.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17.5, 12), QPointF(17.5, 22));
    painter.drawPoint(QPointF(17.5, 27.5));
    return pixmap;
}

// A red disc with a white cross on a transparent 35 by 35 picture.
QPixmap errorPicture()
{
    QPixmap pixmap = blank(35, 35);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(210, 20, 20));
    painter.drawEllipse(QRectF(2, 2, 31, 31));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11, 11), QPointF(24, 24));
    painter.drawLine(QPointF(24, 11), QPointF(11, 24));
    return pixmap;
}

// A green check mark, used as the icon of MessageWindow's OK button.
QPixmap okGlyph()
{
    QPixmap pixmap = blank(16, 16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 140, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
    return pixmap;
}

// A 32 by 32 icon: the block "Q" at cell size 3, 15 by 21 pixels from (9, 3), above a grey rail
// with a small red cart.
QIcon programIcon()
{
    QPixmap pixmap = blank(32, 32, kSplashBlue);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBlockWord(painter, "Q", QPointF(9, 3), 3, kTitleYellow);
    painter.fillRect(QRectF(2, 26, 28, 3), QColor(150, 150, 160));
    painter.fillRect(QRectF(4, 22, 8, 4), kCartRed);
    return QIcon(pixmap);
}

} // namespace quivela::gui
