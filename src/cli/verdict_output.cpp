/*
 * Writes an exercise verdict, and the questions asked about it, as JSON values after a key the
 * caller has written. The kind is null when the verdict was not classified. The law values s0, v0
 * and a are numbers only for a classified kind other than varied. Their texts and errors are
 * always written. The rows outside the lines and the questions follow as arrays.
 */
#include "cli/verdict_output.h"

#include <string>

namespace quivela::cli {

namespace {

void writeRows(JsonWriter& json, const std::vector<int>& rows)
{
    json.beginArray();
    for (int row : rows) {
        json.value(row);
    }
    json.endArray();
}

} // namespace

void writeQuestionsJson(JsonWriter& json, const std::vector<conclusions::AskedQuestion>& questions)
{
    json.beginArray();
    for (const conclusions::AskedQuestion& question : questions) {
        json.beginObject();
        // Any test other than position is written as "velocity".
        json.key("test").value(question.test == conclusions::LineTest::position ? "position" : "velocity");
        json.key("exceptions").beginArray();
        for (const conclusions::LineException& e : question.exceptions) {
            json.beginObject();
            json.key("row").value(e.row);
            json.key("predicted").value(e.predicted);
            json.key("low").value(e.low);
            json.key("high").value(e.high);
            json.endObject();
        }
        json.endArray();
        json.key("answer").value(question.answer);
        json.endObject();
    }
    json.endArray();
}

void writeVerdictJson(JsonWriter& json, const exercises::Verdict& verdict)
{
    const bool law = verdict.classified && verdict.kind != MotionKind::varied;
    json.beginObject();
    json.key("kind");
    if (verdict.classified) {
        json.value(exercises::kindName(verdict.kind));
    } else {
        json.null();
    }
    // The table holds references to the verdict's strings and is used only within this call.
    const struct {
        const char* name;
        float value;
        const std::string& text;
        const char* errorName;
        const std::string& error;
    } values[] = {
        {"s0", verdict.s0, verdict.s0Text, "s0Error", verdict.s0Error},
        {"v0", verdict.v0, verdict.v0Text, "v0Error", verdict.v0Error},
        {"a", verdict.a, verdict.aText, "aError", verdict.aError},
    };
    for (const auto& v : values) {
        json.key(v.name);
        if (law) {
            json.value(v.value);
        } else {
            json.null();
        }
        // The text key is derived from the value's name, so "s0" gives "s0Text".
        json.key(std::string(v.name) + "Text").value(v.text);
        json.key(v.errorName).value(v.error);
    }
    json.key("positionOutside");
    writeRows(json, verdict.positionOutside);
    json.key("velocityOutside");
    writeRows(json, verdict.velocityOutside);
    json.key("questions");
    writeQuestionsJson(json, verdict.questions);
    json.endObject();
}

} // namespace quivela::cli
