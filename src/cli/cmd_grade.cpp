/*
 * Runs the grade command: it grades each named motion file, or every motion file a named folder
 * lists, and builds one CSV table of the results. runGrade reads the optional key first, because
 * options.key then points into that local key for every gradeBytes call. It grades the inputs in
 * argument order and, when a folder was graded with a key, appends rows for key files that were
 * not graded. The table goes to -o when given. Standard output gets either JSON or a copy of the
 * table with LF line ends. Each input that could not be read is reported on standard error and
 * makes the status ExitUsage.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/verdict_output.h"
#include "exercises/grading.h"
#include "files/motion_file.h"

namespace quivela::cli {

namespace {

// "-" never counts as a folder, so standard input is always graded as one motion file. A name that
// stat cannot examine also counts as a file and is passed on to be read.
bool isFolder(const std::string& name)
{
    struct stat info {};
    return name != "-" && ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Writes one object per graded file, in the order of graded, with problem set to null when it is
// empty.
void writeGradeJson(JsonWriter& json, const std::vector<exercises::GradedFile>& graded, bool withKey)
{
    json.beginResult();
    json.key("grade").beginObject();
    json.key("files").beginArray();
    for (const exercises::GradedFile& file : graded) {
        json.beginObject();
        json.key("file").value(file.name);
        json.key("path").value(file.path);
        json.key("read").value(file.read);
        json.key("problem");
        if (file.problem.empty()) {
            json.null();
        } else {
            json.value(file.problem);
        }
        json.key("verdict");
        writeVerdictJson(json, file.verdict);
        if (withKey) {
            // A file without a comparison falls back to a default-constructed KeyComparison, so
            // with a key every file gets a key object with the same fields and readers need not
            // test whether it is there.
            const exercises::KeyComparison comparison = file.comparison.value_or(exercises::KeyComparison{});
            json.key("key").beginObject();
            json.key("kind");
            if (comparison.inKey) {
                json.value(comparison.keyKind);
            } else {
                json.null();
            }
            json.key("match").value(comparison.matches());
            json.key("differs").beginArray();
            for (const std::string& what : comparison.differing) {
                json.value(what);
            }
            json.endArray();
            json.endObject();
        }
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.endObject();
}

} // namespace

CommandSyntax gradeSyntax()
{
    CommandSyntax syntax{
        "grade", "classify many motion files: one row a file (CSV, or JSON), compared with a key", {}, {},
        "Each file is classified as the conclusions window classifies it once loaded; the\n"
        "errors of s0, v0 and a are those a hand confirmation of its values gives.\n"
        "Columns: file, kind, s0, s0_error, v0, v0_error, a, a_error, position_outside and\n"
        "velocity_outside (the rows outside each test's band), answer (to the questions,\n"
        "when asked), problem; with --key also key_kind, match and differs (file, kind, or\n"
        "s0, v0, a: a value farther from the key's than the key's error). A file that\n"
        "cannot be read gets its row, and the status is 2.\n"};
    syntax.inputArguments("FOLDER|FILE.qvl", "a folder (its *.qvl files, by name) or a motion file; - reads one "
                                             "from the standard input")
        .option("--key", "KEY.csv", "an exercise's key to compare with (- for the standard input)")
        .choice("--accept", {"yes", "no"},
                "the answer to the questions about points outside the bands (default: the key's, else no)");
    return syntax.option("-o", "OUT.csv", "write the table there rather than on the standard output");
}

int runGrade(CliContext& context, const CommandWords& words)
{
    const int language = context.lab.language;
    // Standard input can be read only once, so "-" among the arguments and "--key -" together may
    // appear at most once. For example, "grade - --key -" counts 2 and is refused before anything
    // is read.
    std::size_t fromStandardInput = 0;
    for (const std::string& name : words.arguments) {
        fromStandardInput += name == "-" ? 1 : 0;
    }
    const std::optional<std::string> keyName = words.value("--key");
    if (fromStandardInput + (keyName == "-" ? 1 : 0) > 1) {
        throw UsageError("only one input can be the standard input");
    }

    // key must live for the whole function because options.key keeps a pointer to key.key. Moving
    // key into the if block would leave that pointer dangling while files are graded.
    exercises::ReadKey key;
    exercises::GradeOptions options;
    // Without --accept, GradeOptions keeps its default answer; "yes" sets true and "no" sets
    // false.
    if (const auto accept = words.value("--accept")) {
        options.accept = accept == "yes";
    }
    if (keyName) {
        const files::FileBytes bytes = readInput(context, *keyName, exercises::kLargestKey);
        key = exercises::readKeyBytes(shownName(context, *keyName), bytes, language);
        // A key that cannot be read or parsed stops the command as a usage error before any file
        // is graded.
        if (!key.problem.empty()) {
            throw UsageError(key.problem);
        }
        options.key = &key.key;
    }

    std::vector<exercises::GradedFile> graded;
    bool folderGiven = false;
    for (const std::string& name : words.arguments) {
        // paths starts as the argument itself; a folder replaces it with the motion files it
        // lists.
        std::vector<std::string> paths{name};
        if (isFolder(name)) {
            folderGiven = true;
            exercises::ListedFiles listed = exercises::motionFilesIn(name, language);
            // A folder that cannot be listed aborts the whole command, unlike a single unreadable
            // file, which only gets a row.
            if (!listed.problem.empty()) {
                throw UsageError(listed.problem);
            }
            paths = std::move(listed.paths);
        }
        for (const std::string& path : paths) {
            // Every file is read with the motion-file size limit and graded with the same options.
            // Rows therefore follow argument order and, inside a folder, the order of the listing.
            graded.push_back(
                exercises::gradeBytes(path, readInput(context, path, files::kLargestMotionFile), options, language));
        }
    }
    // Key entries with no graded file are added only when a folder was given. When files are named
    // one by one, the key's other entries add no rows.
    if (options.key != nullptr && folderGiven) {
        const std::vector<exercises::GradedFile> missing = exercises::keyFilesNotGraded(key.key, graded, language);
        graded.insert(graded.end(), missing.begin(), missing.end());
    }

    // The CSV is built once and serves both -o and the copy shown on the terminal.
    const std::string table = exercises::gradeCsv(graded, options.key != nullptr);
    const std::optional<std::string> output = words.value("-o");
    if (output) {
        writeOutput(context, *output, table);
    }
    // With JSON on, standard output carries only the JSON, and the CSV reaches a file only through
    // -o.
    if (context.json) {
        JsonWriter json(context.out);
        writeGradeJson(json, graded, options.key != nullptr);
        context.out << "\n";
    } else if (!output) {
        // Lines end as a terminal's do; a file gets the CR LF of CSV.
        std::string lines = table;
        // Erases the CR of each CR LF; the next search starts at the LF now at the same position.
        // For example, "a\r\nb\r\n" becomes "a\nb\n".
        for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) {
            lines.erase(at, 1);
        }
        context.out << lines;
    }
    int status = ExitDone;
    for (const exercises::GradedFile& file : graded) {
        // Rows with an empty path are left out of this check, so only inputs that were named or
        // listed can turn the status into ExitUsage.
        if (!file.read && !file.path.empty()) {
            context.err << "quivela grade: " << file.problem << "\n";
            status = ExitUsage;
        }
    }
    return status;
}

} // namespace quivela::cli
