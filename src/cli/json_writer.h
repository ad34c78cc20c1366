#pragma once
// A small streaming JSON writer: objects, arrays, strings, numbers, booleans.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quivela::cli {

// The layout of the results; raised when a key changes meaning or goes away
// (a new key leaves it as it is).
inline constexpr int kJsonSchema = 1;

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    // The object of a whole result: opened with its "schema" version (docs/json.md).
    JsonWriter& beginResult();
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    // The shortest decimal that reads back to the same 32-bit float.
    JsonWriter& value(float number);
    JsonWriter& value(int number);
    JsonWriter& value(bool flag);
    JsonWriter& null();

private:
    void separate();

    std::ostream& out_;
    std::vector<bool> first_; // per open container: no element written yet
    bool afterKey_ = false;
};

// JSON text of a string, quotes included. Bytes that are not UTF-8 (a file
// name can hold any) become U+FFFD, so the document stays valid JSON.
std::string jsonQuoted(std::string_view text);
// Shortest round-trip text of a 32-bit float (non-finite values as null).
std::string shortestFloat(float number);

} // namespace quivela::cli
