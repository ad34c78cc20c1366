/*
 * Turns a Scene into the bytes of a PNG, SVG or PDF file, and turns the composed print page into a
 * one-page PDF sheet. Every path replays the Scene through replay. The target is either a QImage,
 * which is then encoded as PNG, or a vector device writing into an in-memory QBuffer. The PDF and
 * SVG devices take the sheet's dots per inch as their resolution, so one scene unit is one device
 * unit. Any failure yields an empty QByteArray instead of a partial file, whether a painter will
 * not start or a PNG will not encode.
 */
#include "render/scene_output.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>

#include "graphs/graph_scene.h"
#include "printing/print_page.h"
#include "texts/print_texts.h"

namespace quivela::render {

namespace {

constexpr qreal kPointsPerInch = 72.0;

// The scene painted on a vector device; false when the device refuses.
bool paintOn(QPaintDevice& device, const Scene& scene, const ReplayOptions& options)
{
    QPainter painter;
    // A device that cannot be painted on gets no replay at all; the caller turns false into an
    // empty file.
    if (!painter.begin(&device)) {
        return false;
    }
    replay(scene, painter, options);
    // end() closes the painter, which completes the document in the device's buffer before the
    // caller copies the bytes out.
    return painter.end();
}

// A scene unit is a pixel at 96 dpi: the PDF's device unit too, so the fonts,
// sized in points, keep the size the scene measured them at.
QByteArray pdfBytes(const Scene& scene, const QPageSize& pageSize, const ReplayOptions& options, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(printing::kSheetDotsPerInch);
    writer.setPageSize(pageSize);
    // With no margins the page's origin is the scene's origin, so nothing is shifted or clipped.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Quivela"));
    writer.setTitle(title);
    return paintOn(writer, scene, options) ? bytes : QByteArray();
}

QByteArray svgBytes(const Scene& scene, const ReplayOptions& options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(printing::kSheetDotsPerInch);
    // Size and view box both equal the scene's size, so one SVG user unit is one scene pixel.
    svg.setSize(QSize(scene.width, scene.height));
    svg.setViewBox(QRect(0, 0, scene.width, scene.height));
    svg.setTitle(QStringLiteral("Quivela"));
    return paintOn(svg, scene, options) ? bytes : QByteArray();
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // On an encoding failure the partly filled buffer is dropped.
    if (!image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

} // namespace

std::optional<PictureFormat> pictureFormat(std::string_view extension)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127. The whole string
    // must match: "PNG" gives png, but ".png" or "jpg" give nullopt.
    std::string lower(extension);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "png") {
        return PictureFormat::png;
    }
    if (lower == "svg") {
        return PictureFormat::svg;
    }
    if (lower == "pdf") {
        return PictureFormat::pdf;
    }
    return std::nullopt;
}

QImage sceneImage(const Scene& scene, const ReplayOptions& options, qreal devicePixelRatio)
{
    QImage image;
    // An empty image never matches the scene's size, so replayOnto always makes a fresh one:
    // black, or white in print colours.
    replayOnto(scene, image, options, devicePixelRatio);
    return image;
}

QByteArray sceneFile(PictureFormat format, const Scene& scene, const ReplayOptions& options)
{
    switch (format) {
    case PictureFormat::png: return pngBytes(sceneImage(scene, options));
    case PictureFormat::svg: return svgBytes(scene, options);
    // pdf leaves the switch for the page sizing below.
    case PictureFormat::pdf: break;
    }
    // At 96 dpi toPoints is 0.75, so a 960 x 480 scene gives a 720 x 360 point page; ExactMatch
    // keeps that size instead of snapping to a standard paper.
    const qreal toPoints = kPointsPerInch / printing::kSheetDotsPerInch;
    const QPageSize size(QSizeF(scene.width * toPoints, scene.height * toPoints), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return pdfBytes(scene, size, options, QStringLiteral("Quivela"));
}

SceneSource pageGraphScenes(const PageGraphs& graphs)
{
    // graphs is captured by value, so the source keeps the three pointers after the argument goes;
    // the Scenes they point to must still outlive it.
    return [graphs](int image) {
        // kind is the graph's index: the first graph's print-copy image gives 0, the next two give
        // 1 and 2, and any other image falls outside.
        const int kind = image - graphs::printImage(GraphPosition);
        if (kind < 0 || kind >= static_cast<int>(graphs.size())) {
            return NestedScene{};
        }
        // A nullptr entry yields a NestedScene with no scene, so drawBlit falls back to the image
        // source.
        return NestedScene{graphs[static_cast<std::size_t>(kind)], Target::Print};
    };
}

QByteArray pagePdf(const printing::Sheet& sheet, const Scene& page, const SceneSource& graphs, const ImageSource& images)
{
    ReplayOptions options;
    options.palette = Palette::print;
    // Captures page and graphs by reference: the source is only used while pdfBytes runs below.
    options.scenes = [&page, &graphs](int image) {
        if (image == printing::kPageImage) {
            return NestedScene{&page, Target::Working};
        }
        return graphs ? graphs(image) : NestedScene{};
    };
    options.images = images;
    // Any paper other than letter gets A4.
    const QPageSize size(sheet.paper == printing::Paper::letter ? QPageSize::Letter : QPageSize::A4);
    return pdfBytes(sheet.scene, size, options,
                    QString::fromStdString(sheet.title.empty() ? std::string(texts::kPageTitle) : sheet.title));
}

} // namespace quivela::render
