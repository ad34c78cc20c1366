/*
 * Runs the exercise command: the options become exercise settings and a target folder, the
 * exercises module writes one motion file per student plus a key, and the command reports what was
 * written. Range, noise and error options stay as typed text, and their numbers are checked by the
 * settings. When no seed is given, a fresh one is drawn. With --key - the key goes to the standard
 * output and neither the summary nor JSON is printed. The help's defaults are built from the
 * core's default ranges, so they follow those ranges.
 */
#include <algorithm>
#include <vector>
#include <string>

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/verdict_output.h"
#include "exercises/exercise.h"
#include "motion/manual_entry.h"

namespace quivela::cli {

namespace {

using exercises::ExerciseKind;
using exercises::Setting;

// "(default 5:15 uniform, 0:10 accelerated, 2:10 varied)", or "(default 5:20)"
// when every kind has the same range: the core's defaults.
std::string defaults(Setting setting)
{
    // The three kinds in the order the help lists them, each with the name the help shows for it.
    const std::pair<MotionKind, const char*> kinds[] = {{MotionKind::uniform, "uniform"},
                                                        {MotionKind::uniformlyAccelerated, "accelerated"},
                                                        {MotionKind::varied, "varied"}};
    std::vector<std::pair<std::string, std::string>> ranges;
    for (const auto& [kind, name] : kinds) {
        // A kind with no default range for this setting is left out of the text.
        if (const auto range = exercises::defaultRange(setting, kind)) {
            ranges.emplace_back(range->low + ":" + range->high, name);
        }
    }
    // All ranges equal to the first means one shared range. With no ranges at all, all_of is true
    // and the loop adds nothing, giving "(default )".
    const bool same =
        std::all_of(ranges.begin(), ranges.end(), [&](const auto& r) { return r.first == ranges[0].first; });
    std::string text = "(default ";
    // When the ranges are the same, the loop stops after index 0 and omits kind names. Otherwise
    // every range is followed by its kind's name, separated by commas.
    for (std::size_t i = 0; i < ranges.size() && !(same && i > 0); ++i) {
        text.append(i > 0 ? ", " : "").append(ranges[i].first);
        if (!same) {
            text.append(" ").append(ranges[i].second);
        }
    }
    return text + ")";
}

// "A:B", or "A" for A:A; the numbers themselves are checked with the settings.
std::optional<exercises::ValueRange> rangeOption(const CommandWords& words, const std::string& name)
{
    const std::optional<std::string> typed = words.value(name);
    if (!typed) {
        return std::nullopt;
    }
    // "2:8" gives low 2 and high 8. "3" has no colon, so substr(0, npos) and high are both "3",
    // giving 3:3. ":5" has an empty low and "1:2:3" leaves a colon in high, so both are refused.
    const std::size_t colon = typed->find(':');
    const std::string high = colon == std::string::npos ? *typed : typed->substr(colon + 1);
    exercises::ValueRange range{typed->substr(0, colon), high};
    if (range.low.empty() || range.high.empty() || range.high.find(':') != std::string::npos) {
        throw UsageError(name + " needs a range A:B, or one value (not '" + *typed + "')");
    }
    return range;
}

std::uint64_t seedOption(const std::string& text)
{
    // seedFromText decides what counts as a seed. The message gives the full unsigned 64-bit
    // range.
    if (const auto seed = exercises::seedFromText(text)) {
        return *seed;
    }
    throw UsageError("--seed must be a whole number from 0 to 18446744073709551615 (not '" + text + "')");
}

ExerciseKind kindOption(const std::optional<std::string>& kind)
{
    // Comparing an empty optional with a string is false, so a missing --kind falls through to
    // mixed, as does any other text.
    return kind == "uniform"       ? ExerciseKind::uniform
           : kind == "accelerated" ? ExerciseKind::accelerated
           : kind == "varied"      ? ExerciseKind::varied
                                   : ExerciseKind::mixed;
}

// The seed is written as a string so that values above 2^53 survive JSON readers that hold numbers
// as doubles.
void writeExerciseJson(JsonWriter& json, const exercises::WrittenExercise& written, const std::string& folder,
                       const std::string& key)
{
    const exercises::Exercise& exercise = written.exercise;
    json.beginResult();
    json.key("exercise").beginObject();
    json.key("folder").value(folder);
    json.key("key").value(key);
    json.key("seed").value(std::to_string(exercise.settings.seed));
    json.key("units").value(exercise.settings.si ? "si" : "cgs");
    json.key("files").beginArray();
    for (const exercises::ExerciseFile& file : exercise.files) {
        json.beginObject();
        json.key("file").value(file.name);
        json.key("law").beginObject();
        json.key("kind").value(exercises::kindName(file.law.kind));
        json.key("s0").value(file.law.s0);
        json.key("v0").value(file.law.v0);
        json.key("a").value(file.law.a);
        json.key("jerk");
        // An empty jerk, for laws without one, becomes null rather than an empty string.
        if (file.law.jerk.empty()) {
            json.null();
        } else {
            json.value(file.law.jerk);
        }
        json.endObject();
        json.key("verdict");
        writeVerdictJson(json, file.verdict);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    // Closes the result object that beginResult opened.
    json.endObject();
}

} // namespace

CommandSyntax exerciseSyntax()
{
    CommandSyntax syntax{
        "exercise", "motion files for a class, one for each student, and the key", {}, {},
        "Each motion is a time law s = s0 + v0·t + a·t²/2 + j·t³/6 (j for varied motions\n"
        "only), sampled once a second, plus normal noise; each position is rounded to the\n"
        "decimals its error calls for (0.5: one, 0.05: two, 2: none) and confirmed as the\n"
        "data page confirms typed data. A law's values are drawn from A to B in steps of\n"
        "the smallest decimal typed (0.1 at least); A alone is A:A. The key (CSV) holds,\n"
        "for each file, the law and what Quivela concludes once the file is loaded, its\n"
        "questions answered as --accept says. A folder that already holds motion files,\n"
        "or a key already there, is refused unless --force.\n"};
    // The options are chained, each returning the syntax so the next can follow.
    syntax.requiredOption("--count", "N", "the number of files (students), 1 to 1000")
        .choice("--kind", {"uniform", "accelerated", "varied", "mixed"},
                "the kind of every motion; mixed (the default) draws each one's kind")
        .option("--s0", "A:B", "the range of the initial position " + defaults(Setting::s0))
        .option("--v0", "A:B", "the range of the initial velocity " + defaults(Setting::v0))
        .option("--a", "A:B", "the range of the acceleration " + defaults(Setting::a))
        .option("--jerk", "A:B", "the range of j, the acceleration's change a second " + defaults(Setting::jerk))
        .option("--positions", "N", "the positions of a motion, one a second, 4 to 99 (default 10)")
        .option("--noise", "X", "the standard deviation of the positions' noise (default 0.1)")
        .option("--position-error", "X", "the absolute error of every position (default 0.5)")
        .option("--time-error", "X", "the absolute error of every time, in s, below 1 (default 0.02)");
    unitsOption(syntax);
    syntax.option("--seed", "S", "the same seed and choices make the same files (default: a new seed, printed)");
    acceptOption(syntax);
    return syntax.option("--key", "KEY.csv", "where the key goes (default FOLDER/key.csv; - for the standard output)")
        .flag("--force", "write over the motion files and the key already there")
        .requiredOption("-o", "FOLDER", "the folder of the files, made when missing (its parent must exist)");
}

int runExercise(CliContext& context, const CommandWords& words)
{
    exercises::ExerciseSettings settings;
    // The count must be a whole number from 1 to kMostExerciseFiles.
    settings.count = wholeNumber(words.required("--count"), 1, exercises::kMostExerciseFiles, "--count");
    settings.kind = kindOption(words.value("--kind"));
    settings.s0 = rangeOption(words, "--s0");
    settings.v0 = rangeOption(words, "--v0");
    settings.a = rangeOption(words, "--a");
    settings.jerk = rangeOption(words, "--jerk");
    if (const auto positions = words.value("--positions")) {
        // Positions use the same 4..99 limits as a time law, and are checked only when given.
        // Otherwise the settings' default stands.
        settings.positions = wholeNumber(*positions, kMinLawRows, kMaxLawRows, "--positions");
    }
    // These stay as typed text, with the settings' own defaults when absent.
    settings.noise = words.value("--noise").value_or(settings.noise);
    settings.positionError = words.value("--position-error").value_or(settings.positionError);
    settings.timeError = words.value("--time-error").value_or(settings.timeError);
    settings.si = siUnits(words);
    const std::optional<std::string> seed = words.value("--seed");
    // A fresh seed is used only when none is typed. writtenSummary or the JSON seed field then
    // shows it.
    settings.seed = seed ? seedOption(*seed) : exercises::freshSeed();
    settings.accept = acceptAnswer(words);

    exercises::ExerciseTarget target;
    target.folder = words.required("-o");
    // The files need a real folder, so "-" is refused even though other outputs accept it.
    if (target.folder == "-") {
        throw UsageError("-o names the folder of the files; the standard output cannot hold them (--key - prints "
                         "the key there)");
    }
    const std::string key = words.value("--key").value_or("");
    const bool keyToStandardOutput = key == "-";
    // --key - together with --json is refused, since the key and the JSON result would both go to
    // the standard output.
    if (keyToStandardOutput && context.json) {
        throw UsageError("--key - and --json would both print on the standard output");
    }
    // An empty keyPath, when --key is absent or "-", leaves the path to the writer. The path
    // actually used comes back in written.keyPath.
    target.keyPath = keyToStandardOutput ? "" : key;
    target.writeKey = !keyToStandardOutput;
    target.force = words.flag("--force");

    const int language = context.lab.language;
    const exercises::WrittenExercise written = exercises::writeExercise(settings, target, language);
    if (written.problem) {
        // The writer's problem becomes a usage error. " (--force)" is added when the refusal is
        // about writing over existing files.
        throw UsageError(written.problem->message + (written.problem->wouldWriteOver ? " (--force)" : ""));
    }
    if (keyToStandardOutput) {
        // Only the key's bytes reach the standard output; no summary follows.
        writeOutput(context, "-", written.exercise.key);
        return ExitDone;
    }
    if (context.json) {
        JsonWriter json(context.out);
        writeExerciseJson(json, written, target.folder, written.keyPath);
        context.out << "\n";
        return ExitDone;
    }
    context.out << exercises::writtenSummary(written, target.folder, language) << "\n";
    return ExitDone;
}

} // namespace quivela::cli
