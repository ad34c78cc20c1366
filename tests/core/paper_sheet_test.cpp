#include <gtest/gtest.h>

#include <string>

#include "printing/paper_sheet.h"
#include "printing/print_page.h"

namespace quivela {
namespace {

using printing::buildSheet;
using printing::kSheetMargin;
using printing::Paper;

// Every character 6 pixels wide, every line 13 high.
const FixedTextMeasure kMeasure(6, 13);

struct SheetCase {
    const char* name;
    Paper paper;
    int pageWidth;
    int pageHeight;
    std::string title;
    Rectangle expected; // where the page lands
};

class PaperSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(PaperSheetTest, ThePageFitsInsideTheMarginsWithItsProportions)
{
    const SheetCase& c = GetParam();
    const printing::Sheet sheet = buildSheet(c.paper, c.pageWidth, c.pageHeight, c.title, kMeasure);
    const printing::SheetSize size = printing::paperSize(c.paper);
    EXPECT_EQ(sheet.scene.width, size.width);
    EXPECT_EQ(sheet.scene.height, size.height);
    EXPECT_EQ(sheet.page.topLeft, c.expected.topLeft);
    EXPECT_EQ(sheet.page.bottomRight, c.expected.bottomRight);

    const int width = sheet.page.bottomRight.x - sheet.page.topLeft.x;
    const int height = sheet.page.bottomRight.y - sheet.page.topLeft.y;
    EXPECT_GE(sheet.page.topLeft.x, kSheetMargin);
    EXPECT_LE(sheet.page.bottomRight.x, size.width - kSheetMargin);
    EXPECT_LE(sheet.page.bottomRight.y, size.height - kSheetMargin);
    // The same scale across and down, to the rounding of one pixel.
    EXPECT_NEAR(static_cast<double>(width) / c.pageWidth * c.pageHeight, height, 1.0);

    // The page is one Blit of the composed page's image into that rectangle.
    const auto* blit = std::get_if<Blit>(&sheet.scene.primitives.back().shape);
    ASSERT_NE(blit, nullptr);
    EXPECT_EQ(blit->image, printing::kPageImage);
    EXPECT_EQ(blit->topLeft, sheet.page.topLeft);
    EXPECT_EQ(blit->bottomRight, sheet.page.bottomRight);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PaperSheetTest,
    ::testing::Values(
        // A4 is 794 x 1123 at 96 dpi: the default page (1046 x 1468) is set by its width.
        SheetCase{"A4DefaultPage", Paper::a4, 1046, 1468, "", {{45, 45}, {749, 1033}}},
        // The title's line and half a line below it push the page down.
        SheetCase{"A4WithTitle", Paper::a4, 1046, 1468, "Anna, 3A", {{45, 64}, {749, 1052}}},
        // A wide preview makes a wide page: still set by the width, starting at the top.
        SheetCase{"LetterWidePage", Paper::letter, 3840, 4320, "", {{45, 45}, {771, 862}}},
        // A tall page is set by its height and centred across.
        SheetCase{"A4TallPage", Paper::a4, 400, 3200, "", {{332, 45}, {461, 1078}}}),
    [](const ::testing::TestParamInfo<SheetCase>& row) { return std::string(row.param.name); });

TEST(PaperSheetTitleTest, TheTitleIsTheOnlyTextAtTheTopLeftMargin)
{
    const printing::Sheet plain = buildSheet(Paper::a4, 1046, 1468, "", kMeasure);
    for (const Primitive& p : plain.scene.primitives) {
        EXPECT_FALSE(std::holds_alternative<Text>(p.shape));
    }
    const printing::Sheet titled = buildSheet(Paper::letter, 1046, 1468, "Classe 3A — 13/12", kMeasure);
    int texts = 0;
    for (const Primitive& p : titled.scene.primitives) {
        if (const auto* text = std::get_if<Text>(&p.shape)) {
            ++texts;
            EXPECT_EQ(text->text, "Classe 3A — 13/12");
            EXPECT_EQ(text->at, (Point{kSheetMargin, kSheetMargin}));
            // Drawn as the page's texts are, white on the black ground, so print colours make it black.
            EXPECT_EQ(p.style.pen, colors::white);
        }
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(titled.paper, Paper::letter);
    EXPECT_EQ(titled.title, "Classe 3A — 13/12");
}

// A4 leaves 704 pixels between the margins: 117 characters of 6 pixels.
TEST(PaperSheetTitleTest, ALongOrBrokenTitleStaysOneLineOnThePaper)
{
    struct Case {
        std::string title;
        std::string shown;
    };
    const std::string fits(117, 'a');
    for (const Case& c : {Case{fits, fits}, Case{fits + "b", std::string(116, 'a') + "…"},
                          Case{"Anna\nRossi\t3A", "Anna Rossi 3A"}, Case{std::string(5000, 'x'), std::string(116, 'x') + "…"}}) {
        const printing::Sheet sheet = buildSheet(Paper::a4, 1046, 1468, c.title, kMeasure);
        const auto* text = std::get_if<Text>(&sheet.scene.primitives.at(1).shape);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.shown) << c.title.size();
    }
}

} // namespace
} // namespace quivela
