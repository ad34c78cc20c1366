/*
 * Defines the tables command, which loads a motion file and prints kTablePages pages, each one
 * built by motionTable from the loaded motion. With --json the pages are written as one result
 * object holding a tables array. Each element of that array is an object with a header row and a
 * rows array, and every row is a two-element array. Without --json, each page's rows are escaped
 * for the terminal and printed line by line through tablePrintLines.
 */
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/motion_file_input.h"
#include "cli/printable.h"
#include "motion/tables.h"

namespace quivela::cli {

namespace {

// One row as a JSON pair, quantity first and then time.
void writeRow(JsonWriter& json, const TableRow& row)
{
    json.beginArray().value(row.quantity).value(row.time).endArray();
}

} // namespace

CommandSyntax tablesSyntax()
{
    CommandSyntax syntax{"tables", "the three tables of a motion file as the tables window prints them", {}, {}, {}};
    motionFileArgument(syntax);
    return unitsOption(syntax);
}

// The three pages as the tables window prints them.
int runTables(CliContext& context, const CommandWords& words)
{
    loadMotionArgument(context, words.arguments.front(), words);
    if (context.json) {
        JsonWriter json(context.out);
        json.beginResult().key("tables").beginArray();
        for (int page = 0; page < kTablePages; ++page) {
            const MotionTable table = motionTable(context.lab.motion, static_cast<TablePage>(page));
            json.beginObject().key("header");
            writeRow(json, table.header);
            json.key("rows").beginArray();
            for (const TableRow& row : table.rows) {
                writeRow(json, row);
            }
            json.endArray().endObject();
        }
        json.endArray().endObject();
        // The JSON object is followed by a newline so that the output ends as a complete line.
        context.out << "\n";
        return ExitDone;
    }
    for (int page = 0; page < kTablePages; ++page) {
        MotionTable table = motionTable(context.lab.motion, static_cast<TablePage>(page));
        // A file's cells may hold any byte: shown escaped.
        for (TableRow& row : table.rows) {
            row = {printable(row.quantity), printable(row.time)};
        }
        for (const std::string& line : tablePrintLines(table)) {
            context.out << line << "\n";
        }
    }
    return ExitDone;
}

} // namespace quivela::cli
