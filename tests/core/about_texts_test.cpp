#include <gtest/gtest.h>

#include <string>

#include "errors.h"
#include "texts/about_texts.h"

namespace quivela {
namespace {

// The about text is read by language index: the three interface languages
// select their own column; the Spanish, empty and German columns exist in the
// table but no index reaches them.
TEST(AboutTextsTest, LanguageSelectsItsColumn)
{
    struct Case {
        int language;
        std::string_view heading;
        std::string_view invitation;
    };
    const Case cases[] = {
        {Italian, "QUIVELA - il laboratorio del moto rettilineo", "CERCHIAMO TRADUTTORI"},
        {English, "QUIVELA - the rectilinear motion laboratory", "TRANSLATORS WANTED"},
        {French, "QUIVELA - le laboratoire du mouvement rectiligne", "NOUS CHERCHONS DES TRADUCTEURS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(texts::aboutLine(0, c.language), c.heading);
        bool invited = false;
        for (int line = 0; line < texts::kAboutLines; ++line) {
            invited = invited || texts::aboutLine(line, c.language) == c.invitation;
        }
        EXPECT_TRUE(invited);
        EXPECT_EQ(texts::aboutLine(82, c.language), "");
    }
    EXPECT_FALSE(texts::kAboutText[3][0].empty());
    EXPECT_TRUE(texts::kAboutText[4][0].empty());
    EXPECT_FALSE(texts::kAboutText[5][0].empty());
    for (int unreachable : {3, 4, 5, -1}) {
        EXPECT_THROW(texts::aboutLine(0, unreachable), RangeError) << unreachable;
    }
    EXPECT_THROW(texts::aboutLine(83, English), RangeError);
    EXPECT_THROW(texts::aboutLine(-1, English), RangeError);
}

} // namespace
} // namespace quivela
