#pragma once
// The rail simulation as a state machine: the choice of the three values on
// their spinners, the preparation of the rail, one animation step at a time,
// and the motion recorded when the cart has left the window. Each stage gives
// the drawing it needs as a Scene on shared image 4; the window replays them
// and the headless command only steps.
#include <string>

#include "motion/motion_record.h"
#include "scene/scene.h"
#include "shared_images.h"

namespace quivela::simulation {

// The shared image the rail is drawn on.
inline constexpr int kRailImage = ImageRail;
// White bold 8-point text on the image.
inline constexpr Font kRailFont{8, true, false};
inline constexpr int kPixelsPerCentimetre = 4;
// One simulated second is this many internal time units.
inline constexpr int kTimeUnitsPerSecond = 4;
// The motion table's rows: a run stops marking seconds once they are full.
inline constexpr int kMaxRecordedPositions = kMotionRows;
inline constexpr int kMinRecordedPositions = 4;

// An up-down spinner: its range and position.
struct Spinner {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool operator==(const Spinner&) const = default;
};

// The values the spinners reach: the initial velocity (cm/s) and position (cm),
// and the acceleration (cm/s²) a chosen velocity allows, backwards only for a
// cart that starts moving.
struct Limits {
    int minimum = 0;
    int maximum = 0;
    bool contains(int value) const { return value >= minimum && value <= maximum; }
};
inline constexpr Limits kVelocityLimits{0, 60};
inline constexpr Limits kPositionLimits{0, 90};
Limits accelerationLimits(int velocity);

// Which buttons the user may press.
struct Controls {
    bool partenza = true; // start
    bool aggiorna = true; // new run
    bool spinners = true; // padue, pvdue, psdue
    bool operator==(const Controls&) const = default;
};

enum class StepKind { Idle, Moved, Ended };

// What one timer tick did.
struct StepEvent {
    StepKind kind = StepKind::Idle; // Idle: paused, or no run going
    int x = 0;                      // the cart, in pixels
    int previousX = 0;              // where it was one step earlier (erased)
    bool mark = false;              // a second mark was left at x
    bool backwards = false;         // ... in red: the cart moved backwards at that second
    int second = -1;                // the last second marked, -1 before the first
    // Ended: the positions marked, and whether the record took them (four at least).
    int positions = 0;
    bool recorded = false;
};

// What a step draws on the image, and the two rectangles of the image the
// window must show again: the rail band and the seconds counter.
struct StepPicture {
    Scene scene;
    Rectangle band;
    Rectangle counter;
};

class RailSimulation {
public:
    // The window's creation: the time step from the screen width, the rail's
    // zero and drawing unit from the client width, the spinners' start values,
    // and the record's units relabelled to cgs. RangeError for sizes below 1.
    RailSimulation(int screenWidth, int clientWidth, MotionRecord& record);

    float timeStep() const { return dt_; }
    int zeroPixel() const { return x0_; }
    int unit() const { return u_; }
    // Steps between two second marks.
    int stepsPerSecond() const { return stepsPerSecond_; }

    // The spinners and their read-only boxes (velocity vdue/pvdue, acceleration
    // adue/padue, initial position sdue/psdue).
    const Spinner& velocitySpinner() const { return velocity_; }
    const Spinner& accelerationSpinner() const { return acceleration_; }
    const Spinner& positionSpinner() const { return position_; }
    const std::string& velocityBox() const { return velocityBox_; }
    const std::string& accelerationBox() const { return accelerationBox_; }
    const std::string& positionBox() const { return positionBox_; }
    // The bottom panels dsdue, dvdue, dadue, as of the last preparation.
    const std::string& positionPanel() const { return positionPanel_; }
    const std::string& velocityPanel() const { return velocityPanel_; }
    const std::string& accelerationPanel() const { return accelerationPanel_; }

    // A click on an arrow of a spinner (handlers pvdueClick, padueClick,
    // psdueClick): `step` is +1 (up) or -1 (down).
    void stepVelocity(int step);
    void stepAcceleration(int step);
    void stepStartPosition(int step);
    // Sets the three spinners as a user would; RangeError for a value the
    // spinners do not reach (see the limits above).
    void choose(int velocity, int acceleration, int position);

    // Every activation of the window: the chosen values become the run's, and
    // the record's conclusions no longer apply to what the window shows.
    void activate(MotionRecord& record);
    // The ruler band, its ticks and labels, and the rail, for a W x H client.
    Scene railScene(int width, int height, const TextMeasure& measure) const;
    // "nuovo" (handler aggiornaClick): a cleared image and a fresh rail
    // (activate is part of it).
    Scene resetRun(int width, int height, const TextMeasure& measure, MotionRecord& record);

    // "via" (handler partenzaClick) and the pause button (pausClick).
    void startRun();
    void togglePause() { paused_ = !paused_; }
    bool paused() const { return paused_; }
    bool running() const { return running_; }
    const Controls& controls() const { return controls_; }

    // One timer tick for a client `width` pixels wide. When the run ends the
    // motion is written to the record (see recordRun).
    StepEvent advance(int width, MotionRecord& record);
    // What a Moved step draws, for a W x H client.
    StepPicture stepPicture(const StepEvent& event, int width, int height, const TextMeasure& measure) const;

    // The run's values (set by activate) and counters.
    int runVelocity() const { return v0_; }
    int runAcceleration() const { return a_; }
    int runStartPixels() const { return s0Pixels_; }
    float time() const { return t_; }
    int tick() const { return tick_; }
    int lastMark() const { return m_; }

private:
    // The chosen values become the run's, and the panels show them.
    void takeChoice();
    // The cart's pixel at internal time t.
    int cartPixel(long double t) const;
    // Writes the marked seconds into the record; nothing below four positions.
    bool recordRun(MotionRecord& record) const;

    float dt_ = 0.0F;
    int stepsPerSecond_ = 1;
    int x0_ = 0;
    int u_ = 0;

    Spinner velocity_{0, 60, 10};
    Spinner acceleration_{0, 6, 5};
    Spinner position_{0, 90, 0};
    std::string velocityBox_ = " 10";
    std::string accelerationBox_ = " 5";
    std::string positionBox_ = "0";
    std::string positionPanel_;
    std::string velocityPanel_;
    std::string accelerationPanel_;

    // Chosen values (the positions in pixels).
    int chosenV_ = 0;
    int chosenA_ = 0;
    int chosenS_ = 0;
    // The run's values and the acceleration box's text they came with.
    int v0_ = 0;
    int a_ = 0;
    int s0Pixels_ = 0;
    std::string runAccelerationText_;

    bool paused_ = false;
    bool running_ = false;
    Controls controls_;
    float t_ = 0.0F;
    int tick_ = 0;
    int m_ = -1;
    int x_ = 0;
    int previousX_ = 0;
};

// The seconds counter's text: the digits of the last mark, at most two.
std::string counterText(int second);

// The whole run without animation, from "via" to its end (an Idle event when
// the run is paused). The record takes the motion as at the end of a run.
StepEvent runToEnd(RailSimulation& simulation, int width, MotionRecord& record);

} // namespace quivela::simulation
