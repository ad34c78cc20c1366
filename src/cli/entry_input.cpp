/*
 * Turns an ENTRY.json document into the texts a student would type on the data-entry pages, then
 * confirms them through the same manual-entry path as the window. EntryFile wraps the parsed root
 * and refuses unknown keys up front. It checks each member's kind only when confirmEntryText asks
 * for it, and prefixes every problem with the shown file name. The print and save helpers then
 * report the result as JSON or text, or write it as a motion file.
 */
#include "cli/entry_input.h"

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/json_reader.h"
#include "cli/json_writer.h"
#include "cli/motion_output.h"
#include "files/motion_file.h"
#include "motion/manual_entry.h"
#include "texts/tables_texts.h"

namespace quivela::cli {

namespace {

using Kind = JsonValue::Kind;
using GridColumn = EntryPages::GridColumn;

// The members of ENTRY.json, each checked as it is taken.
class EntryFile {
public:
    // Every key is checked before any is read, so a misspelt optional key fails at once; only
    // root's address is kept, so root must outlive this object.
    EntryFile(const JsonValue& root, std::string path) : path_(std::move(path))
    {
        if (root.kind != Kind::Object) {
            fail("the file must hold one object, not " + std::string(jsonKindName(root.kind)));
        }
        for (const auto& [key, value] : root.members) {
            if (!isKnown(key)) {
                fail("unknown key " + quotedKey(key));
            }
        }
        root_ = &root;
    }

    // A plain scan suffices: the parser already refused repeated keys, so the first match is the
    // only one.
    const JsonValue* find(std::string_view key) const
    {
        for (const auto& [name, value] : root_->members) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }

    // A text as typed: a JSON text, or a number as it is written.
    std::string typed(const JsonValue& value, const std::string& where) const
    {
        // Numbers count as typed text: 0.50 arrives as "0.50" and 1e-2 as "1e-2", since the reader
        // keeps a number's written spelling.
        if (value.kind != Kind::String && value.kind != Kind::Number) {
            fail(where + " must be a text, not " + jsonKindName(value.kind));
        }
        return value.text;
    }

    std::optional<std::string> text(std::string_view key) const
    {
        const JsonValue* value = find(key);
        return value == nullptr ? std::nullopt : std::optional(typed(*value, quotedKey(key)));
    }

    std::optional<int> whole(std::string_view key, int low, int high) const
    {
        const JsonValue* value = find(key);
        if (value == nullptr) {
            return std::nullopt;
        }
        const std::string where = quotedKey(key);
        // A quoted "3" is refused here; a number written 3.0 passes this test, but wholeNumber
        // then refuses it because its text is not all digits.
        if (value->kind != Kind::Number) {
            fail(where + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        }
        try {
            return wholeNumber(value->text, low, high, where);
        } catch (const UsageError& e) {
            fail(e.what());
        }
    }

    // One of `choices`, or nothing when the key is absent.
    std::optional<std::string> choice(std::string_view key, std::initializer_list<std::string_view> choices) const
    {
        const JsonValue* value = find(key);
        if (value == nullptr) {
            return std::nullopt;
        }
        std::string names;
        for (std::string_view c : choices) {
            // Only a JSON text can match, so a number or true never equals a choice; the names
            // gathered on the way give messages such as "intervals" must be "constant" or
            // "variable".
            if (value->kind == Kind::String && value->text == c) {
                return value->text;
            }
            names.append(names.empty() ? "" : " or ").append(quotedKey(c));
        }
        fail(quotedKey(key) + " must be " + names);
    }

    // A list of at most 99 texts, or nothing when the key is absent.
    std::optional<std::vector<std::string>> list(std::string_view key) const
    {
        const JsonValue* value = find(key);
        if (value == nullptr) {
            return std::nullopt;
        }
        const std::string where = quotedKey(key);
        if (value->kind != Kind::Array) {
            fail(where + " must be a list of texts, not " + jsonKindName(value->kind));
        }
        if (value->items.size() > static_cast<std::size_t>(kMaxDataRows)) {
            fail(where + " holds " + std::to_string(value->items.size()) + " texts; the grids take at most 99");
        }
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < value->items.size(); ++i) {
            texts.push_back(typed(value->items[i], where + " item " + std::to_string(i + 1)));
        }
        return texts;
    }

    [[noreturn]] void fail(const std::string& problem) const { throw UsageError(path_ + ": " + problem); }

private:
    static bool isKnown(std::string_view key)
    {
        for (std::string_view known :
             {"rowCount", "positions", "positionErrors", "times", "timeErrors", "positionErrorMode",
              "positionAbsoluteError", "positionPercentError", "timeErrorMode", "timeAbsoluteError",
              "timePercentError", "intervals", "deltaT", "units"}) {
            if (key == known) {
                return true;
            }
        }
        return false;
    }

    std::string path_;
    const JsonValue* root_ = nullptr;
};

void typeInto(GridColumn& column, const std::optional<std::vector<std::string>>& texts)
{
    // An absent key leaves the column as the pages opened it; otherwise the texts fill rows from
    // the first, and later rows keep their opened texts.
    if (!texts) {
        return;
    }
    for (std::size_t i = 0; i < texts->size(); ++i) {
        column[i] = (*texts)[i];
    }
}

} // namespace

std::optional<Refusal> confirmEntryFile(CliContext& context, const std::string& path)
{
    // The read is given kLargestEntryFile as its limit.
    return confirmEntryText(context, path, readInputOrFail(context, path, kLargestEntryFile));
}

std::optional<Refusal> confirmEntryText(CliContext& context, const std::string& path, std::string_view bytes)
{
    const std::string name = shownName(context, path);
    JsonValue root;
    try {
        root = parseJson(bytes);
    } catch (const UsageError& e) {
        // Parse errors carry only a line and column, so the shown name is put in front.
        throw UsageError(name + ": " + e.what());
    }
    const EntryFile entry(root, name);

    // The required and shape-checked keys are read here, so a failure among them throws before
    // context.lab is touched.
    const auto positions = entry.list("positions");
    if (!positions) {
        entry.fail("\"positions\" is missing");
    }
    const auto rows = entry.whole("rowCount", kMinDataRows, kMaxDataRows);
    // With no rowCount, the row count is the number of positions and must reach kMinDataRows; a
    // rowCount of 10 with five positions gives ten rows with only the first five typed.
    if (!rows && (positions->size() < static_cast<std::size_t>(kMinDataRows))) {
        entry.fail("\"positions\" holds " + std::to_string(positions->size()) +
                   " texts; give at least 3 or a \"rowCount\"");
    }
    const auto positionMode = entry.whole("positionErrorMode", ErrorUnknown, ErrorIndividual);
    const auto timeMode = entry.whole("timeErrorMode", ErrorUnknown, ErrorIndividual);
    const auto intervals = entry.choice("intervals", {"constant", "variable"});
    const auto units = entry.choice("units", {"si", "cgs"});
    const auto times = entry.list("times");
    // An absent intervals key never equals "variable", so it means constant intervals.
    const bool variable = intervals == "variable";
    if (variable && !times) {
        entry.fail("variable intervals need \"times\"");
    }

    // The window as it opens, then what the student chooses and types.
    Lab& lab = context.lab;
    MotionRecord& record = lab.motion;
    EntryPages pages = openEntryPages(record);
    // The record takes the units as well as the page, before any text is typed.
    if (units) {
        pages.si = *units == "si";
        record.setUnits(pages.si);
    }
    // Absent modes and error texts keep what the freshly opened pages hold.
    pages.positionErrorMode = static_cast<std::uint8_t>(positionMode.value_or(pages.positionErrorMode));
    pages.timeErrorMode = static_cast<std::uint8_t>(timeMode.value_or(pages.timeErrorMode));
    pages.positionAbsoluteError = entry.text("positionAbsoluteError").value_or(pages.positionAbsoluteError);
    pages.positionPercentError = entry.text("positionPercentError").value_or(pages.positionPercentError);
    pages.timeAbsoluteError = entry.text("timeAbsoluteError").value_or(pages.timeAbsoluteError);
    pages.timePercentError = entry.text("timePercentError").value_or(pages.timePercentError);
    setDataRowCount(pages, rows.value_or(static_cast<int>(positions->size())));
    typeInto(pages.positionText, positions);
    typeInto(pages.positionErrorText, entry.list("positionErrors"));

    pages.variableIntervals = variable;
    if (const auto deltaT = entry.text("deltaT")) {
        pages.deltaTField = cutText(*deltaT, kDeltaTFieldCapacity);
    }
    // A bad interval is the first message the student sees; it only refuses the
    // motion when the times come from it.
    if (auto refusal = applyTimeIntervals(pages, record, lab.language); refusal && !times) {
        return refusal;
    }
    // Given times are typed only after the interval step, whose refusal was set aside because they
    // were given.
    typeInto(pages.timeText, times);
    typeInto(pages.timeErrorText, entry.list("timeErrors"));
    // This is the same confirmation the window's OK runs; when it returns nothing,
    // context.lab.motion holds the confirmed motion.
    return confirmManualData(pages, record, lab.language);
}

int printRefusal(CliContext& context, const Refusal& refusal)
{
    // When an output has the standard output to itself, the refusal is told beside it.
    std::ostream& out = context.outputIsStandardOutput ? context.err : context.out;
    if (context.json) {
        JsonWriter json(out);
        // The refusal's two shown lines become "first" and "second"; the two endObject calls close
        // the refusal object and then the result.
        json.beginResult().key("refusal").beginObject();
        json.key("first").value(refusal.shownFirst());
        json.key("second").value(refusal.shownSecond());
        json.endObject().endObject();
        out << "\n";
    } else {
        out << refusal.shownFirst() << "\n" << refusal.shownSecond() << "\n";
    }
    // ExitRefused lets scripts tell a refused motion from bad usage.
    return ExitRefused;
}

int printMotion(CliContext& context)
{
    const MotionRecord& motion = context.lab.motion;
    if (context.json) {
        JsonWriter json(context.out);
        json.beginResult().key("motion");
        writeMotionJson(json, motion);
        json.endObject();
        context.out << "\n";
    } else {
        printMotionText(context.out, motion, context.lab.language);
    }
    return ExitDone;
}

void saveMotionTo(CliContext& context, const std::string& path)
{
    const MotionRecord& motion = context.lab.motion;
    // Only sourceRowCount rows are encoded, the rows the windows would show.
    writeOutput(context, path, files::encodeMotionFile(motion, motion.sourceRowCount()), texts::kCannotSaveFile);
}

} // namespace quivela::cli
