/*
 * Defines the simulate command, which checks a velocity, an acceleration and a start position
 * against the simulation's limits and then runs the rail simulation to its end into the lab's
 * motion record. The acceleration's range depends on the velocity, so --v is read first. If the
 * run records nothing, a refusal is printed. Otherwise the motion is saved when -o is given and
 * then printed.
 */
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "simulation/rail_simulation.h"
#include "texts/simulation_texts.h"

namespace quivela::cli {

namespace {

// Sizes a screen and a window can sensibly have.
constexpr int kMaxPixels = 16384;

// An optional pixel size. When the option is absent the fallback is used. Otherwise its text goes
// through wholeNumber, bounded by low and kMaxPixels, and the option's name is used in any error.
int pixels(const CommandWords& words, const char* name, int low, int fallback)
{
    const auto text = words.value(name);
    return text ? wholeNumber(*text, low, kMaxPixels, name) : fallback;
}

} // namespace

CommandSyntax simulateSyntax()
{
    CommandSyntax syntax{"simulate", "a run of the rail simulation to its end, without animation",
                         {}, {}, {}};
    syntax.requiredOption("--v", "N", "the initial velocity in cm/s, 0 to 60")
        .requiredOption("--a", "N", "the acceleration in cm/s², within the window's range for that velocity")
        .requiredOption("--s0", "N", "the initial position in cm, 0 to 90")
        .option("--screen-width", "PX", "the screen's width (default 1024)")
        .option("--client-width", "PX", "the window's inner width (default 500)")
        .option("--client-height", "PX", "the window's inner height (default 320)");
    return motionOutputOption(syntax);
}

int runSimulate(CliContext& context, const CommandWords& words)
{
    using simulation::kPositionLimits;
    using simulation::kVelocityLimits;
    const int v = wholeNumber(words.required("--v"), kVelocityLimits.minimum, kVelocityLimits.maximum, "--v");
    // The allowed range for --a is derived from v, which is why --v has to be parsed before --a.
    const simulation::Limits limits = simulation::accelerationLimits(v);
    const std::string& aText = words.required("--a");
    // A cart at rest only accelerates forwards.
    const int a = wholeNumber(aText, limits.minimum, limits.maximum, v > 0 ? "--a" : "with --v 0, --a");
    const int s0 = wholeNumber(words.required("--s0"), kPositionLimits.minimum, kPositionLimits.maximum, "--s0");
    const int screenWidth = pixels(words, "--screen-width", 320, 1024);
    const int clientWidth = pixels(words, "--client-width", 80, 500);
    // The height places the drawing only; it is checked all the same.
    pixels(words, "--client-height", 80, 320);

    MotionRecord& record = context.lab.motion;
    // The rail is built over the lab's record. The chosen values are applied, then activated, and
    // only then does runToEnd step the rail to completion.
    simulation::RailSimulation rail(screenWidth, clientWidth, record);
    rail.choose(v, a, s0);
    rail.activate(record);
    const simulation::StepEvent end = simulation::runToEnd(rail, clientWidth, record);
    // With nothing recorded, the refusal is printed and the -o file is not written.
    if (!end.recorded) {
        const int language = context.lab.language;
        return printRefusal(context, Refusal{text(texts::kSimNothingRecorded, language),
                                             text(texts::kSimTooFewPositions, language), false});
    }
    // The motion is saved only after a successful run, and before it is printed.
    if (const auto out = words.value("-o")) {
        saveMotionTo(context, *out);
    }
    return printMotion(context);
}

} // namespace quivela::cli
