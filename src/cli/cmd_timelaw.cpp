/*
 * Defines the timelaw command, which fills the time-law entry page from the command line and
 * confirms it through confirmTimeLaw, building the lab's motion. The three law texts are passed
 * unparsed, as they were typed. Only --positions is checked here, against kMinLawRows and
 * kMaxLawRows. A refusal stops the command before anything is saved.
 */
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "motion/time_law.h"

namespace quivela::cli {

CommandSyntax timeLawSyntax()
{
    CommandSyntax syntax{"timelaw", "a motion from its time law, as the time-law page makes it",
                         {}, {}, {}};
    syntax.requiredOption("--s0", "X", "the initial position, as typed on the page")
        .requiredOption("--v0", "X", "the initial velocity")
        .requiredOption("--a", "X", "the acceleration")
        .option("--positions", "N", "the number of positions, 4 to 99 (default 20)");
    unitsOption(syntax);
    return motionOutputOption(syntax);
}

int runTimeLaw(CliContext& context, const CommandWords& words)
{
    MotionRecord& record = context.lab.motion;
    // The pages open on the current record. The law texts, and any position count or units given,
    // are then overwritten before confirmation.
    EntryPages pages = openEntryPages(record);
    pages.lawTexts = {words.required("--s0"), words.required("--v0"), words.required("--a")};
    if (const auto positions = words.value("--positions")) {
        pages.lawPositions = wholeNumber(*positions, kMinLawRows, kMaxLawRows, "--positions");
    }
    // Units are set on both the pages and the record, and only when --units is given, so that
    // confirmation sees them.
    if (words.value("--units")) {
        pages.si = siUnits(words);
        record.setUnits(pages.si);
    }
    // A refusal is printed and ends the command, so -o is never written for a refused motion.
    if (const auto refusal = confirmTimeLaw(pages, record, context.lab.language)) {
        return printRefusal(context, *refusal);
    }
    if (const auto out = words.value("-o")) {
        saveMotionTo(context, *out);
    }
    return printMotion(context);
}

} // namespace quivela::cli
