/*
 * Converts text between UTF-8 in memory and single-byte code page 1252. toCp1252 decodes the UTF-8
 * one sequence at a time with nextCodePoint and maps each code point to one byte with byteFor.
 * fromCp1252 maps each byte back and encodes it with appendUtf8. Both directions use kHighControls
 * for bytes 0x80..0x9F and treat every other byte as the code point of the same value.
 */
#include "files/cp1252.h"

#include <array>
#include <cstdint>

#include "texts/utf8.h"

namespace quivela::files {

namespace {

// Code points of bytes 0x80..0x9F; 0 where the byte is unassigned.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char byteFor(char32_t c)
{
    // Example: U+00E9 lies in 0xA0..0xFF and becomes byte 0xE9. Code points 0x80..0x9F themselves
    // fall through to the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    // Table index i stands for byte 0x80 + i; zero entries are skipped, so they match nothing.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Decodes one UTF-8 sequence at `pos`; a malformed one counts as one byte.
char32_t nextCodePoint(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int length = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // Example: the bytes C3 A9 give length 2 and c = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        c = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A bad lead byte, a sequence cut off by the end of the text or a bad continuation byte
    // advances by one byte only, so the next byte is decoded afresh.
    if (pos + static_cast<std::size_t>(length) > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos += static_cast<std::size_t>(length);
    return c;
}

} // namespace

std::string toCp1252(std::string_view utf8)
{
    std::string out;
    // Each code point takes at least one input byte and yields one output byte, so the output is
    // never longer than the input.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        out += byteFor(nextCodePoint(utf8, pos));
    }
    return out;
}

std::string fromCp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0) {
            const char32_t c = kHighControls[b - 0x80];
            appendUtf8(out, c != 0 ? c : U'?');
        } else {
            // Every byte outside 0x80..0x9F is taken as the code point of the same value.
            appendUtf8(out, b);
        }
    }
    return out;
}

} // namespace quivela::files
