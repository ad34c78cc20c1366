// The JSON every command prints against docs/json.md: each key printed is
// documented with its type, and each documented key is printed by some run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/json_reader.h"
#include "support/run_binary.h"

namespace quivela::test {
namespace {

namespace fs = std::filesystem;
using cli::JsonValue;
using Kind = JsonValue::Kind;

// One table row of docs/json.md. printed is set once any run prints a value at this path.
struct DocumentedKey {
    std::vector<std::string> path; // "[]" for an array's elements, "*" for any member
    std::string type;
    bool printed = false;
};

// "tables[].rows[][]" -> tables, [], rows, [], []
std::vector<std::string> splitPath(const std::string& text)
{
    std::vector<std::string> segments;
    std::istringstream parts(text);
    // Each dot-separated part gives the name before its first "[]", then one "[]" segment per
    // bracket pair. A part with no brackets is pushed whole, and the inner loop does not run.
    for (std::string part; std::getline(parts, part, '.');) {
        const std::size_t brackets = part.find("[]");
        segments.push_back(part.substr(0, brackets));
        for (std::size_t at = brackets; at != std::string::npos; at = part.find("[]", at + 2)) {
            segments.emplace_back("[]");
        }
    }
    return segments;
}

// The rows "| `path` | type | meaning |" of the page's tables.
std::vector<DocumentedKey> documentedKeys()
{
    // If the page cannot be opened, no keys are read, and every key a run prints is then reported
    // as undocumented.
    std::ifstream page(std::string(QUIVELA_SOURCE_DIR) + "/docs/json.md");
    std::vector<DocumentedKey> keys;
    for (std::string line; std::getline(page, line);) {
        // Only table rows whose first cell is a backquoted path are read; other lines are skipped.
        if (line.rfind("| `", 0) != 0) {
            continue;
        }
        // The path ends at the next backquote, and the type is the following cell, between the
        // next two bars.
        const std::size_t end = line.find('`', 3);
        const std::size_t typeStart = line.find('|', end) + 1;
        const std::size_t typeEnd = line.find('|', typeStart);
        std::string type = line.substr(typeStart, typeEnd - typeStart);
        // Trims the spaces on both sides of the type cell.
        type = type.substr(type.find_first_not_of(' '), type.find_last_not_of(' ') - type.find_first_not_of(' ') + 1);
        keys.push_back({splitPath(line.substr(3, end - 3)), type});
    }
    return keys;
}

// A number text counts as whole when it has no point and no exponent, so "3" is whole but "3.0" is
// not.
bool isWhole(const std::string& number) { return number.find_first_of(".eE") == std::string::npos; }

// type is taken by value because an " or null" suffix is cut off before the kind is compared.
bool hasType(const JsonValue& value, std::string type)
{
    static const std::string kOrNull = " or null";
    if (type.ends_with(kOrNull)) {
        if (value.kind == Kind::Null) {
            return true;
        }
        type.resize(type.size() - kOrNull.size());
    }
    switch (value.kind) {
    case Kind::Object: return type == "object";
    case Kind::Array: return type == "array";
    case Kind::String: return type == "string";
    case Kind::Boolean: return type == "boolean";
    // An "integer" row accepts only a number whose text is whole.
    case Kind::Number: return type == "number" || (type == "integer" && isWhole(value.text));
    // A null value also passes a plain "number" row.
    case Kind::Null: return type == "number";
    }
    return false;
}

std::string joined(const std::vector<std::string>& path)
{
    std::string text;
    for (const std::string& segment : path) {
        // "[]" segments are joined without a dot, so the path reads back as tables[].rows[][].
        text += (text.empty() || segment == "[]" ? "" : ".") + segment;
    }
    return text;
}

// Holds the documented keys for the whole test. check marks each key it meets, and the test then
// reads keys() to find rows that no run printed.
class Schema {
public:
    Schema() : keys_(documentedKeys()) {}

    // Every member and element of `value`, checked against the page.
    void check(const JsonValue& value, std::vector<std::string>& path, const std::string& run)
    {
        // The root object, with its empty path, is not looked up itself; only its members and
        // elements are.
        if (!path.empty()) {
            DocumentedKey* key = find(path);
            if (key == nullptr) {
                ADD_FAILURE() << run << ": " << joined(path) << " is not in docs/json.md";
                // An undocumented value is reported once, and its members and elements are not
                // walked.
                return;
            }
            key->printed = true;
            EXPECT_TRUE(hasType(value, key->type)) << run << ": " << joined(path) << " is not " << key->type;
        }
        // The path is extended with the member name or "[]" and restored after each child, so the
        // same vector serves the whole walk.
        for (const cli::JsonMember& member : value.members) {
            path.push_back(member.key);
            check(member.value, path, run);
            path.pop_back();
        }
        for (const JsonValue& item : value.items) {
            path.emplace_back("[]");
            check(item, path, run);
            path.pop_back();
        }
    }

    const std::vector<DocumentedKey>& keys() const { return keys_; }

private:
    // An exact row before one with "*".
    DocumentedKey* find(const std::vector<std::string>& path)
    {
        // Only rows with the same number of segments are compared. A "*" segment stands for any
        // member name but not for "[]". An exact row is returned at once. Otherwise the last
        // wildcard row that matched is returned, and null if none did. For the path a.b with rows
        // a.* and a.b, a.b wins.
        DocumentedKey* wildcard = nullptr;
        for (DocumentedKey& key : keys_) {
            if (key.path.size() != path.size()) {
                continue;
            }
            bool exact = true;
            bool matches = true;
            for (std::size_t i = 0; i < path.size() && matches; ++i) {
                if (key.path[i] == "*" && path[i] != "[]") {
                    exact = false;
                } else {
                    matches = key.path[i] == path[i];
                }
            }
            if (matches && exact) {
                return &key;
            }
            if (matches) {
                wildcard = &key;
            }
        }
        return wildcard;
    }

    std::vector<DocumentedKey> keys_;
};

TEST(JsonSchemaTest, EveryCommandPrintsWhatThePageDocuments)
{
    // Inputs and outputs go to a fresh directory that is removed at the end.
    const fs::path dir = uniqueTempPath("json-schema");
    fs::create_directories(dir);
    const std::string samples = std::string(QUIVELA_SOURCE_DIR) + "/samples/";
    // A uniform motion with one position off: the conclusions ask about it.
    std::ofstream(dir / "near.json") << R"({"positions":["0","3","6.7","9","12","15"],"positionAbsoluteError":"0.2",)"
                                        R"("timeErrorMode":1,"timeAbsoluteError":"0"})";
    std::ofstream(dir / "refused.json") << R"({"positions":["0","0","1"]})";
    // Worst lines of every form: unknown errors (null), and boxes so wide in time that any slope passes.
    std::ofstream(dir / "unknown.json") << R"({"positions":["0","1","2","3"],"positionErrorMode":0,"timeErrorMode":0})";
    std::ofstream(dir / "wide.json") << R"({"positions":["0","1","2","3"],"times":["10","11","12","13"],)"
                                        R"("intervals":"variable","timeErrorMode":1,"timeAbsoluteError":"9.9"})";
    std::ofstream(dir / "track.csv") << "t,x (m),dx (m)\n0,0.10,0.005\n0.1,0.15,0.005\n0.2,0.22,0.005\n";
    const std::string out = dir.string() + "/";

    // One run per result, and the variants that print the optional keys; a new command is one more line.
    const std::vector<std::string> runs{
        "show " + samples + "uniform.qvl",
        "tables " + samples + "varied.qvl",
        "confirm " + out + "refused.json",
        "timelaw --s0 1 --v0 2 --a 0.5",
        "simulate --v 10 --a 2 --s0 0",
        "conclude " + out + "near.json --accept yes",
        "conclude " + samples + "varied.qvl",
        "confirm " + out + "unknown.json",
        "confirm " + out + "wide.json",
        "graph s-t " + samples + "accelerated.qvl -o " + out + "g.png --fit parabola --manual 10,5",
        "graph s-t " + samples + "accelerated.qvl -o " + out + "w.png --worst-lines --accept no",
        "import " + out + "track.csv --position-error 3 --time-error 0.01 --shift-time",
        "import " + out + "track.csv --position-error 0.005 --time-error 0.01 --units cgs",
        "export " + samples + "uniform.qvl -o " + out + "e.csv",
        "report " + samples + "accelerated.qvl -o " + out + "r.pdf",
        "report " + samples + "uniform.qvl -o " + out + "r.png",
        "confirm " + out + "near.json -o " + out + "near.qvl",
        "exercise --count 5 --seed 42 -o " + out + "class",
        "grade " + out + "class " + out + "near.qvl --key " + out + "class/key.csv",
    };
    Schema schema;
    for (const std::string& run : runs) {
        const BinaryRun result = runQuivela("--json " + run);
        // Status 3 is a refusal, which also prints JSON and so is checked like any other result.
        EXPECT_TRUE(result.status == 0 || result.status == 3) << run << ": " << result.err;
        ASSERT_FALSE(result.out.empty()) << run;
        // The only newline must be the last character, so each result is one line.
        EXPECT_EQ(result.out.find('\n'), result.out.size() - 1) << run << ": one line";
        const JsonValue root = cli::parseJson(result.out);
        ASSERT_EQ(root.kind, Kind::Object) << run;
        ASSERT_FALSE(root.members.empty()) << run;
        // The first member must be schema with the value 1.
        EXPECT_EQ(root.members.front().key, "schema") << run;
        EXPECT_EQ(root.members.front().value.text, "1") << run;
        std::vector<std::string> path;
        schema.check(root, path, run);
    }
    // After all runs, every documented row must have been printed by at least one of them.
    for (const DocumentedKey& key : schema.keys()) {
        EXPECT_TRUE(key.printed) << joined(key.path) << " is documented but no run printed it";
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace quivela::test
