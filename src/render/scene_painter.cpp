#include "render/scene_painter.h"

#include <QFontMetrics>
#include <QPolygon>

namespace quivela::render {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

QPoint toQPoint(Point p) { return {p.x, p.y}; }

QPolygon toQPolygon(const std::vector<Point>& points)
{
    QPolygon polygon;
    for (Point p : points) {
        polygon << toQPoint(p);
    }
    return polygon;
}

void applyStyle(QPainter& painter, const Style& style)
{
    QPen pen(toQColor(style.pen));
    pen.setWidth(style.penWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    if (style.brushSolid) {
        painter.setBrush(toQColor(style.brush));
    } else {
        painter.setBrush(Qt::NoBrush);
    }
    painter.setFont(toQFont(style.font));
}

// Canvas convention: the rectangle from (x1, y1) to (x2, y2) covers x2 - x1 pixels.
QRect canvasRect(Point a, Point b) { return QRect(QPoint(a.x, a.y), QPoint(b.x - 1, b.y - 1)).normalized(); }

} // namespace

QFont toQFont(const Font& font)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(font.pointSize > 0 ? font.pointSize : 8);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

QColor toQColor(const Color& color) { return QColor(color.r, color.g, color.b); }

void replay(const Scene& scene, QPainter& painter, Target target, const ImageSource& images)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Primitive& primitive : scene.primitives) {
        if (!drawsOn(primitive.style.target, target)) {
            continue;
        }
        applyStyle(painter, primitive.style);
        std::visit(Overloaded{
                       [&](const Line& s) { painter.drawLine(toQPoint(s.from), toQPoint(s.to)); },
                       [&](const Polyline& s) { painter.drawPolyline(toQPolygon(s.points)); },
                       [&](const Rectangle& s) {
                           const QRect r = canvasRect(s.topLeft, s.bottomRight);
                           if (primitive.style.brushSolid) {
                               painter.fillRect(r, toQColor(primitive.style.brush));
                           }
                           painter.setBrush(Qt::NoBrush);
                           if (r.width() > 1 && r.height() > 1) {
                               painter.drawRect(r.adjusted(0, 0, -1, -1));
                           } else {
                               painter.fillRect(r, toQColor(primitive.style.pen));
                           }
                       },
                       [&](const Ellipse& s) { painter.drawEllipse(canvasRect(s.topLeft, s.bottomRight)); },
                       [&](const Polygon& s) { painter.drawPolygon(toQPolygon(s.points)); },
                       [&](const Pixel& s) {
                           painter.setPen(toQColor(s.color));
                           painter.drawPoint(toQPoint(s.at));
                       },
                       [&](const Text& s) {
                           const QFontMetrics metrics(painter.font());
                           painter.drawText(QPoint(s.at.x, s.at.y + metrics.ascent()), QString::fromStdString(s.text));
                       },
                       [&](const Clear& s) {
                           painter.save();
                           painter.setCompositionMode(QPainter::CompositionMode_Source);
                           painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()),
                                            toQColor(s.color));
                           painter.restore();
                       },
                       [&](const Blit& s) {
                           const QImage* source = images ? images(s.image) : nullptr;
                           if (source == nullptr || source->isNull()) {
                               return;
                           }
                           const QRect r = canvasRect(s.topLeft, s.bottomRight);
                           painter.save();
                           if (s.mode == BlitMode::Or) {
                               painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
                               painter.drawImage(r, *source);
                           } else if (s.mode == BlitMode::Invert) {
                               QImage inverted = source->convertToFormat(QImage::Format_RGB32);
                               inverted.invertPixels();
                               painter.drawImage(r, inverted);
                           } else {
                               painter.drawImage(r, *source);
                           }
                           painter.restore();
                       },
                   },
                   primitive.shape);
    }
}

void replayOnto(const Scene& scene, QImage& image, Target target, const ImageSource& images)
{
    if (image.width() != scene.width || image.height() != scene.height || image.isNull()) {
        image = QImage(std::max(scene.width, 1), std::max(scene.height, 1), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
    }
    QPainter painter(&image);
    replay(scene, painter, target, images);
}

int QtTextMeasure::width(const std::string& text, const Font& font) const
{
    return QFontMetrics(toQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int QtTextMeasure::height(const std::string& /*text*/, const Font& font) const
{
    return QFontMetrics(toQFont(font)).height();
}

} // namespace quivela::render
