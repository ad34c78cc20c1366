#pragma once
// A small strict JSON reader for the input files of the headless tool.
#include <string>
#include <string_view>
#include <vector>

namespace quivela::cli {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text; // a string's contents (UTF-8), or a number as written
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // in file order, keys unique
};

// A named pair rather than std::pair, which clang cannot build around the
// not yet complete JsonValue.
struct JsonMember {
    std::string key;
    JsonValue value;
};

// Reads one JSON value (RFC 8259, UTF-8, an optional byte-order mark). A
// malformed text throws UsageError naming the line, the column and the problem.
JsonValue parseJson(std::string_view text);

// A key as a message shows it: escaped as JSON, long ones cut, on one line.
std::string quotedKey(std::string_view key);

// "a text", "a number", ... for messages.
const char* jsonKindName(JsonValue::Kind kind);

} // namespace quivela::cli
