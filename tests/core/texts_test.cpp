/*
 * Checks the text tables. pick chooses one of three language texts and refuses other indexes.
 * fillText fills numbered marks, menu captions and titles keep their ampersands and blanks, and
 * each of a set of locales maps to its language.
 */
#include <gtest/gtest.h>

#include "errors.h"
#include "texts/locale_language.h"
#include "texts/shell_texts.h"

namespace quivela {
namespace {

TEST(TextsTest, LookupByLanguageWithRangeCheck)
{
    const TriText t{"uno", "one", "un"};
    EXPECT_EQ(pick(t, Italian), "uno");
    EXPECT_EQ(pick(t, English), "one");
    EXPECT_EQ(pick(t, French), "un");
    // Indexes outside the three texts, above or below, raise RangeError instead of reading past
    // the triple.
    EXPECT_THROW(pick(t, 3), RangeError);
    EXPECT_THROW(pick(t, -1), RangeError);
}

TEST(TextsTest, FillTextPutsTheValuesInTheirPlaces)
{
    // %n takes the n-th value counting from 1, so %2 is "2" and %1 is "6", and one mark may be
    // used more than once.
    EXPECT_EQ(fillText("%2 of %1 points: rows %3.", {"6", "2", "2 and 5"}), "2 of 6 points: rows 2 and 5.");
    EXPECT_EQ(fillText("±%1, %1", {"0.5 cm"}), "±0.5 cm, 0.5 cm");
    // %4 has no value when only one is given, and a % not followed by a number stays as written.
    EXPECT_EQ(fillText("100% and %4 and %", {"x"}), "100% and %4 and %") << "marks without a value stay";
}

TEST(TextsTest, MenuCaptionsKeepTheirMarks)
{
    auto caption = [](std::string_view item, int language) {
        for (const auto& entry : texts::kMenuCaptions) {
            if (entry.item == item) {
                return pick(entry.caption, language);
            }
        }
        return std::string_view("<missing>");
    };
    // The expected captions keep their & characters exactly as stored, whether single or doubled.
    EXPECT_EQ(caption("Italiano1", Italian), "&I&taliana");
    EXPECT_EQ(caption("Lingua1", French), "Langue");
    EXPECT_EQ(caption("Francese1", French), "Française");
    EXPECT_EQ(caption("Inglese1", French), "Anglaise");
    EXPECT_EQ(caption("Simulazione1", English), "Simulation");
    EXPECT_EQ(caption("KWHomepage1", French), "K&&W Accueil");
    // The first and last items pin both ends of the menu table's order.
    EXPECT_EQ(texts::kMenuCaptions.front().item, "File1");
    EXPECT_EQ(texts::kMenuCaptions.back().item, "KWHomepage1");
}

TEST(TextsTest, TitlesKeepTheirBlanks)
{
    EXPECT_EQ(pick(texts::kTitles[texts::TitlePrintSize], Italian), "Dimensione delle stampe ");
    EXPECT_EQ(pick(texts::kTitles[9], French), " vitesse initiale");
    EXPECT_EQ(pick(texts::kTitles[texts::TitlePositionGraph], French), "Diagramme e-t");
}

struct LocaleCase {
    const char* language;
    const char* territory;
    std::uint8_t expected;
};

// Lets Google Test name each case by language and territory instead of printing raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.language << '_' << c.territory; }

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguageTest, TableOfLocaleIdentifiers)
{
    const int id = localeIdentifier(GetParam().language, GetParam().territory);
    // Territory matters as well as language: fr_CA and fr_LU give French, but fr_SN gives English,
    // as do de_DE and the C locale.
    EXPECT_EQ(languageForLocale(id, English), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocaleLanguageTest,
                         ::testing::Values(LocaleCase{"en", "GB", English}, LocaleCase{"en", "ZA", English},
                                           LocaleCase{"fr", "CA", French}, LocaleCase{"fr", "LU", French},
                                           LocaleCase{"it", "IT", Italian}, LocaleCase{"it", "CH", Italian},
                                           LocaleCase{"de", "DE", English}, LocaleCase{"fr", "SN", English},
                                           LocaleCase{"C", "", English}));

} // namespace
} // namespace quivela
