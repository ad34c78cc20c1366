/*
 * Fixed-width metrics for tests: width is charCount(text) times charWidth_, and height is
 * lineHeight_ whatever the text or font.
 */
#include "scene/scene.h"

#include "motion/numbers.h"

namespace quivela {

int FixedTextMeasure::width(const std::string& text, const Font& /*font*/) const
{
    return static_cast<int>(charCount(text)) * charWidth_;
}

int FixedTextMeasure::height(const std::string& /*text*/, const Font& /*font*/) const { return lineHeight_; }

} // namespace quivela
