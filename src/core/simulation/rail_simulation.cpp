/*
 * Drives the rail simulation from the spinners' choice to a recorded motion. The constructor
 * derives the time step and the drawing units from the widths. Spinner clicks or choose keep
 * velocity, acceleration and start position within ranges that depend on each other, and activate
 * (also inside resetRun) copies the choice into the run's values. startRun arms a run only while
 * the start control is enabled, which resetRun grants and startRun withdraws. advance then moves
 * the cart tick by tick and, when the run ends, writes the marked seconds to the record through
 * recordRun.
 */
#include "simulation/rail_simulation.h"

#include <algorithm>
#include <cmath>

#include "errors.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "texts/simulation_texts.h"

namespace quivela::simulation {

namespace {

using C = MotionColumn;

// A bottom panel: its prefix and the value in plain digits, at most 4.
std::string panelText(std::string_view prefix, int value)
{
    std::string text(prefix);
    text.append(cutText(std::to_string(value), 4));
    return text;
}

Style pen(Color colour)
{
    Style style;
    style.pen = colour;
    style.font = kRailFont;
    return style;
}

Style filled(Color colour)
{
    Style style = pen(colour);
    style.brush = colour;
    style.brushSolid = true;
    return style;
}

// Real to pixel: nearest, halves to the even neighbour.
long long nearestEven(long double value) { return std::llrint(value); }

} // namespace

// Velocity 0 gives 0..8 and any positive velocity gives -6..6; the velocity spinner never goes
// below 0.
Limits accelerationLimits(int velocity) { return velocity > 0 ? Limits{-6, 6} : Limits{0, 8}; }

// The -1 held before the first mark gives an empty text, and stepPicture then draws no counter.
std::string counterText(int second) { return second < 0 ? std::string() : cutText(std::to_string(second), 2); }

RailSimulation::RailSimulation(int screenWidth, int clientWidth, MotionRecord& record)
{
    if (screenWidth < 1 || clientWidth < 1) {
        throw RangeError("simulation: screen width " + std::to_string(screenWidth) + ", client width " +
                         std::to_string(clientWidth));
    }
    // E.g. a 1600-pixel screen gives dt = 0.05 and 80 steps per second, so 80 ticks cover the 4
    // internal units of one second; a 800-pixel client gives zero at 16 and unit 10.
    dt_ = static_cast<float>(80.0 / screenWidth);
    // A screen narrower than 30 pixels would round this to 0: one mark per step at least.
    stepsPerSecond_ = static_cast<int>(std::max(1LL, nearestEven(4.0L / static_cast<long double>(dt_))));
    x0_ = clientWidth / 50;
    u_ = clientWidth / 80;
    record.setUnits(false);
    // takeChoice reads chosenA_ without setting it, so it starts from the acceleration spinner's
    // position.
    chosenA_ = acceleration_.position;
    takeChoice();
}

void RailSimulation::stepVelocity(int step)
{
    velocity_.position = std::clamp(velocity_.position + step, velocity_.minimum, velocity_.maximum);
    velocityBox_ = std::to_string(velocity_.position);
    chosenV_ = velocity_.position;
    // Leaving velocity 0 clamps a stored 8 down to 6; returning to 0 lifts a negative acceleration
    // to 0 and rewrites its box.
    if (chosenV_ > 0) {
        acceleration_.minimum = -6;
        acceleration_.maximum = 6;
        if (chosenA_ > 6) {
            chosenA_ = 6;
            accelerationBox_ = std::to_string(chosenA_);
        }
        acceleration_.position = chosenA_;
    } else {
        acceleration_.minimum = 0;
        if (chosenA_ < 0) {
            acceleration_.position = 0;
            chosenA_ = 0;
            accelerationBox_ = std::to_string(chosenA_);
        }
        acceleration_.maximum = 8;
    }
}

void RailSimulation::stepAcceleration(int step)
{
    // The click moves within the range it finds; the minimum follows afterwards.
    acceleration_.position = std::clamp(acceleration_.position + step, acceleration_.minimum, acceleration_.maximum);
    // Only a zero velocity raises the minimum, and the position is lifted to it; the maximum stays
    // as stepVelocity left it.
    acceleration_.minimum = chosenV_ != 0 ? -6 : 0;
    acceleration_.position = std::max(acceleration_.position, acceleration_.minimum);
    chosenA_ = acceleration_.position;
    accelerationBox_ = intText(chosenA_, 2);
}

void RailSimulation::stepStartPosition(int step)
{
    position_.position = std::clamp(position_.position + step, position_.minimum, position_.maximum);
    positionBox_ = std::to_string(position_.position);
}

void RailSimulation::choose(int velocity, int acceleration, int position)
{
    // All three values are checked first, so a RangeError leaves every spinner unchanged.
    if (!kVelocityLimits.contains(velocity) || !kPositionLimits.contains(position) ||
        !accelerationLimits(velocity).contains(acceleration)) {
        throw RangeError("simulation: v = " + std::to_string(velocity) + ", a = " + std::to_string(acceleration) +
                         ", s0 = " + std::to_string(position) + " outside the spinners' ranges");
    }
    // The difference lands exactly on the validated velocity and reshapes the acceleration range
    // through stepVelocity.
    stepVelocity(velocity - velocity_.position);
    const Limits limits = accelerationLimits(velocity);
    acceleration_.minimum = limits.minimum;
    acceleration_.maximum = limits.maximum;
    // The requested acceleration is placed directly, and stepAcceleration(0) copies it into
    // chosenA_ and the box. For example, choose(0, 8, 30) leaves 0, 8 and 30 on the spinners. The
    // run's values change only at the next activate.
    acceleration_.position = acceleration;
    stepAcceleration(0);
    stepStartPosition(position - position_.position);
}

void RailSimulation::activate(MotionRecord& record)
{
    record.conclusionsReady = false;
    takeChoice();
}

void RailSimulation::takeChoice()
{
    chosenV_ = velocity_.position;
    // Positions are kept in pixels, 4 per centimetre: 30 cm becomes 120.
    chosenS_ = kPixelsPerCentimetre * position_.position;
    velocityPanel_ = panelText(texts::kSimVelocityPrefix, chosenV_);
    accelerationPanel_ = panelText(texts::kSimAccelerationPrefix, chosenA_);
    positionPanel_ = panelText(texts::kSimPositionPrefix, position_.position);
    v0_ = chosenV_;
    a_ = chosenA_;
    s0Pixels_ = chosenS_;
    // The box text travels with the run and becomes every row's acceleration text in recordRun.
    runAccelerationText_ = accelerationBox_;
}

Scene RailSimulation::railScene(int width, int height, const TextMeasure& measure) const
{
    Scene scene;
    scene.width = width;
    scene.height = height;
    const int h = measure.height("I", kRailFont);
    const int middle = height / 2;
    const int u = u_;

    Style band = filled(colors::gray);
    band.pen = colors::white;
    scene.add(Rectangle{{0, middle + u}, {width, middle - u - h - 2}}, band);

    const Style white = pen(colors::white);
    // Ticks every 10 pixels start two left of the zero; every fourth one is long, from u above the
    // middle to u below, and the others run from the middle down u pixels.
    for (int i = -2; i <= width / 10; ++i) {
        const int x = x0_ + 10 * i;
        if (i % 4 == 0) {
            // A label every 80 pixels, over every other long tick: the position in cm.
            const std::string label = cutText(intText(5LL * i, 3), 4);
            // Label 5i at x0 + 20i is its true place at 4 pixels per centimetre: i = 4 puts 20 at
            // x0 + 80.
            scene.add(Text{{x0_ + 20 * i - measure.width(label, kRailFont) / 2, middle - u - h}, label}, white);
            scene.add(Line{{x, middle - u}, {x, middle + u}}, white);
        } else {
            scene.add(Line{{x, middle}, {x, middle + u}}, white);
        }
    }
    scene.add(Line{{0, middle + 5 * u + 1}, {width, middle + 5 * u + 1}}, pen(colors::gray));
    return scene;
}

Scene RailSimulation::resetRun(int width, int height, const TextMeasure& measure, MotionRecord& record)
{
    activate(record);
    Scene scene = railScene(width, height, measure);
    // Inserted at the front so the clear is replayed before the rail, not over it.
    scene.primitives.insert(scene.primitives.begin(), Primitive{Clear{colors::black}, Style{}});
    // Only start is enabled; new run and the spinners come back when advance ends the run.
    controls_ = Controls{true, false, false};
    return scene;
}

void RailSimulation::startRun()
{
    // A start while the control is disabled does nothing, and the control stays off until
    // resetRun; m_ restarts at -1 so the first tick marks second 0.
    if (!controls_.partenza) {
        return;
    }
    controls_.partenza = false;
    m_ = -1;
    tick_ = 0;
    t_ = 0.0F;
    previousX_ = 0;
    running_ = true;
}

int RailSimulation::cartPixel(long double t) const
{
    // At 4 internal units per second and 4 pixels per centimetre, s = v0 τ + a τ²/2 cm with τ =
    // t/4 becomes v0 t + a t²/8 pixels. For example, v0 = 10, a = 5 and t = 4 give 50 pixels, that
    // is 12.5 cm.
    const long double travelled = t * t * a_ / 8.0L + static_cast<long double>(v0_) * t;
    return static_cast<int>(nearestEven(travelled)) + x0_ + s0Pixels_;
}

StepEvent RailSimulation::advance(int width, MotionRecord& record)
{
    StepEvent event;
    event.second = m_;
    if (!running_ || paused_) {
        return event;
    }
    // The end tests use previousX_ from the last tick; leaving the window by 20 pixels counts only
    // after second 3 is marked, that is with four positions.
    const bool leftRight = previousX_ > width + 20 && m_ > 2;
    const bool leftLeft = previousX_ < -20 && m_ > 2;
    // A still cart ends on its first tick before any mark, so positions is 0 and nothing is
    // recorded.
    const bool still = v0_ == 0 && a_ == 0;
    // The motion table is full once the mark of second 99 is left.
    const bool full = m_ >= kMaxRecordedPositions - 1;
    if (leftRight || leftLeft || still || full) {
        running_ = false;
        controls_.aggiorna = true;
        controls_.spinners = true;
        event.kind = StepKind::Ended;
        event.positions = m_ + 1;
        event.recorded = recordRun(record);
        return event;
    }
    x_ = cartPixel(t_);
    // The cart one step earlier, the spot stepPicture erases.
    previousX_ = cartPixel(static_cast<long double>(t_) - static_cast<long double>(dt_));
    event.kind = StepKind::Moved;
    event.x = x_;
    event.previousX = previousX_;
    // Tick 0 marks second 0, then one mark every stepsPerSecond_ ticks; the mark is backwards when
    // the velocity a·m + v0 at that second is negative.
    if (tick_ % stepsPerSecond_ == 0) {
        ++m_;
        event.mark = true;
        event.backwards = a_ * m_ + v0_ < 0;
    }
    event.second = m_;
    ++tick_;
    t_ = t_ + dt_;
    return event;
}

StepPicture RailSimulation::stepPicture(const StepEvent& event, int width, int height,
                                        const TextMeasure& measure) const
{
    StepPicture picture;
    picture.scene.width = width;
    picture.scene.height = height;
    if (event.kind != StepKind::Moved) {
        return picture;
    }
    const int middle = height / 2;
    const int u = u_;
    Scene& scene = picture.scene;
    // The cart, 2u square on the rail, after erasing it one step back.
    scene.add(Rectangle{{event.previousX - u - 2, middle + 5 * u}, {event.previousX + u + 2, middle + 3 * u}},
              filled(colors::black));
    // The cart spans 3u to 5u below the middle; the black erase above is 2 pixels wider on each
    // side.
    scene.add(Rectangle{{event.x - u, middle + 5 * u}, {event.x + u, middle + 3 * u}}, filled(colors::white));
    if (event.mark) {
        // A backwards mark is red and shorter, reaching middle + 3u/2 instead of middle + u.
        if (event.backwards) {
            scene.add(Line{{event.x, middle + 3 * u}, {event.x, middle + (3 * u) / 2}}, pen(colors::red));
        } else {
            scene.add(Line{{event.x, middle + 3 * u}, {event.x, middle + u}}, pen(colors::white));
        }
    }
    picture.band = Rectangle{{0, middle - 5 * u}, {width, middle + 5 * u}};

    const std::string counter = counterText(event.second);
    const int textWidth = counter.empty() ? 0 : measure.width(counter, kRailFont);
    if (!counter.empty()) {
        const Point at{width / 2 - textWidth / 2, middle - 8 * u};
        // Drawn on a black brush, so a shorter number never shows behind it.
        scene.add(Rectangle{at, {at.x + textWidth, at.y + measure.height(counter, kRailFont)}},
                  filled(colors::black));
        scene.add(Text{at, counter}, pen(colors::white));
    }
    // The area to show again is twice the text wide, from 8u above to 7u below the middle; with no
    // counter it has zero width.
    picture.counter = Rectangle{{width / 2 - textWidth, middle - 8 * u}, {width / 2 + textWidth, middle + 7 * u}};
    return picture;
}

bool RailSimulation::recordRun(MotionRecord& record) const
{
    const int n = m_ + 1;
    if (n < kMinRecordedPositions) {
        return false; // the earlier motion stays as it was
    }
    // Conclusions drawn while the cart ran were about the motion before it:
    // receiving the run forgets them.
    receiveMotion(record, MotionSource::simulation, n, [&](MotionRecord& r) {
        // s0Pixels_ is 4 times the chosen centimetres, so this division is exact.
        const int s0 = s0Pixels_ / kPixelsPerCentimetre;
        const std::string accelerationText = cutText(runAccelerationText_, kCellTextCapacity);
        const auto acceleration = static_cast<float>(a_);
        for (int e = 1; e <= n; ++e) {
            const int tau = e - 1;
            // Row e holds second tau = e − 1. With s0 = 30, v0 = 10 and a = 5, tau 2 gives 30 + 20
            // + 10 = 60 cm and velocity 20.
            const double position = static_cast<double>(s0 + v0_ * tau) + static_cast<double>(a_) * tau * tau / 2.0;
            const auto velocity = static_cast<float>(a_ * tau + v0_);
            const auto time = static_cast<float>(tau);
            r.setCell(C::position, e, formatNumber(position), static_cast<float>(position));
            r.setCell(C::time, e, std::to_string(tau), time);
            r.setCell(C::velocity, e, formatNumber(velocity), velocity);
            r.setCell(C::velocityTime, e, fixText(tau, 0, 1), time);
            r.setCell(C::acceleration, e, accelerationText, acceleration);
            r.setCell(C::accelerationTime, e, std::to_string(tau), time);
            for (C error : {C::positionError, C::timeError, C::velocityError, C::velocityTimeError,
                            C::accelerationError, C::accelerationTimeError}) {
                r.setCell(error, e, "", 0.0F);
            }
        }
        return std::optional<Refusal>();
    });
    return true;
}

StepEvent runToEnd(RailSimulation& simulation, int width, MotionRecord& record)
{
    // With start disabled and no run going, or with the run paused, the first advance returns Idle
    // and the loop ends at once.
    simulation.startRun();
    StepEvent event;
    do {
        event = simulation.advance(width, record);
    } while (event.kind == StepKind::Moved);
    return event;
}

} // namespace quivela::simulation
