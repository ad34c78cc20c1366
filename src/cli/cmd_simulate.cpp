#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "simulation/rail_simulation.h"
#include "texts/simulation_texts.h"

namespace quivela::cli {

namespace {

// Sizes a screen and a window can sensibly have.
constexpr int kMaxPixels = 16384;

int pixels(const CommandOptions& options, const char* name, int low, int fallback)
{
    const auto text = options.value(name);
    return text ? wholeNumber(*text, low, kMaxPixels, name) : fallback;
}

} // namespace

int runSimulate(CliContext& context, const Arguments& args)
{
    const CommandOptions options =
        parseOptions(args, {"--v", "--a", "--s0", "--screen-width", "--client-width", "--client-height", "-o"});
    if (!options.plain.empty()) {
        throw UsageError("unexpected argument '" + options.plain.front() + "'");
    }
    using simulation::kPositionLimits;
    using simulation::kVelocityLimits;
    const int v = wholeNumber(options.required("--v"), kVelocityLimits.minimum, kVelocityLimits.maximum, "--v");
    const simulation::Limits limits = simulation::accelerationLimits(v);
    const std::string& aText = options.required("--a");
    // A cart at rest only accelerates forwards.
    const int a = wholeNumber(aText, limits.minimum, limits.maximum, v > 0 ? "--a" : "with --v 0, --a");
    const int s0 = wholeNumber(options.required("--s0"), kPositionLimits.minimum, kPositionLimits.maximum, "--s0");
    const int screenWidth = pixels(options, "--screen-width", 320, 1024);
    const int clientWidth = pixels(options, "--client-width", 80, 500);
    // The height places the drawing only; it is checked all the same.
    pixels(options, "--client-height", 80, 320);

    MotionRecord& record = context.lab.motion;
    simulation::RailSimulation rail(screenWidth, clientWidth, record);
    rail.choose(v, a, s0);
    rail.activate(record);
    const simulation::StepEvent end = simulation::runToEnd(rail, clientWidth, record);
    if (!end.recorded) {
        const int language = context.lab.language;
        return printRefusal(context, Refusal{text(texts::kSimNothingRecorded, language),
                                             text(texts::kSimTooFewPositions, language), false});
    }
    if (const auto out = options.value("-o")) {
        saveMotionTo(context, *out);
    }
    return printMotion(context);
}

} // namespace quivela::cli
