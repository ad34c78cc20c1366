#pragma once
// A drawing as a list of primitives. The core builds Scenes with every
// coordinate decided; the shell only replays them.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quivela {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color lime{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color aqua{0, 255, 255};
inline constexpr Color fuchsia{255, 0, 255};
inline constexpr Color gray{128, 128, 128};
inline constexpr Color silver{192, 192, 192};
inline constexpr Color green{0, 128, 0};
inline constexpr Color navy{0, 0, 128};
inline constexpr Color maroon{128, 0, 0};
inline constexpr Color olive{128, 128, 0};
inline constexpr Color teal{0, 128, 128};
inline constexpr Color purple{128, 0, 128};
} // namespace colors

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Font {
    int pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// Which image a primitive is drawn on: the working image shown in the window,
// the print copy, or both.
enum class Target : std::uint8_t { Working = 1, Print = 2, Both = 3 };

inline bool drawsOn(Target primitive, Target image)
{
    return (static_cast<int>(primitive) & static_cast<int>(image)) != 0;
}

struct Style {
    Color pen = colors::black;
    int penWidth = 1;
    bool dashed = false; // lines and polylines drawn in dashes (shapes keep a solid outline)
    Color brush = colors::black;
    bool brushSolid = false; // false: shapes are not filled
    Font font;
    Target target = Target::Both;
    bool operator==(const Style&) const = default;
};

// Shapes follow the classic canvas convention: a rectangle or ellipse from
// (x1, y1) to (x2, y2) covers x1..x2-1 and y1..y2-1.
struct Line {
    Point from;
    Point to;
    bool operator==(const Line&) const = default;
};
struct Polyline {
    std::vector<Point> points;
    bool operator==(const Polyline&) const = default;
};
struct Rectangle {
    Point topLeft;
    Point bottomRight;
    bool operator==(const Rectangle&) const = default;
};
struct Ellipse {
    Point topLeft;
    Point bottomRight;
    bool operator==(const Ellipse&) const = default;
};
struct Polygon {
    std::vector<Point> points;
    bool operator==(const Polygon&) const = default;
};
struct Pixel {
    Point at;
    Color color;
    bool operator==(const Pixel&) const = default;
};
// Text with its top-left corner at `at`; the background is left as it is.
struct Text {
    Point at;
    std::string text;
    bool operator==(const Text&) const = default;
};
// Fills the whole image with a colour.
struct Clear {
    Color color;
    bool operator==(const Clear&) const = default;
};
// Copies another image (by its shared-image number) into a rectangle.
enum class BlitMode : std::uint8_t { Copy, Or, Invert };
struct Blit {
    int image = 0;
    Point topLeft;
    Point bottomRight; // stretched to this size
    BlitMode mode = BlitMode::Copy;
    bool operator==(const Blit&) const = default;
};

using Shape = std::variant<Line, Polyline, Rectangle, Ellipse, Polygon, Pixel, Text, Clear, Blit>;

struct Primitive {
    Shape shape;
    Style style;
    bool operator==(const Primitive&) const = default;
};

struct Scene {
    int width = 0;
    int height = 0;
    std::vector<Primitive> primitives;

    void add(Shape shape, const Style& style) { primitives.push_back(Primitive{std::move(shape), style}); }
};

// Text metrics, from the shell's fonts or a fixed-width fake in tests.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int width(const std::string& text, const Font& font) const = 0;
    virtual int height(const std::string& text, const Font& font) const = 0;
};

// Every character `charWidth` wide and every line `lineHeight` high.
class FixedTextMeasure : public TextMeasure {
public:
    FixedTextMeasure(int charWidth = 6, int lineHeight = 13) : charWidth_(charWidth), lineHeight_(lineHeight) {}
    int width(const std::string& text, const Font& font) const override;
    int height(const std::string& text, const Font& font) const override;

private:
    int charWidth_;
    int lineHeight_;
};

} // namespace quivela
