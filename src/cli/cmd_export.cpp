#include <string>

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "cli/json_writer.h"
#include "cli/motion_file_input.h"
#include "exchange/motion_export.h"
#include "texts/command_line_texts.h"

namespace quivela::cli {

// The syntax takes a motion or entry argument, -o, a csv/tsv choice, a decimal-comma flag and
// units, with details on the table's layout.
CommandSyntax exportSyntax()
{
    CommandSyntax syntax{"export", "the tables and the fits of a motion as CSV or TSV for a spreadsheet", {}, {}, {}};
    motionOrEntryArgument(syntax);
    syntax.option("-o", "OUT", "the file to write, .csv or .tsv (default: the standard output)")
        .choice("--format", {"csv", "tsv"}, "comma- or tab-separated, for -o - or no -o (default csv)")
        .flag("--decimal-comma", "decimal commas (and ; between CSV fields) for spreadsheets in Italian or French");
    unitsOption(syntax);
    syntax.details =
        "\n"
        "One table with a header row naming each column and its unit (time, position,\n"
        "their errors, the velocities and the accelerations with their times and errors),\n"
        "then the four fits (c0, c1, c2, score, their uncertainties and R²) and how the\n"
        "errors were given. quivela import reads it back to the same motion.\n";
    return syntax;
}

int runExport(CliContext& context, const CommandWords& words)
{
    // Without -o the table is the result, on the standard output.
    const std::string output = words.value("-o").value_or("-");
    exchange::ExportOptions options;
    // outputFormat chooses between csv and tsv from the words and the output name. Anything but
    // "tsv" becomes csv.
    options.format = outputFormat(words, output, {"csv", "tsv"}) == "tsv" ? exchange::ExportFormat::tsv
                                                                           : exchange::ExportFormat::csv;
    options.decimalComma = words.flag("--decimal-comma");
    options.language = context.lab.language;
    // A refusal while loading is printed and its status returned before anything is exported.
    if (const auto refusal = loadMotionOrEntry(context, words.arguments.front(), words)) {
        return printRefusal(context, *refusal);
    }
    const exchange::ExportedTables exported = exchange::exportTables(context.lab.motion, options);
    // The export itself may refuse the motion. That refusal is printed the same way as a loading
    // refusal.
    if (exported.refusal) {
        return printRefusal(context, *exported.refusal);
    }
    // Without -o the output is "-", so the table goes to the standard output.
    writeOutput(context, output, exported.bytes);
    // With no -o the table was the whole result, so no report is added to it.
    if (!words.value("-o")) {
        return ExitDone;
    }
    const std::string format = options.format == exchange::ExportFormat::tsv ? "tsv" : "csv";
    // The row count in the report comes from the motion's source rows.
    const int rows = context.lab.motion.sourceRowCount();
    if (context.json) {
        JsonWriter json(context.out);
        // The second endObject closes the object that beginResult opens.
        json.beginResult().key("export").beginObject();
        json.key("output").value(output);
        json.key("format").value(format);
        json.key("decimalComma").value(options.decimalComma);
        json.key("rowCount").value(rows);
        json.endObject().endObject();
        context.out << "\n";
    } else {
        context.out << fillText(pick(texts::kExportWritten, context.lab.language),
                                {shownName(context, output), std::to_string(rows), format})
                    << "\n";
    }
    return ExitDone;
}

} // namespace quivela::cli
