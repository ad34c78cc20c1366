/*
 * Encodes code points as UTF-8 and checks UTF-8 text one sequence at a time. isValidUtf8 steps
 * through the text by the lengths that utf8SequenceLength returns and fails at the first 0.
 */
#include "texts/utf8.h"

#include <cstdint>

namespace quivela {

void appendUtf8(std::string& out, char32_t code)
{
    auto byte = [](char32_t b) { return static_cast<char>(static_cast<unsigned char>(b)); };
    if (code < 0x80) {
        out += byte(code);
    } else if (code < 0x800) {
        out += byte(0xC0 | (code >> 6));
        out += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += byte(0xE0 | (code >> 12));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    } else {
        out += byte(0xF0 | (code >> 18));
        out += byte(0x80 | ((code >> 12) & 0x3F));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    }
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos)
{
    // at() does no bounds check, so the caller must pass pos < text.size(). isValidUtf8 keeps to
    // this.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // 0xC0 and 0xC1 are refused here because any two-byte form they start encodes a value below
    // 0x80. That is why the overlong test below only covers lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // This check comes before the continuation loop so that at(i) never reads past the end of
    // text.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isUtf8Continuation(at(i))) {
            return 0;
        }
        code = (code << 6) | (at(i) & 0x3Fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // A 0xF4 lead can still yield a value above 0x10FFFF, for example with 0x90 after it, and that
    // case is refused here.
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

} // namespace quivela
