/*
 * Turns raw bytes into UTF-8 text by testing, in order, for a UTF-8 mark, a UTF-16 mark, valid
 * UTF-8 and finally code page 1252, and finds the first control character in decoded text with its
 * line and character column.
 */
#include "exchange/text_decoding.h"

#include "files/cp1252.h"
#include "texts/utf8.h"

namespace quivela::exchange {

namespace {

// UTF-16 after its mark; a lone surrogate becomes U+FFFD, an odd last byte is dropped.
std::string fromUtf16(std::string_view bytes, bool littleEndian)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? static_cast<unsigned int>(a | (b << 8)) : static_cast<unsigned int>((a << 8) | b);
    };
    // Bytes are taken in pairs; an odd last byte never starts a pair.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned int u = unit(i);
        // A high surrogate is paired only if a whole second unit follows it.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const unsigned int low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low unit; the loop's own step moves past the high one.
                i += 2;
                continue;
            }
        }
        appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
    }
    return out;
}

} // namespace

Decoded decode(std::string_view bytes)
{
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    // If the bytes after the mark are invalid, the whole input is invalid too, so it ends in code
    // page 1252 with the mark's bytes decoded.
    if (bytes.substr(0, 3) == kUtf8Mark && isValidUtf8(bytes.substr(3))) {
        return {std::string(bytes.substr(3)), TextEncoding::utf8WithMark};
    }
    if (bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        // FF FE means little-endian.
        return {fromUtf16(bytes.substr(2), bytes[0] == '\xFF'), TextEncoding::utf16WithMark};
    }
    if (isValidUtf8(bytes)) {
        return {std::string(bytes), TextEncoding::utf8};
    }
    return {files::fromCp1252(bytes), TextEncoding::cp1252};
}

std::optional<ExchangeProblem> controlCharacter(std::string_view text)
{
    int line = 1;
    int column = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A lone CR or an LF ends a line; CRLF counts once, at its LF.
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
            column = 0;
            continue;
        }
        // Continuation bytes do not advance the column, so it counts characters, not bytes.
        if (!isUtf8Continuation(c)) {
            ++column;
        }
        // Any CR that reaches this test is followed by LF and is allowed.
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
            ExchangeProblem p{ProblemKind::NotText};
            p.line = line;
            p.column = column;
            return p;
        }
    }
    return std::nullopt;
}

} // namespace quivela::exchange
