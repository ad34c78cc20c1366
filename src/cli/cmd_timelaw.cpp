#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "motion/time_law.h"

namespace quivela::cli {

int runTimeLaw(CliContext& context, const Arguments& args)
{
    const CommandOptions options = parseOptions(args, {"--s0", "--v0", "--a", "--positions", "--units", "-o"});
    if (!options.plain.empty()) {
        throw UsageError("unexpected argument '" + options.plain.front() + "'");
    }
    MotionRecord& record = context.lab.motion;
    EntryPages pages = openEntryPages(record);
    pages.lawTexts = {options.required("--s0"), options.required("--v0"), options.required("--a")};
    if (const auto positions = options.value("--positions")) {
        pages.lawPositions = wholeNumber(*positions, kMinLawRows, kMaxLawRows, "--positions");
    }
    if (const auto units = options.value("--units")) {
        if (*units != "si" && *units != "cgs") {
            throw UsageError("--units must be si or cgs (not '" + *units + "')");
        }
        pages.si = *units == "si";
        record.setUnits(pages.si);
    }
    if (const auto refusal = formulaClick(pages, record, context.lab.language)) {
        return printRefusal(context, *refusal);
    }
    if (const auto out = options.value("-o")) {
        saveMotionTo(context, *out);
    }
    return printMotion(context);
}

} // namespace quivela::cli
