#pragma once
// Replays a core Scene with QPainter, and measures text with Qt's fonts.
#include <functional>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "scene/scene.h"

namespace quivela::render {

// The shell's font for a Scene font.
QFont toQFont(const Font& font);
QColor toQColor(const Color& color);

// Resolves the shared image a Blit refers to (may return nullptr: nothing drawn).
using ImageSource = std::function<const QImage*(int image)>;

// Draws the primitives of `scene` meant for `target` (Working or Print).
void replay(const Scene& scene, QPainter& painter, Target target, const ImageSource& images = {});

// Replays onto an image, which is resized to the scene's size when it differs.
void replayOnto(const Scene& scene, QImage& image, Target target, const ImageSource& images = {});

class QtTextMeasure : public TextMeasure {
public:
    int width(const std::string& text, const Font& font) const override;
    int height(const std::string& text, const Font& font) const override;
};

} // namespace quivela::render
