#pragma once
// A check that failed: the two lines of its message window.
#include <string>

#include "motion/numbers.h"

namespace quivela {

struct Refusal {
    std::string first;
    std::string second;
    // Shown with both lines in full; otherwise each line is cut to 40 characters.
    bool full = false;
    // The grid row (from 1) the message names, 0 when it names none.
    int row = 0;

    std::string shownFirst() const { return full ? first : cutText(first, kMessageLineCapacity); }
    std::string shownSecond() const { return full ? second : cutText(second, kMessageLineCapacity); }
    bool operator==(const Refusal&) const = default;
};

} // namespace quivela
