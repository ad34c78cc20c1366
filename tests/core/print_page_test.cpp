/*
 * Checks the printable page that buildPrintPage lays out from a motion record, a window view and a
 * fixed text measure, by reading the drawn primitives back out of its scene and comparing places,
 * texts and sizes with numbers worked out by hand. Texts are told apart only by point size: 8 for
 * the three tables, 14 for the title and 12 for the conclusions, so each test filters the scene
 * through textsOfSize before searching it. The free helpers previewRect, notePlaces and
 * printTarget are checked the same way, since each returns plain points and rectangles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "conclusions/conclusions.h"
#include "printing/print_page.h"
#include "support/motions.h"
#include "texts/texts.h"

namespace quivela {
namespace {

using printing::buildPrintPage;
using printing::PageView;

// Every character 6 pixels wide, every line 13 high.
const FixedTextMeasure kMeasure(6, 13);

// One drawn text with its anchor point and the point size it was drawn at; the size is the only
// key the tests use to tell tables, title and conclusions apart.
struct PlacedText {
    Point at;
    std::string text;
    int pointSize = 0;
};

std::vector<PlacedText> textsOf(const Scene& scene)
{
    std::vector<PlacedText> out;
    for (const Primitive& p : scene.primitives) {
        if (const auto* t = std::get_if<Text>(&p.shape)) {
            // Every text on the page is expected white and bold; a failure names the offending
            // text, and the text is still collected so the later checks can run.
            EXPECT_EQ(p.style.pen, colors::white) << t->text;
            EXPECT_TRUE(p.style.font.bold) << t->text;
            out.push_back({t->at, t->text, p.style.font.pointSize});
        }
    }
    return out;
}

std::vector<PlacedText> textsOfSize(const Scene& scene, int pointSize)
{
    std::vector<PlacedText> out;
    for (const PlacedText& t : textsOf(scene)) {
        if (t.pointSize == pointSize) {
            out.push_back(t);
        }
    }
    return out;
}

// Returns the first text equal to the given string, or null when none matches; the pointer points
// into the caller's vector and is valid only as long as that vector is.
const PlacedText* findText(const std::vector<PlacedText>& texts, const std::string& text)
{
    for (const PlacedText& t : texts) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

// s = s0 + v t at t = 0, 1, ..., errors ±0.5 on positions only.
MotionRecord linearMotion(int n, float s0, float v)
{
    MotionRecord r;
    // rowCount is 8 bits wide, so n must stay within 0..255; rows are numbered from 1.
    r.rowCount = static_cast<std::uint8_t>(n);
    r.positionErrorMode = ErrorEqualAbsolute;
    for (int i = 1; i <= n; ++i) {
        // Row i holds time i - 1, so linearMotion(8, 5, 2) gives positions 5, 7, ..., 19 at t = 0
        // to 7.
        const auto t = static_cast<float>(i - 1);
        r.setCell(MotionColumn::position, i, formatNumber(s0 + v * t), s0 + v * t);
        r.setCell(MotionColumn::positionError, i, errorText(formatNumber(0.5)), 0.5F);
        r.setCell(MotionColumn::time, i, formatNumber(t), t);
    }
    // The record is accepted only after every cell is set, so it is complete before any page or
    // conclusion is built from it.
    acceptTypedMotion(r);
    return r;
}

void classify(MotionRecord& motion, int language)
{
    // The line question callback answers no every time, so evaluation needs no interaction and
    // gives the same result on every run.
    conclusions::evaluateConclusions(motion, language, [](const conclusions::LineQuestion&) { return false; });
}

TEST(PrintPage, TablesKeepAtMostFifteenFourteenThirteenRows)
{
    struct Case {
        int positions;
        std::array<int, 3> rows;
    };
    // 20 positions are cut to 15, 14, 13 rows, 15 fill them exactly, and 4 give 4, 3, 2: each of
    // the velocity and acceleration tables holds one row fewer than the table before it.
    for (const Case& c : {Case{20, {15, 14, 13}}, Case{15, {15, 14, 13}}, Case{4, {4, 3, 2}}}) {
        SCOPED_TRACE(c.positions);
        MotionRecord motion = test::squaresMotion(c.positions);
        const printing::PrintPage page = buildPrintPage(motion, PageView{500, 300, {}}, kMeasure);
        EXPECT_EQ(page.tableRows, c.rows);
        const std::vector<PlacedText> table = textsOfSize(page.scene, 8);
        // Header and rows, two columns each, one blank line under the header.
        ASSERT_EQ(table.size(), static_cast<std::size_t>(2 * (3 + c.rows[0] + c.rows[1] + c.rows[2])));
        const std::array<std::string, 3> headers{"SPAZIO (cm)", "VELOCITA' (cm/s)", "ACCELERAZIONE (cm/s²)"};
        // The header tops are 300 pixels apart, the view height H, starting at 75.
        const std::array<int, 3> headerTops{75, 375, 675};
        for (std::size_t t = 0; t < 3; ++t) {
            const PlacedText* header = findText(table, headers[t]);
            ASSERT_NE(header, nullptr) << headers[t];
            EXPECT_EQ(header->at, (Point{50, headerTops[t]}));
        }
        // The last position row: value and error joined, time beside it at W div 2.
        const int last = c.rows[0];
        // The last row's expected position is (last - 1)²; for last = 15 that is 196, joined with
        // its error text into one string.
        const std::string s = formatNumber(static_cast<double>((last - 1) * (last - 1)));
        const PlacedText* row = findText(table, s + errorText(formatNumber(0.5)));
        ASSERT_NE(row, nullptr);
        // Row i sits i + 1 text heights below its header (one header line, one blank line): for
        // last = 15, y = 75 + 13 × 16 = 283.
        EXPECT_EQ(row->at, (Point{50, 75 + 13 * (last + 1)}));
        const PlacedText* time = findText(table, formatNumber(last - 1));
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->at, (Point{250, 75 + 13 * (last + 1)}));
        // The time column has its own header, looked up by text alone.
        ASSERT_NE(findText(table, "TEMPO (s)"), nullptr);
    }
}

TEST(PrintPage, TheRowsOfAnOlderMotionStayOff)
{
    // A time law of 5 positions after 20 typed ones: the page shows the law's rows.
    MotionRecord motion = test::squaresMotion(20);
    // With sourceTimeLaw set, lawRowCount decides the rows instead of the 20 typed positions: 5,
    // then 4 and 3 for velocity and acceleration.
    motion.sourceTimeLaw = true;
    motion.lawRowCount = 5;
    const printing::PrintPage page = buildPrintPage(motion, PageView{}, kMeasure);
    EXPECT_EQ(page.tableRows, (std::array<int, 3>{5, 4, 3}));
}

TEST(PrintPage, PageTitleAndSize)
{
    MotionRecord motion = test::squaresMotion(6);
    const printing::PrintPage page = buildPrintPage(motion, PageView{523, 367, {}}, kMeasure);
    // The scene is twice the view's width and four times its height: 523 × 2 = 1046 and 367 × 4 =
    // 1468.
    EXPECT_EQ(page.scene.width, 1046);
    EXPECT_EQ(page.scene.height, 1468);
    ASSERT_FALSE(page.scene.primitives.empty());
    // The first primitive clears the page to black, under everything drawn after it.
    const auto* clear = std::get_if<Clear>(&page.scene.primitives.front().shape);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->color, colors::black);
    const std::vector<PlacedText> title = textsOfSize(page.scene, 14);
    ASSERT_EQ(title.size(), 1U);
    EXPECT_EQ(title[0].text, "QUIVELA");
    // QUIVELA is 7 characters of 6 pixels, 42 wide, centred on x = W, so 523 - 21 = 502; its top
    // is H / 15 = 24 in integer division.
    EXPECT_EQ(title[0].at, (Point{523 - 42 / 2, 367 / 15}));
}

TEST(PrintPage, GraphsAtTheirPlacesAndSizesAndNeverDrawnOnesLeftOut)
{
    MotionRecord motion = test::squaresMotion(6);
    PageView view{500, 300, {}};
    // The middle graph's size is 0 × 0, which marks a graph that was never drawn, so only two
    // blits are expected.
    view.graphSizes = {printing::ImageSize{542, 354}, printing::ImageSize{0, 0}, printing::ImageSize{532, 353}};
    const printing::PrintPage page = buildPrintPage(motion, view, kMeasure);
    std::vector<Blit> blits;
    for (const Primitive& p : page.scene.primitives) {
        if (const auto* b = std::get_if<Blit>(&p.shape)) {
            blits.push_back(*b);
        }
    }
    ASSERT_EQ(blits.size(), 2U);
    EXPECT_EQ(blits[0].image, 9);
    // Both blits start at x = 450 and keep their given sizes; the third starts 600 pixels, two
    // view heights, below the first, so the left-out graph leaves its slot empty.
    EXPECT_EQ(blits[0].topLeft, (Point{450, 37}));
    EXPECT_EQ(blits[0].bottomRight, (Point{450 + 542, 37 + 354}));
    EXPECT_EQ(blits[1].image, 11);
    EXPECT_EQ(blits[1].topLeft, (Point{450, 637}));
    EXPECT_EQ(blits[1].bottomRight, (Point{450 + 532, 637 + 353}));
}

TEST(PrintPage, NoConclusionsUntilTheyAreEvaluated)
{
    MotionRecord motion = test::squaresMotion(8);
    // Before classify the page has no conclusions flag and no 12-point text; evaluating the
    // conclusions turns both on.
    EXPECT_FALSE(buildPrintPage(motion, PageView{}, kMeasure).conclusions);
    EXPECT_TRUE(textsOfSize(buildPrintPage(motion, PageView{}, kMeasure).scene, 12).empty());
    classify(motion, Italian);
    const printing::PrintPage page = buildPrintPage(motion, PageView{}, kMeasure);
    EXPECT_TRUE(page.conclusions);
    EXPECT_FALSE(textsOfSize(page.scene, 12).empty());
}

// The conclusions of each kind of motion: texts in order, each line starting
// where the centred kind text starts, at y0 - 2 TH, y0, y0 + 2 TH, ...
TEST(PrintPage, ConclusionsByKindOfMotion)
{
    struct Case {
        const char* name;
        std::function<MotionRecord()> motion;
        int language;
        std::vector<std::string> lines;
    };
    // The uniform motion through the origin starts at 0.2, within its 0.5 error, so its law is
    // expected without s0.
    const std::vector<Case> cases{
        {"uniform", [] { return linearMotion(8, 5, 2); }, Italian,
         {"Il moto è un moto uniforme", "LEGGI del MOTO", "v = cost                  v  = ( 2 ±  1)(cm/s)",
          "s = s0 + v.t           s0 = (5.0 ± 0.5)(cm)"}},
        {"uniform through the origin", [] { return linearMotion(8, 0.2F, 2); }, English,
         {"The motion is uniforme", "EQUATION of the MOTION", "v = cost                  v  = ( 2 ±  1)(cm/s)",
          "s = v.t"}},
        {"accelerated from rest at the origin", [] { return test::squaresMotion(8); }, Italian,
         {"Il moto è uniformemente accelerato", "LEGGI del MOTO", "a = cost              a  = (2.0 ± 0.3)(cm/s²)",
          "v = a.t ",
          "s = ½.a.t²"}},
        {"accelerated from rest away from the origin", [] {
             MotionRecord r = test::squaresMotion(8);
             for (int i = 1; i <= 8; ++i) {
                 const auto t = static_cast<float>(i - 1);
                 // Moving every position up by 5 keeps the acceleration and adds the s0 line to
                 // the expected laws.
                 r.setCell(MotionColumn::position, i, formatNumber(5 + t * t), 5 + t * t);
             }
             acceptTypedMotion(r);
             return r;
         },
         Italian,
         {"Il moto è uniformemente accelerato", "LEGGI del MOTO", "a = cost              a  = (2.0 ± 0.3)(cm/s²)",
          "v = a.t ", "s = s0 + ½.a.t²", "s0 = (5.0 ± 0.5)(cm)"}},
        {"varied", [] {
             MotionRecord r = test::squaresMotion(8, 0.01F);
             for (int i = 1; i <= 8; ++i) {
                 const auto t = static_cast<float>(i - 1);
                 // Positions t³ / 2 are expected to be reported as varied, with no simple laws.
                 r.setCell(MotionColumn::position, i, formatNumber(t * t * t / 2), t * t * t / 2);
             }
             acceptTypedMotion(r);
             return r;
         },
         French, {"Le mouvement est varié", "Il  n'y a pas de lois simples"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionRecord motion = c.motion();
        classify(motion, c.language);
        const printing::PrintPage page = buildPrintPage(motion, PageView{500, 300, {}}, kMeasure);
        const std::vector<PlacedText> shown = textsOfSize(page.scene, 12);
        ASSERT_EQ(shown.size(), c.lines.size());
        // Every line starts where the first line, the kind text, starts when centred on x = W;
        // charCount counts characters, so è counts once: 26 characters give x = 500 - 78 = 422.
        const int x = 500 - static_cast<int>(charCount(c.lines[0])) * 6 / 2;
        // y0 = 17 H / 5 = 1020 for H = 300; line i lies at y0 + 26 (i - 1), so the kind text is at
        // 994 and the second line at 1020.
        const int y0 = 17 * 300 / 5;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, c.lines[i]);
            EXPECT_EQ(shown[i].at, (Point{x, y0 + 13 * 2 * (static_cast<int>(i) - 1)})) << shown[i].text;
        }
    }
}

TEST(PrintPage, PreviewRectangleAndNotes)
{
    const Rectangle r = printing::previewRect(523, 367);
    EXPECT_EQ(r.topLeft, (Point{5, 30}));
    EXPECT_EQ(r.bottomRight, (Point{262, 367})); // 261.5 to even
    EXPECT_EQ(printing::previewRect(525, 300).bottomRight, (Point{262, 300})); // 262.5 to even
    // The expected points agree with 392 = 523 × 3 / 4, 122 = 367 / 3 and 275 = 367 × 3 / 4, each
    // x moved left by half of 185 or 241 in integer division (92 and 120).
    const printing::NotePlaces notes = printing::notePlaces(523, 367, 185, 241);
    EXPECT_EQ(notes.previewNote, (Point{392 - 92, 122}));
    EXPECT_EQ(notes.printerNote, (Point{392 - 120, 275}));
}

TEST(PrintPage, PrintTargetScalesTheWindowByThePrintSize)
{
    struct Case {
        int width;
        int height;
        int k;
        Point corner;
    };
    // All four expected corners agree with rounding W × 0.51 k and H × 1.3 k: 523 × 0.51 × 8 =
    // 2133.8 gives 2134, and 367 × 1.3 × 8 = 3816.8 gives 3817.
    for (const Case& c : {Case{500, 300, 8, {2040, 3120}}, Case{523, 367, 8, {2134, 3817}},
                          Case{523, 367, 1, {267, 477}}, Case{523, 367, 16, {4268, 7634}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " k=" + std::to_string(c.k));
        const Rectangle target = printing::printTarget(c.width, c.height, c.k);
        // The target starts at the origin in every case; only its far corner depends on the window
        // and k.
        EXPECT_EQ(target.topLeft, (Point{0, 0}));
        EXPECT_EQ(target.bottomRight, c.corner);
    }
}

} // namespace
} // namespace quivela
