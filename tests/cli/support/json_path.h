#pragma once
// Reading what the program printed with --json: a member by its path.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/json_reader.h"

namespace quivela::test {

// The member at "motion.fits.positionLineFit.c0"; a Null value (and a test
// failure) when a step is missing.
inline const cli::JsonValue& jsonAt(const cli::JsonValue& root, const std::string& path)
{
    static const cli::JsonValue kMissing;
    const cli::JsonValue* value = &root;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        const cli::JsonValue* next = nullptr;
        for (const cli::JsonMember& member : value->members) {
            if (member.key == step) {
                next = &member.value;
            }
        }
        if (next == nullptr) {
            ADD_FAILURE() << path << ": no member " << step;
            return kMissing;
        }
        value = next;
    }
    return *value;
}

// The texts (strings, or numbers as written) of an array, those of nested arrays in order.
inline std::vector<std::string> jsonTexts(const cli::JsonValue& array)
{
    std::vector<std::string> texts;
    for (const cli::JsonValue& item : array.items) {
        if (item.kind == cli::JsonValue::Kind::Array) {
            const std::vector<std::string> inner = jsonTexts(item);
            texts.insert(texts.end(), inner.begin(), inner.end());
        } else {
            texts.push_back(item.text);
        }
    }
    return texts;
}

inline double jsonNumber(const cli::JsonValue& root, const std::string& path)
{
    return std::stod(jsonAt(root, path).text);
}

} // namespace quivela::test
