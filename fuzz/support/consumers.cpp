/*
 * Shared checks and drivers for the fuzz targets. check ends the process with a message, so the
 * fuzzer records the input as a failure. checkScene holds every point of a scene within
 * graphs::kPixelLimit. validUtf8 judges byte sequences by the UTF-8 rules alone. showEverywhere
 * builds every table page, then the three graphs before and after the conclusions run, then the
 * print page, checking scenes, graph states and law coefficients on the way.
 */
#include "consumers.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "conclusions/conclusions.h"
#include "graphs/graph_geometry.h"
#include "graphs/graph_scene.h"
#include "motion/numbers.h"
#include "motion/tables.h"
#include "printing/print_page.h"

namespace quivela::fuzz {

namespace {

void checkPoint(const Point& p)
{
    // Absolute values are compared, so a coordinate exactly at the limit, positive or negative,
    // passes.
    check(std::abs(p.x) <= graphs::kPixelLimit && std::abs(p.y) <= graphs::kPixelLimit, "a pixel beyond the limit");
}

} // namespace

void checkScene(const Scene& scene)
{
    for (const Primitive& primitive : scene.primitives) {
        // Only Line, Polyline, Polygon, Rectangle and Ellipse have their points checked; any other
        // alternative of the variant passes unchecked.
        std::visit(
            [](const auto& shape) {
                using T = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<T, Line>) {
                    checkPoint(shape.from);
                    checkPoint(shape.to);
                } else if constexpr (std::is_same_v<T, Polyline> || std::is_same_v<T, Polygon>) {
                    for (const Point& p : shape.points) {
                        checkPoint(p);
                    }
                } else if constexpr (std::is_same_v<T, Rectangle> || std::is_same_v<T, Ellipse>) {
                    checkPoint(shape.topLeft);
                    checkPoint(shape.bottomRight);
                }
            },
            primitive.shape);
    }
}

namespace {

void checkGraphState(const GraphState& s, int height)
{
    for (float value : {s.maxValue, s.minValue, s.maxTime, s.timeScale, s.valueScale, s.timeStep, s.valueStep}) {
        check(std::isfinite(value), "a graph extreme, scale or step is not finite");
    }
    // The axis may lie on either edge: 0 and height both pass.
    check(s.axisOffset >= 0 && s.axisOffset <= height, "the time axis lies outside the graph");
}

} // namespace

bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the sequence and the range its second byte must lie in.
        std::size_t length = 1;
        // The default range is any continuation byte; only the three- and four-byte leads below
        // narrow it for the second byte.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 fall to the refusal branch, since they could only start overlong two-byte
        // forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 needs a second byte from A0 up, which keeps out overlong forms; ED stops at 9F,
            // which keeps out surrogates, so ED A0 80 is refused.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs 90 or more against overlong forms, F4 stops at 8F to stay at or below
            // U+10FFFF, and F5 and above are refused.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A sequence cut short at the end is refused: E2 82 alone gives 2 bytes left where 3 are
        // needed.
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Bytes after the second need only be continuation bytes, 80 to BF.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

void showEverywhere(Lab& lab, std::uint8_t pick)
{
    const FixedTextMeasure measure;
    for (int page = 0; page < kTablePages; ++page) {
        // The printed lines are not looked at; only a crash or a failed check inside counts here.
        tablePrintLines(motionTable(lab.motion, static_cast<TablePage>(page)));
    }
    // The graphs before and after the conclusions, which add the law curve.
    for (int pass = 0; pass < 2; ++pass) {
        for (int kind = 0; kind < 3; ++kind) {
            graphs::GraphView view;
            // Bits of pick: 1 adds the parabola (first graph only), 2 the line, 4 manual mode, 16
            // answers the line questions.
            view.parabola = kind == 0 && (pick & 1) != 0;
            view.line = (pick & 2) != 0;
            view.manual = (pick & 4) != 0;
            // Rotation spans -89 to 89; pick 255 gives 1785 % 179 = 174, so 85, and manual shift
            // 255 % 41 - 20 = -11.
            view.rotation = (pick * 7) % 179 - 89;
            view.shift = view.manual ? (pick % 41) - 20 : 0;
            const graphs::GraphPicture picture = graphs::buildGraph(lab, static_cast<GraphKind>(kind), view, measure);
            checkScene(picture.scene);
            // The stored state of a refused graph is not checked.
            if (!picture.refused) {
                checkGraphState(lab.graphs[static_cast<std::size_t>(kind)], view.height);
            }
        }
        if (pass == 0) {
            // The conclusions run once, between the passes, so only the second pass draws whatever
            // they add.
            conclusions::evaluateConclusions(lab.motion, pick % 3,
                                             [pick](const conclusions::LineQuestion&) { return (pick & 16) != 0; });
            if (lab.motion.conclusionsReady) {
                check(std::isfinite(lab.motion.lawS0) && std::isfinite(lab.motion.lawV0) &&
                          std::isfinite(lab.motion.lawA),
                      "a law coefficient is not finite");
            }
        }
    }
    // The print page is built with a default PageView.
    checkScene(printing::buildPrintPage(lab.motion, printing::PageView{}, measure).scene);
}

} // namespace quivela::fuzz
