/*
 * Escapes text bound for a terminal, so the contents of a file cannot act as control codes.
 * printable walks the text one UTF-8 sequence at a time. It copies characters that print, and
 * writes escapes for controls and for bytes that are not UTF-8. PrintableStream sends an ostream's
 * writes through a Buffer. The Buffer holds back a trailing sequence that is not yet whole, so a
 * character split across writes is judged as one. The Buffer writes what remains, escaped, when
 * the stream is destroyed.
 */
#include "cli/printable.h"

#include <cstdio>

#include "cli/json_writer.h"
#include "texts/utf8.h"

namespace quivela::cli {

namespace {

// U+0080..U+009F, U+2028/U+2029 and the bidirectional embeddings, overrides and isolates.
bool isInvisibleControl(char32_t code)
{
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0x200E || code == 0x200F || code == 0x061C;
}

char32_t decode(std::string_view sequence)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    static constexpr unsigned char kLeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The mask is picked by sequence length, and each continuation byte adds six bits. For
    // example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    char32_t code = byte(0) & kLeadMasks[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    return code;
}

std::string escaped(const char* format, unsigned value)
{
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The length of the UTF-8 sequence that `lead` starts (1 for any other byte).
std::size_t expectedLength(unsigned char lead)
{
    // Only decides how many bytes to hold back for a split character. printable later decides
    // whether the bytes are valid.
    return lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 1;
}

} // namespace

std::string printable(std::string_view text, bool keepLayout)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            // C0 controls and DEL are escaped, for example ESC as \x1b. Line feeds and tabs pass
            // only with keepLayout.
            if ((byte < 0x20 && !(keepLayout && (byte == '\n' || byte == '\t'))) || byte == 0x7F) {
                result += escaped("\\x%02x", byte);
            } else {
                result += static_cast<char>(byte);
            }
            ++pos;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text, pos);
        // Only this byte is escaped and the walk moves on by one. Any continuation bytes that
        // follow then fail the same way and are escaped one by one.
        if (length == 0) {
            result += escaped("\\x%02x", byte);
            ++pos;
            continue;
        }
        const std::string_view sequence = text.substr(pos, length);
        const char32_t code = decode(sequence);
        if (isInvisibleControl(code)) {
            result += escaped("\\u%04x", static_cast<unsigned>(code));
        } else {
            result.append(sequence);
        }
        pos += length;
    }
    return result;
}

class PrintableStream::Buffer : public std::streambuf {
public:
    explicit Buffer(std::ostream& target) : target_(target) {}

    // What is still held (a character not yet whole) goes out as it stands, escaped.
    void finish()
    {
        target_ << printable(pending_, true);
        pending_.clear();
        target_.flush();
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            pending_ += traits_type::to_char_type(c);
            pass();
        }
        // Any character, EOF included, returns a value other than EOF, which the stream takes as
        // success.
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        pass();
        return count;
    }

    int sync() override
    {
        pass();
        // Returning -1 when the target's flush fails makes this stream's flush fail too.
        return target_.flush() ? 0 : -1;
    }

private:
    // Writes every whole character held; keeps the start of one that is not yet whole.
    void pass()
    {
        std::size_t keep = pending_.size();
        // Walks back over at most three trailing bytes to find the last byte that is not a
        // continuation. If that byte's sequence needs more bytes than are present, everything from
        // it is held. For example, a tail of E2 80 needs 3 bytes but has 2, so both stay. With
        // three trailing continuation bytes, nothing is held.
        for (std::size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
            const auto byte = static_cast<unsigned char>(pending_[pending_.size() - back]);
            if ((byte & 0xC0) != 0x80) {
                if (expectedLength(byte) > back) {
                    keep = pending_.size() - back;
                }
                break;
            }
        }
        target_ << printable(std::string_view(pending_).substr(0, keep), true);
        pending_.erase(0, keep);
    }

    std::ostream& target_;
    std::string pending_;
};

PrintableStream::PrintableStream(std::ostream& target) : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(target))
{
    // The base class is built with no buffer because buffer_ does not exist yet. The buffer is
    // attached once it does.
    rdbuf(buffer_.get());
}

// Writes out any partial character still held, escaped, and flushes the target.
PrintableStream::~PrintableStream() { buffer_->finish(); }

} // namespace quivela::cli
