/*
 * Recognises unit texts from header rows. bareUnit strips blanks and enclosing brackets and
 * lowercaseAscii folds case before a unit is looked up in the length and time tables, which give
 * powers of ten. isKnownUnit adds further units so that a row of units can be told from a row of
 * names. splitHeading separates a header into name and unit by a trailing bracket or by a slash.
 */
#include "exchange/units.h"

#include <array>
#include <utility>

namespace quivela::exchange {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

template <std::size_t N>
std::optional<int> powerOf(std::string_view unit, const std::array<std::pair<std::string_view, int>, N>& table)
{
    // Only ASCII letters are folded, so "Mètres" matches "mètres", while an accented capital must
    // already be lower case to match.
    const std::string key = lowercaseAscii(bareUnit(unit));
    for (const auto& [name, power] : table) {
        if (key == name) {
            return power;
        }
    }
    return std::nullopt;
}

// Each power converts to the metre: a value in cm times 10^-2 is in metres.
constexpr std::array<std::pair<std::string_view, int>, 22> kLengths{{
    {"m", 0},           {"metre", 0},        {"metres", 0},        {"meter", 0},         {"meters", 0},
    {"metri", 0},       {"metro", 0},        {"mètre", 0},         {"mètres", 0},        {"cm", -2},
    {"centimetre", -2}, {"centimetres", -2}, {"centimeter", -2},   {"centimeters", -2},  {"centimetri", -2},
    {"centimètres", -2}, {"mm", -3},         {"millimetre", -3},   {"millimeter", -3},   {"millimetri", -3},
    {"millimètres", -3}, {"km", 3},
}};

constexpr std::array<std::pair<std::string_view, int>, 12> kTimes{{
    {"s", 0},        {"sec", 0},      {"secs", 0},     {"second", 0},  {"seconds", 0}, {"secondi", 0},
    {"secondo", 0},  {"seconde", 0},  {"secondes", 0}, {"sekunden", 0}, {"ms", -3},    {"millisecondi", -3},
}};

// Other units a units row may hold, in lower case.
constexpr std::array<std::string_view, 38> kOtherUnits{
    "m/s",  "cm/s", "mm/s", "km/h", "m/s²", "m/s^2", "m/s2", "cm/s²", "cm/s^2", "cm/s2", "min", "h",
    "n",    "kg",   "g",    "j",    "w",    "v",     "a",    "ma",    "hz",     "rad",   "rad/s", "deg",
    "°",    "°c",   "k",    "pa",   "kpa",  "hpa",   "%",    "lx",    "db",     "mol",   "ohm",   "px",    "pixel", "pixels",
};

} // namespace

std::string lowercaseAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // Only A to Z change; bytes of multibyte UTF-8 characters lie outside that range and stay.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string bareUnit(std::string_view unit)
{
    unit = trimmed(unit);
    // Nested brackets go one pair at a time: "( [m] )" gives "m". A mismatched pair such as "(m]"
    // is kept whole.
    while (unit.size() >= 2 && ((unit.front() == '(' && unit.back() == ')') || (unit.front() == '[' && unit.back() == ']'))) {
        unit = trimmed(unit.substr(1, unit.size() - 2));
    }
    return std::string(unit);
}

std::optional<int> lengthPower(std::string_view unit) { return powerOf(unit, kLengths); }

std::optional<int> timePower(std::string_view unit) { return powerOf(unit, kTimes); }

bool isKnownUnit(std::string_view unit)
{
    if (lengthPower(unit) || timePower(unit)) {
        return true;
    }
    const std::string key = lowercaseAscii(bareUnit(unit));
    for (std::string_view other : kOtherUnits) {
        if (key == other) {
            return true;
        }
    }
    return false;
}

NamedUnit splitHeading(std::string_view heading)
{
    heading = trimmed(heading);
    if (heading.size() >= 2 && (heading.back() == ')' || heading.back() == ']')) {
        const char open = heading.back() == ')' ? '(' : '[';
        // The last opening bracket of the same kind is taken; at > 0 keeps a heading made only of
        // a bracketed unit, such as "(m)", from being split into an empty name.
        const std::size_t at = heading.rfind(open);
        if (at != std::string_view::npos && at > 0) {
            // "x (m)" gives name "x" and unit "m"; "Time [s]" gives "Time" and "s".
            return {std::string(trimmed(heading.substr(0, at))), bareUnit(heading.substr(at))};
        }
    }
    // "t/s", "x/m": the quotient form of German school books, only for a unit
    // of length or time after a name that is no unit, so that "m/s" stays whole.
    const std::size_t slash = heading.rfind('/');
    if (slash != std::string_view::npos && slash > 0) {
        const std::string_view name = trimmed(heading.substr(0, slash));
        const std::string_view unit = trimmed(heading.substr(slash + 1));
        // In "m/s" the name "m" is itself a unit, so no split. In "Zeit t/s" the name "Zeit t" is
        // no unit and "s" is a time, so it splits.
        if ((lengthPower(unit) || timePower(unit)) && !isKnownUnit(name)) {
            return {std::string(name), std::string(unit)};
        }
    }
    // With no unit found, the whole trimmed heading is the name and the unit is empty.
    return {std::string(heading), ""};
}

} // namespace quivela::exchange
