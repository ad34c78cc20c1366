#pragma once
// UTF-8, the encoding of every text in memory: one encoder and one judge for
// the readers of other encodings, the JSON reader and writer, and what the
// terminal is shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace quivela {

// The code point (a Unicode scalar value) appended as 1 to 4 bytes.
void appendUtf8(std::string& out, char32_t code);

// The length of the well-formed sequence at `pos` (1 for ASCII), or 0 where it
// is malformed: a stray or bad lead byte, a missing continuation, cut short by
// the end, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos);

bool isValidUtf8(std::string_view text);

inline bool isUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace quivela
