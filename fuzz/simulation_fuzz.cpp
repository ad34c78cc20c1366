// libFuzzer target for the rail simulation: every setting its window and the
// `simulate` command take (screen and client sizes, spinner clicks, pauses),
// the drawings of the rail and of each step, and the motion a run records.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "lab.h"
#include "simulation/rail_simulation.h"
#include "support/consumers.h"
#include "support/fuzz_input.h"

using namespace quivela;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // On the heap: clang 14 fails on a Lab declared in a function body.
    const auto lab = std::make_unique<Lab>();
    MotionRecord& motion = lab->motion;
    // The sizes the command accepts: screens from 320, windows from 80, up to 16384.
    const int screenWidth = 320 + (input.byte() << 6 | input.byte() >> 2) % (16384 - 320 + 1);
    const int clientWidth = 80 + (input.byte() << 6 | input.byte() >> 2) % (16384 - 80 + 1);
    const int clientHeight = 80 + input.byte() * 8;
    simulation::RailSimulation rail(screenWidth, clientWidth, motion);
    const FixedTextMeasure measure;
    const int clicks = input.pick(0, 40);
    for (int i = 0; i < clicks; ++i) {
        const std::uint8_t click = input.byte();
        const int step = (click & 1) != 0 ? 1 : -1;
        switch (click / 2 % 3) {
        case 0: rail.stepVelocity(step); break;
        case 1: rail.stepAcceleration(step); break;
        default: rail.stepStartPosition(step); break;
        }
    }
    check(rail.velocitySpinner().position >= rail.velocitySpinner().minimum &&
              rail.velocitySpinner().position <= rail.velocitySpinner().maximum &&
              rail.accelerationSpinner().position >= rail.accelerationSpinner().minimum &&
              rail.accelerationSpinner().position <= rail.accelerationSpinner().maximum,
          "a spinner beyond its range");
    fuzz::checkScene(rail.resetRun(clientWidth, clientHeight, measure, motion));
    rail.startRun();
    // Step by step with pauses for a while, then to the end at once.
    const std::uint8_t pauses = input.byte();
    simulation::StepEvent event;
    for (int tick = 0; tick < 2000 && event.kind != simulation::StepKind::Ended; ++tick) {
        if (tick % 97 == 0 && (pauses >> (tick / 97 % 8) & 1) != 0) {
            rail.togglePause();
        }
        event = rail.advance(clientWidth, motion);
        fuzz::checkScene(rail.stepPicture(event, clientWidth, clientHeight, measure).scene);
    }
    if (rail.paused()) {
        rail.togglePause();
    }
    if (event.kind != simulation::StepKind::Ended) {
        event = simulation::runToEnd(rail, clientWidth, motion);
    }
    check(event.kind == simulation::StepKind::Ended, "a run that never ends");
    check(event.positions <= simulation::kMaxRecordedPositions, "more positions than the table holds");
    if (!event.recorded) {
        check(event.positions < simulation::kMinRecordedPositions, "a run of four positions or more not recorded");
        return 0;
    }
    check(motion.sourceRowCount() == event.positions, "the record holds another number of positions");
    for (int row = 1; row <= motion.sourceRowCount(); ++row) {
        for (int c = 1; c <= kMotionColumns; ++c) {
            check(std::isfinite(motion.value(static_cast<MotionColumn>(c), row)), "a recorded value is not finite");
        }
    }
    fuzz::showEverywhere(*lab, input.byte());
    return 0;
}
