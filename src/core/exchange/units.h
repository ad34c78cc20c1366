#pragma once
// Units as other programs write them in their header rows.
#include <optional>
#include <string>
#include <string_view>

namespace quivela::exchange {

// ASCII letters in lower case, other characters as they are.
std::string lowercaseAscii(std::string_view text);

// The unit without the brackets or parentheses around it, blanks trimmed:
// "(m)", "[s]" and " m " give "m".
std::string bareUnit(std::string_view unit);

// The power of ten from the unit to the metre: "m" 0, "cm" -2, "mm" -3, "km" 3
// (also written as words in English, Italian, French and German).
std::optional<int> lengthPower(std::string_view unit);

// The power of ten from the unit to the second: "s" 0, "ms" -3.
std::optional<int> timePower(std::string_view unit);

// Any unit a units row of a data-logging program holds (lengths, times,
// velocities, accelerations, forces, ...), to tell a units row from names.
bool isKnownUnit(std::string_view unit);

// A header text split into its name and the unit written with it: "x (m)",
// "Time [s]" and "Zeit t/s" give "x" and "m", "Time" and "s", "Zeit t" and "s".
struct NamedUnit {
    std::string name;
    std::string unit;
};
NamedUnit splitHeading(std::string_view heading);

} // namespace quivela::exchange
