/*
 * Replays the primitives of a Scene through a QPainter, following the Scene's canvas conventions,
 * in screen colours or complemented print colours; it also measures text with the same fonts.
 * replay walks the primitives once, keeps those whose target matches and hands each to a single
 * Replayer. That Replayer caches the pen, brush and font it last set, so consecutive primitives
 * with equal styles skip the painter calls. A Blit is first offered to the options' SceneSource
 * and drawn as a nested Scene by an inner Replayer in a scaled, clipped painter state; otherwise
 * its image comes from the ImageSource. replayOnto sizes its image in device pixels and reuses it
 * only when size and ratio already match.
 */
#include "render/scene_painter.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quivela::render {

namespace {

// Merges the lambdas given to draw's std::visit into one visitor with an operator() for each
// shape.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang 14 (the fuzz build) deduces no aggregate's arguments without it.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

QPoint toQPoint(Point p) { return {p.x, p.y}; }

// The pixels a canvas shape from a to b covers: min..max-1 on both axes.
QRect canvasRect(Point a, Point b)
{
    // Example: a at (10, 5) and b at (4, 8) give a 6 x 3 rectangle from (4, 5), covering x 4..9
    // and y 5..7; equal coordinates give an empty one.
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return QRect(left, top, std::max(a.x, b.x) - left, std::max(a.y, b.y) - top);
}

QSize deviceSize(int width, int height, qreal ratio)
{
    // Rounds up and never goes below 1, so the image is never null: 3 logical pixels at ratio 1.25
    // give ceil(3.75) = 4, and a width of 0 gives 1.
    return {std::max(1, static_cast<int>(std::ceil(width * ratio))), std::max(1, static_cast<int>(std::ceil(height * ratio)))};
}

QPolygon toQPolygon(const std::vector<Point>& points)
{
    QPolygon polygon(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    }
    return polygon;
}

// Keeps the painter's pen, brush and font, and changes only what a primitive
// needs: setting them again for every primitive costs more than drawing.
class Replayer {
public:
    // `clearArea`: what a Clear fills, the whole device when it is empty.
    Replayer(QPainter& painter, const ReplayOptions& options, Palette palette, QRect clearArea = {}, int depth = 0)
        : painter_(painter), options_(options), palette_(palette), clearArea_(clearArea), depth_(depth)
    {
        // Without antialiasing, shapes land on whole pixels as a canvas draws them; only text is
        // smoothed.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        // On a high-density image a one-pixel pen is several device pixels wide
        // and centred on the coordinate; half a pixel down and right it covers
        // the logical pixel, as it does at ratio 1 and as fills do.
        const QPaintDevice* device = painter_.device();
        offset_ = device != nullptr && device->devicePixelRatioF() > 1.0 ? 0.5 : 0.0;
    }

    void draw(const Primitive& primitive);

private:
    void usePen(Color color, int width, bool dashed = false);
    void useBrush(const Style& style);
    void useFont(const Font& font);
    void drawText(const Text& text, const Style& style);
    void drawBlit(const Blit& blit);
    void drawNested(const Blit& blit, const NestedScene& nested);
    void clear(Color color);
    QColor colour(Color c) const
    {
        // In print each channel is complemented: black becomes white, and (255, 0, 0) becomes (0,
        // 255, 255).
        return palette_ == Palette::print ? QColor(255 - c.r, 255 - c.g, 255 - c.b) : QColor(c.r, c.g, c.b);
    }

    QPointF at(Point p) const { return {p.x + offset_, p.y + offset_}; }
    QPolygonF polygon(const std::vector<Point>& points) const
    {
        QPolygonF out;
        out.reserve(static_cast<qsizetype>(points.size()));
        for (Point p : points) {
            out << at(p);
        }
        return out;
    }
    // Like the integer outline, it drops one pixel on the right and bottom, then shifts by the
    // offset: (0, 0, 10 x 10) becomes (0.5, 0.5, 9 x 9).
    QRectF outline(const QRect& r) const { return QRectF(r.adjusted(0, 0, -1, -1)).translated(offset_, offset_); }

    QPainter& painter_;
    const ReplayOptions& options_;
    Palette palette_;
    QRect clearArea_;
    int depth_ = 0; // Scenes within Scenes
    qreal offset_ = 0.0;
    // The cache flags start false, so the first primitive always sets the painter; the cached
    // colours are Scene colours, valid because palette_ is fixed for the Replayer's life.
    bool penSet_ = false;
    Color pen_;
    int penWidth_ = 1;
    bool dashed_ = false;
    bool brushSet_ = false;
    bool brushSolid_ = false;
    Color brush_;
    bool fontSet_ = false;
    Font font_;
    // Ascent of the cached font, refreshed only when the font changes.
    int ascent_ = 0;
};

void Replayer::usePen(Color color, int width, bool dashed)
{
    if (penSet_ && color == pen_ && width == penWidth_ && dashed == dashed_) {
        return;
    }
    QPen pen(colour(color));
    pen.setWidth(width);
    if (dashed) {
        pen.setStyle(Qt::DashLine);
    }
    // FlatCap ends a stroke at its end points instead of half a pen width beyond; MiterJoin keeps
    // polyline corners square.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    penSet_ = true;
    pen_ = color;
    penWidth_ = width;
    dashed_ = dashed;
}

void Replayer::useBrush(const Style& style)
{
    // A hollow brush matches any hollow brush whatever its colour, since that colour is never
    // drawn.
    if (brushSet_ && style.brushSolid == brushSolid_ && (!style.brushSolid || style.brush == brush_)) {
        return;
    }
    if (style.brushSolid) {
        painter_.setBrush(colour(style.brush));
    } else {
        painter_.setBrush(Qt::NoBrush);
    }
    brushSet_ = true;
    brushSolid_ = style.brushSolid;
    brush_ = style.brush;
}

void Replayer::useFont(const Font& font)
{
    if (fontSet_ && font == font_) {
        return;
    }
    painter_.setFont(toQFont(font));
    ascent_ = painter_.fontMetrics().ascent();
    fontSet_ = true;
    font_ = font;
}

void Replayer::drawText(const Text& text, const Style& style)
{
    usePen(style.pen, 1);
    useFont(style.font);
    // text.at is the top of the text; adding the ascent gives the baseline QPainter::drawText
    // expects.
    painter_.drawText(QPoint(text.at.x, text.at.y + ascent_), QString::fromStdString(text.text));
}

void Replayer::drawBlit(const Blit& blit)
{
    // A Scene that places itself, at any depth, draws nothing more.
    constexpr int kDeepest = 4;
    // Below depth 4 the scene source is asked first; from depth 4 on, the Blit can only be drawn
    // from an image.
    if (options_.scenes && depth_ < kDeepest) {
        if (const NestedScene nested = options_.scenes(blit.image); nested.scene != nullptr) {
            drawNested(blit, nested);
            return;
        }
    }
    const QImage* source = options_.images ? options_.images(blit.image) : nullptr;
    if (source == nullptr || source->isNull()) {
        return;
    }
    const QRect target = canvasRect(blit.topLeft, blit.bottomRight);
    // In print colours the image is inverted, and an OR becomes an AND of the
    // complements.
    const bool print = palette_ == Palette::print;
    // Inversion is the XOR of Invert mode and print palette: an Invert blit on screen, or a Copy
    // or Or blit in print, is inverted, while an Invert blit in print is drawn as stored.
    const bool inverted = (blit.mode == BlitMode::Invert) != print;
    QImage image = *source;
    if (inverted) {
        image = source->convertToFormat(QImage::Format_RGB32);
        image.invertPixels();
    }
    // save and restore keep the composition mode from reaching later primitives.
    painter_.save();
    if (blit.mode == BlitMode::Or) {
        painter_.setCompositionMode(print ? QPainter::RasterOp_SourceAndDestination
                                          : QPainter::RasterOp_SourceOrDestination);
    } else {
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter_.drawImage(target, image);
    painter_.restore();
}

// The vector twin of an image copy: Copy replaces the rectangle (the nested
// Clear fills it alone), Or lays the drawing over it (a black ground ORs to
// nothing, so its Clear is skipped), Invert draws in the other palette.
void Replayer::drawNested(const Blit& blit, const NestedScene& nested)
{
    const Scene& scene = *nested.scene;
    const QRect target = canvasRect(blit.topLeft, blit.bottomRight);
    // An empty scene or target would give a zero or infinite scale, so it draws nothing.
    if (scene.width <= 0 || scene.height <= 0 || target.isEmpty()) {
        return;
    }
    Palette palette = palette_;
    if (blit.mode == BlitMode::Invert) {
        palette = palette == Palette::print ? Palette::screen : Palette::print;
    }
    painter_.save();
    painter_.setClipRect(target, Qt::IntersectClip);
    painter_.translate(target.topLeft());
    // Example: a 200 x 100 scene into a 100 x 50 target scales by 0.5 on both axes, after the
    // origin has moved to the target's corner.
    painter_.scale(static_cast<qreal>(target.width()) / scene.width, static_cast<qreal>(target.height()) / scene.height);
    // The inner Replayer starts with empty caches; its clear area is the scene's rectangle in
    // scene units, so a nested Clear fills only the target under the clip.
    Replayer inner(painter_, options_, palette, QRect(0, 0, scene.width, scene.height), depth_ + 1);
    for (const Primitive& primitive : scene.primitives) {
        const bool ground = std::holds_alternative<Clear>(primitive.shape);
        if (drawsOn(primitive.style.target, nested.target) && !(ground && blit.mode == BlitMode::Or)) {
            inner.draw(primitive);
        }
    }
    // restore also brings back the pen, brush and font the inner Replayer set, so this Replayer's
    // caches still match the painter.
    painter_.restore();
}

void Replayer::clear(Color color)
{
    painter_.save();
    // An empty clear area, as at the top level, means the whole device: the reset transform and
    // Source composition replace every pixel drawn before.
    if (clearArea_.isEmpty()) {
        painter_.resetTransform();
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
        painter_.fillRect(QRect(0, 0, painter_.device()->width(), painter_.device()->height()), colour(color));
    } else {
        painter_.fillRect(clearArea_, colour(color));
    }
    painter_.restore();
}

void Replayer::draw(const Primitive& primitive)
{
    const Style& style = primitive.style;
    std::visit(Overloaded{
                   [&](const Line& s) {
                       usePen(style.pen, style.penWidth, style.dashed);
                       if (offset_ == 0.0) {
                           painter_.drawLine(toQPoint(s.from), toQPoint(s.to));
                       } else {
                           // Across the line only: its ends stay where a canvas pen puts them.
                           const bool across = std::abs(s.to.x - s.from.x) >= std::abs(s.to.y - s.from.y);
                           const QPointF shift = across ? QPointF(0, offset_) : QPointF(offset_, 0);
                           painter_.drawLine(toQPoint(s.from) + shift, toQPoint(s.to) + shift);
                       }
                   },
                   [&](const Polyline& s) {
                       usePen(style.pen, style.penWidth, style.dashed);
                       if (offset_ == 0.0) {
                           painter_.drawPolyline(toQPolygon(s.points));
                       } else {
                           painter_.drawPolyline(polygon(s.points));
                       }
                   },
                   [&](const Rectangle& s) {
                       const QRect r = canvasRect(s.topLeft, s.bottomRight);
                       if (r.isEmpty()) {
                           return;
                       }
                       // A solid fill covers every pixel of the rectangle through fillRect,
                       // independent of the painter's brush.
                       if (style.brushSolid) {
                           painter_.fillRect(r, colour(style.brush));
                       }
                       if (r.width() > 1 && r.height() > 1) {
                           // The fill is done; the outline goes round its edge pixels.
                           usePen(style.pen, style.penWidth);
                           useBrush(Style{});
                           if (offset_ == 0.0) {
                               painter_.drawRect(r.adjusted(0, 0, -1, -1));
                           } else {
                               painter_.drawRect(outline(r));
                           }
                       } else {
                           // A rectangle one pixel wide or high is all edge, so it is filled in
                           // the pen colour: (3, 3) to (4, 10) becomes a 1 x 7 strip.
                           painter_.fillRect(r, colour(style.pen));
                       }
                   },
                   [&](const Ellipse& s) {
                       const QRect r = canvasRect(s.topLeft, s.bottomRight);
                       if (r.isEmpty()) {
                           return;
                       }
                       usePen(style.pen, style.penWidth);
                       // Unlike a rectangle, an ellipse is filled through the brush, inside its
                       // outline.
                       useBrush(style);
                       if (offset_ == 0.0) {
                           painter_.drawEllipse(r.adjusted(0, 0, -1, -1));
                       } else {
                           painter_.drawEllipse(outline(r));
                       }
                   },
                   [&](const Polygon& s) {
                       usePen(style.pen, style.penWidth);
                       useBrush(style);
                       if (offset_ == 0.0) {
                           painter_.drawPolygon(toQPolygon(s.points));
                       } else {
                           painter_.drawPolygon(polygon(s.points));
                       }
                   },
                   [&](const Pixel& s) { painter_.fillRect(QRect(s.at.x, s.at.y, 1, 1), colour(s.color)); },
                   [&](const Text& s) { drawText(s, style); },
                   [&](const Clear& s) { clear(s.color); },
                   [&](const Blit& s) { drawBlit(s); },
               },
               primitive.shape);
}

} // namespace

QFont toQFont(const Font& font)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A point size of zero or less falls back to 8.
    f.setPointSize(font.pointSize > 0 ? font.pointSize : 8);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

// No palette applies here: the colour passes through unchanged.
QColor toQColor(const Color& color) { return QColor(color.r, color.g, color.b); }

void replay(const Scene& scene, QPainter& painter, Target target, const ImageSource& images)
{
    replay(scene, painter, ReplayOptions{target, Palette::screen, {}, images});
}

void replay(const Scene& scene, QPainter& painter, const ReplayOptions& options)
{
    // On a printer or PDF, copied images stay sharp (no lossy compression).
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // One Replayer for the whole scene, so its caches carry from one primitive to the next.
    Replayer replayer(painter, options, options.palette);
    for (const Primitive& primitive : scene.primitives) {
        if (drawsOn(primitive.style.target, options.target)) {
            replayer.draw(primitive);
        }
    }
}

QImage makeImage(int width, int height, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage image(deviceSize(width, height, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

void replayOnto(const Scene& scene, QImage& image, Target target, const ImageSource& images, qreal devicePixelRatio)
{
    replayOnto(scene, image, ReplayOptions{target, Palette::screen, {}, images}, devicePixelRatio);
}

void replayOnto(const Scene& scene, QImage& image, const ReplayOptions& options, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // An image of the right device size and ratio is reused, keeping its pixels until a Clear
    // primitive repaints them.
    if (image.isNull() || image.size() != deviceSize(scene.width, scene.height, ratio) ||
        image.devicePixelRatio() != ratio) {
        image = makeImage(scene.width, scene.height, ratio);
        if (options.palette == Palette::print) {
            image.fill(Qt::white); // the black ground, printed
        }
    }
    QPainter painter(&image);
    replay(scene, painter, options);
}

// A 1 x 1 image is enough as the metrics' paint device: only its resolution matters, not the
// screen's.
QtTextMeasure::QtTextMeasure() : device_(1, 1, QImage::Format_RGB32) {}

QtTextMeasure::~QtTextMeasure() = default;

const QFontMetrics& QtTextMeasure::metrics(const Font& font) const
{
    // The key holds every font field toQFont reads, so equal keys give equal fonts; operator[]
    // inserts an empty slot on first use.
    auto& slot = cache_[std::make_tuple(font.pointSize, font.bold, font.italic)];
    if (!slot) {
        slot = std::make_unique<QFontMetrics>(toQFont(font), &device_);
    }
    return *slot;
}

int QtTextMeasure::width(const std::string& text, const Font& font) const
{
    return metrics(font).horizontalAdvance(QString::fromStdString(text));
}

// The height is one line of the font, whatever the text.
int QtTextMeasure::height(const std::string& /*text*/, const Font& font) const { return metrics(font).height(); }

} // namespace quivela::render
