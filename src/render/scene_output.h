#pragma once
// Scenes as files to hand out: PNG, SVG and PDF in screen or print colours,
// and the print page on one sheet of paper as a vector PDF. What the headless
// tool writes and what the desktop's export and copy commands are to call.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QImage>

#include "printing/paper_sheet.h"
#include "render/scene_painter.h"

namespace quivela::render {

enum class PictureFormat : std::uint8_t { png, svg, pdf };

// The format a file extension names ("png", "svg" or "pdf", in any case).
std::optional<PictureFormat> pictureFormat(std::string_view extension);

// The scene on an image of its size: a PNG's pixels, the clipboard's picture.
QImage sceneImage(const Scene& scene, const ReplayOptions& options, qreal devicePixelRatio = 1.0);

// The scene as a file of its own size: a PNG of W x H pixels, or an SVG or a
// one-page PDF of W x H at 96 dpi, with lines and boxes as paths and texts as
// text. Empty when the file cannot be made.
QByteArray sceneFile(PictureFormat format, const Scene& scene, const ReplayOptions& options);

// The graphs' print copies a page places (images 9 to 11), nullptr for a graph
// never drawn.
using PageGraphs = std::array<const Scene*, 3>;

// Resolves the page's Blits of the print copies to the graphs' own Scenes, so
// the page is drawn from vectors at the places and scales it gives them.
SceneSource pageGraphScenes(const PageGraphs& graphs);

// The composed print page on its sheet (printing::buildSheet), in print
// colours: one PDF page, its texts as text with their fonts embedded, its lines
// and boxes as paths. The page's Blits of the graphs' print copies are drawn
// from `graphs` (see pageGraphScenes), else from `images`. Empty when the file
// cannot be made.
QByteArray pagePdf(const printing::Sheet& sheet, const Scene& page, const SceneSource& graphs,
                   const ImageSource& images = {});

} // namespace quivela::render
