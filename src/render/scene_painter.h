#pragma once
// Replays a core Scene with QPainter, and measures text with Qt's fonts.
#include <functional>
#include <map>
#include <memory>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "scene/scene.h"

namespace quivela::render {

// The shell's font for a Scene font.
QFont toQFont(const Font& font);
QColor toQColor(const Color& color);

// Resolves the shared image a Blit refers to (may return nullptr: nothing drawn).
using ImageSource = std::function<const QImage*(int image)>;

// The colours as the window shows them, or as the printer prints them: every
// colour as its complement, so the black picture comes out on white paper.
enum class Palette : std::uint8_t { screen, print };

// A Scene a Blit draws in place of an image, as vectors: its primitives for
// `target`, stretched from its width x height into the Blit's rectangle.
struct NestedScene {
    const Scene* scene = nullptr;
    Target target = Target::Working;
};
using SceneSource = std::function<NestedScene(int image)>;

struct ReplayOptions {
    Target target = Target::Working;
    Palette palette = Palette::screen;
    SceneSource scenes; // asked first for what a Blit refers to
    ImageSource images;
};

// Draws the primitives of `scene` meant for `target` (Working or Print), with
// the canvas conventions of the Scene: a rectangle or ellipse from (x1, y1) to
// (x2, y2) covers x1..x2-1 and y1..y2-1, and a line stops one pixel before its
// end, as a canvas pen does.
void replay(const Scene& scene, QPainter& painter, Target target, const ImageSource& images = {});
void replay(const Scene& scene, QPainter& painter, const ReplayOptions& options);

// An opaque black image of `width` x `height` logical pixels drawn at
// `devicePixelRatio` (so lines and text stay crisp on a high-density screen).
QImage makeImage(int width, int height, qreal devicePixelRatio = 1.0);

// Replays onto an image; the image is remade (see makeImage) when its size or
// ratio differ from the scene's.
void replayOnto(const Scene& scene, QImage& image, Target target, const ImageSource& images = {},
                qreal devicePixelRatio = 1.0);
void replayOnto(const Scene& scene, QImage& image, const ReplayOptions& options, qreal devicePixelRatio = 1.0);

// Text metrics of the images the Scenes are replayed on (96 dots per inch
// whatever the screen), so that what the core measures is what is drawn.
class QtTextMeasure : public TextMeasure {
public:
    QtTextMeasure();
    ~QtTextMeasure() override;
    int width(const std::string& text, const Font& font) const override;
    int height(const std::string& text, const Font& font) const override;

private:
    const QFontMetrics& metrics(const Font& font) const;

    QImage device_;
    mutable std::map<std::tuple<int, bool, bool>, std::unique_ptr<QFontMetrics>> cache_;
};

} // namespace quivela::render
