/*
 * Maps a language and territory code pair to a numeric locale identifier, and such an identifier
 * back to an interface language. Both directions scan the same fourteen-row table in order and
 * return the first matching row.
 */
#include "texts/locale_language.h"

#include <array>

#include "texts/texts.h"

namespace quivela {

namespace {

// One table row: a code pair, its identifier, and the Language value it selects, kept in a byte so
// it matches the return type of languageForLocale.
struct LocaleEntry {
    std::string_view language;
    std::string_view territory;
    int id;
    std::uint8_t result;
};

constexpr std::array<LocaleEntry, 14> kLocales{{
    {"en", "US", 0x0409, English},
    {"en", "GB", 0x0809, English},
    {"en", "AU", 0x0C09, English},
    {"en", "CA", 0x1009, English},
    {"en", "NZ", 0x1409, English},
    {"en", "IE", 0x1809, English},
    {"en", "ZA", 0x1C09, English},
    {"fr", "FR", 0x040C, French},
    {"fr", "BE", 0x080C, French},
    {"fr", "CA", 0x0C0C, French},
    {"fr", "CH", 0x100C, French},
    {"fr", "LU", 0x140C, French},
    {"it", "IT", 0x0410, Italian},
    {"it", "CH", 0x0810, Italian},
}};

} // namespace

int localeIdentifier(std::string_view language, std::string_view territory)
{
    for (const auto& entry : kLocales) {
        if (entry.language == language && entry.territory == territory) {
            return entry.id;
        }
    }
    // No row has id 0, so languageForLocale(0, current) passes current through. An unknown pair
    // therefore leaves the language as it was.
    return 0;
}

std::uint8_t languageForLocale(int localeId, std::uint8_t current)
{
    for (const auto& entry : kLocales) {
        if (entry.id == localeId) {
            return entry.result;
        }
    }
    return current;
}

} // namespace quivela
