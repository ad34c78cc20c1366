/*
 * Parses a JSON document into a JsonValue tree by recursive descent, with one position moving
 * through a string_view. Objects keep their members in written order and refuse a repeated key.
 * Numbers keep the exact text they were written with, and texts are decoded into UTF-8, escapes
 * included. Any problem throws UsageError giving the line and column where reading stopped.
 * quotedKey and jsonKindName shape the names used in these messages and in the callers' own.
 */
#include "cli/json_reader.h"

#include <cstdint>
#include <tuple>
#include <unordered_set>

#include "cli/cli_context.h"
#include "cli/json_writer.h"
#include "texts/utf8.h"
#include "motion/numbers.h"

namespace quivela::cli {

namespace {

// Deep enough for any input file, shallow enough for the stack.
constexpr int kMaxDepth = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue document()
    {
        // Three leading bytes matching this marker are skipped, so a file starting with them
        // parses as if they were absent.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            pos_ = 3;
        }
        skipBlanks();
        JsonValue value = parseValue(0);
        skipBlanks();
        // Anything but blanks after the first value fails, so "{} {}" or "1 2" is refused.
        if (pos_ != text_.size()) {
            fail("unexpected text after the end of the document");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const
    {
        int line = 1;
        int column = 1;
        // Lines count newlines, and columns count only bytes that are not UTF-8 continuation bytes
        // (10xxxxxx), so a two-byte é moves the column by one.
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        throw UsageError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + problem);
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipBlanks()
    {
        // Only the four JSON blanks are skipped; a form feed, say, stays and then fails as an
        // unexpected character.
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++pos_;
        }
    }

    void expect(char c, const char* what)
    {
        skipBlanks();
        if (peek() != c) {
            fail(atEnd() ? std::string("the document ends where ") + what + " was expected"
                         : std::string("expected ") + what);
        }
        ++pos_;
    }

    JsonValue parseValue(int depth)
    {
        // The top value is at depth 0 and each container's members are one deeper, so a value 65
        // levels down fails before the recursion can exhaust the stack.
        if (depth > kMaxDepth) {
            fail("nested too deeply");
        }
        skipBlanks();
        if (atEnd()) {
            fail("the document ends where a value was expected");
        }
        const char c = peek();
        if (c == '{') {
            return parseObject(depth);
        }
        if (c == '[') {
            return parseArray(depth);
        }
        if (c == '"') {
            JsonValue value;
            value.kind = JsonValue::Kind::String;
            value.text = parseString();
            return value;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            return parseNumber();
        }
        // The match is by prefix: "trueX" reads true and then fails at the X, where a comma,
        // bracket or end was expected.
        for (const auto& [word, kind, flag] : {std::tuple{"true", JsonValue::Kind::Boolean, true},
                                               std::tuple{"false", JsonValue::Kind::Boolean, false},
                                               std::tuple{"null", JsonValue::Kind::Null, false}}) {
            const std::string_view w(word);
            if (text_.substr(pos_, w.size()) == w) {
                pos_ += w.size();
                JsonValue value;
                value.kind = kind;
                value.boolean = flag;
                return value;
            }
        }
        fail("unexpected character where a value was expected");
    }

    JsonValue parseObject(int depth)
    {
        JsonValue value;
        value.kind = JsonValue::Kind::Object;
        std::unordered_set<std::string> keys;
        ++pos_;
        skipBlanks();
        // {} is the one case where no key follows the brace; after a comma a key is required, so a
        // trailing comma as in {"a":1,} fails.
        if (peek() == '}') {
            ++pos_;
            return value;
        }
        while (true) {
            skipBlanks();
            if (peek() != '"') {
                fail(atEnd() ? "the document ends inside an object" : "expected a key in double quotes");
            }
            std::string key = parseString();
            // A set: a hostile object of many keys must not take quadratic time.
            if (!keys.insert(key).second) {
                fail("the key " + quotedKey(key) + " appears twice");
            }
            expect(':', "':' after a key");
            JsonValue member = parseValue(depth + 1);
            value.members.push_back({std::move(key), std::move(member)});
            skipBlanks();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect('}', "',' or '}' in an object");
            return value;
        }
    }

    JsonValue parseArray(int depth)
    {
        JsonValue value;
        value.kind = JsonValue::Kind::Array;
        ++pos_;
        skipBlanks();
        // After a comma a value is required, so [1,] fails at the ] as an unexpected character
        // where a value was expected.
        if (peek() == ']') {
            ++pos_;
            return value;
        }
        while (true) {
            value.items.push_back(parseValue(depth + 1));
            skipBlanks();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect(']', "',' or ']' in an array");
            return value;
        }
    }

    std::size_t digits()
    {
        const std::size_t start = pos_;
        while (!atEnd() && peek() >= '0' && peek() <= '9') {
            ++pos_;
        }
        return pos_ - start;
    }

    JsonValue parseNumber()
    {
        const std::size_t start = pos_;
        if (peek() == '-') {
            ++pos_;
        }
        // A leading 0 takes no more digits: in "01" the number ends after the 0, and the 1 then
        // fails as text after it.
        if (peek() == '0') {
            ++pos_;
        } else if (digits() == 0) {
            fail("a number needs digits");
        }
        if (peek() == '.') {
            ++pos_;
            if (digits() == 0) {
                fail("a number needs digits after '.'");
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') {
                ++pos_;
            }
            if (digits() == 0) {
                fail("a number needs digits in its exponent");
            }
        }
        JsonValue value;
        value.kind = JsonValue::Kind::Number;
        // The number is kept as written, not converted, so 1.0 stays "1.0" for its reader to
        // judge.
        value.text = std::string(text_.substr(start, pos_ - start));
        return value;
    }

    unsigned hex4()
    {
        unsigned code = 0;
        // Exactly four digits are read, in either case: "00e9" gives 0xE9, 233.
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                fail("\\u needs four hexadecimal digits");
            }
            code = code * 16 + digit;
            ++pos_;
        }
        return code;
    }

    std::string parseString()
    {
        ++pos_; // the opening quote
        std::string out;
        while (true) {
            if (atEnd()) {
                fail("the document ends inside a text");
            }
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++pos_;
                return out;
            }
            // Raw bytes below 0x20, such as a tab or a newline, must be written as escapes like \t
            // or \n.
            if (c < 0x20) {
                fail("a control character inside a text (write it as an escape)");
            }
            if (c >= 0x80) {
                // A byte above 0x7F starts a multibyte sequence, which is copied whole; a length
                // of 0 marks an invalid sequence.
                const std::size_t length = utf8SequenceLength(text_, pos_);
                if (length == 0) {
                    fail("the file is not valid UTF-8");
                }
                out.append(text_.substr(pos_, length));
                pos_ += length;
                continue;
            }
            ++pos_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            const char escape = peek();
            ++pos_;
            switch (escape) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t code = hex4();
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (text_.substr(pos_, 2) != "\\u") {
                        fail("a lone surrogate in a \\u escape");
                    }
                    pos_ += 2;
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF) {
                        fail("a lone surrogate in a \\u escape");
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    fail("a lone surrogate in a \\u escape");
                }
                appendUtf8(out, code);
                break;
            }
            // Stepping back puts the error's column on the escape letter itself.
            default: --pos_; fail("an unknown escape in a text");
            }
        }
    }

    // The document is viewed, not copied, so the text must outlive the Reader; parseJson keeps the
    // Reader only for its own call.
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

JsonValue parseJson(std::string_view text) { return Reader(text).document(); }

std::string quotedKey(std::string_view key)
{
    constexpr std::size_t kShownChars = 40;
    // Keys longer than 40, as cutText counts them, end in "..." so that a huge key cannot flood a
    // message; the result is quoted as JSON text.
    std::string shown = cutText(key, kShownChars);
    if (shown.size() < key.size()) {
        shown += "...";
    }
    return jsonQuoted(shown);
}

const char* jsonKindName(JsonValue::Kind kind)
{
    switch (kind) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Boolean: return "true or false";
    case JsonValue::Kind::Number: return "a number";
    case JsonValue::Kind::String: return "a text";
    case JsonValue::Kind::Array: return "a list";
    case JsonValue::Kind::Object: return "an object";
    }
    // Reached only by a value outside the six kinds.
    return "a value";
}

} // namespace quivela::cli
