/*
 * Streams JSON text to an ostream one token at a time and places the commas itself. Every begin,
 * key and value call first runs separate(). separate() reads a stack with one flag per open
 * container, plus a flag that is set just after a key. Each begin call pushes a flag and each end
 * call pops one, so every begin needs its matching end. Inside an object, each key must be
 * followed by exactly one value or container. jsonQuoted and shortestFloat give the texts for
 * strings and numbers.
 */
#include "cli/json_writer.h"
#include "texts/utf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace quivela::cli {

std::string jsonQuoted(std::string_view text)
{
    std::string quoted = "\"";
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = utf8SequenceLength(text, pos);
            if (length == 0) {
                quoted += "\\ufffd";
            } else {
                quoted.append(text.substr(pos, length));
                // One less than the length, because the loop's ++pos adds the last byte.
                pos += length - 1;
            }
            continue;
        }
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                quoted += buffer;
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

std::string shortestFloat(float number)
{
    // JSON has no NaN or infinity.
    if (!std::isfinite(number)) {
        return "null";
    }
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back to the same float, for
    // example 0.1f as "0.1". Sixty-four bytes is ample for it.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

void JsonWriter::separate()
{
    // A value right after its key takes no comma. Clearing the flag lets the next member get one.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At the top level the stack is empty and nothing is written. A container's first element
    // clears its flag without a comma and each later element writes one, which gives [1,2].
    if (!first_.empty()) {
        if (!first_.back()) {
            out_ << ',';
        }
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::beginResult()
{
    beginObject();
    return key("schema").value(kJsonSchema);
}

JsonWriter& JsonWriter::beginObject()
{
    separate();
    out_ << '{';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    // Ends write no comma and call no separate(), because the closing bracket follows the last
    // element directly.
    out_ << '}';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray()
{
    separate();
    out_ << '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    out_ << ']';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    separate();
    out_ << jsonQuoted(name) << ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    out_ << jsonQuoted(text);
    return *this;
}

JsonWriter& JsonWriter::value(float number)
{
    separate();
    out_ << shortestFloat(number);
    return *this;
}

JsonWriter& JsonWriter::value(int number)
{
    separate();
    out_ << number;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    separate();
    out_ << (flag ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null()
{
    separate();
    out_ << "null";
    return *this;
}

} // namespace quivela::cli
