// What the rail simulation costs: one animation step as the window takes it
// (the state, its Scene on image 4, and the two rectangles copied to the
// window), and a whole run without animation as the headless command makes it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "render/scene_painter.h"
#include "support/bench_support.h"
#include "simulation/rail_simulation.h"

namespace {

using namespace quivela;

// Takes the two corners in either order and treats the larger coordinates as exclusive, since
// QRect(QPoint, QPoint) includes its bottom-right point: corners (10,20) and (0,5) give a QRect
// from (0,5) to (9,19), 10 wide and 15 high.
QRect toQRect(const Rectangle& r)
{
    return QRect(QPoint(std::min(r.topLeft.x, r.bottomRight.x), std::min(r.topLeft.y, r.bottomRight.y)),
                 QPoint(std::max(r.topLeft.x, r.bottomRight.x) - 1, std::max(r.topLeft.y, r.bottomRight.y) - 1));
}

// Each timed iteration advances the cart one step, replays that step's Scene onto the persistent
// picture, and copies only the band and counter rectangles into the window. When a step is
// anything but Moved, the run is reset with timing paused; that iteration still counts, with only
// its advance timed.
void BM_AnimationStep(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    MotionRecord record;
    const render::QtTextMeasure measure;
    // The slowest cart: the longest run, so few restarts.
    simulation::RailSimulation rail(1920, width, record);
    rail.choose(1, 0, 0);
    QImage picture = render::makeImage(width, height);
    QImage window = render::makeImage(width, height);
    // The reset Scene must be painted and the run started before advance is called again, so every
    // restart does both in this order.
    auto restart = [&] {
        QPainter painter(&picture);
        render::replay(rail.resetRun(width, height, measure, record), painter, Target::Working);
        rail.startRun();
    };
    // The first run is painted before the loop, so the first timed advance finds a started run.
    restart();
    for (auto _ : state) {
        const simulation::StepEvent event = rail.advance(width, record);
        if (event.kind != simulation::StepKind::Moved) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
            continue;
        }
        const simulation::StepPicture step = rail.stepPicture(event, width, height, measure);
        {
            QPainter painter(&picture);
            render::replay(step.scene, painter, Target::Working);
        }
        QPainter painter(&window);
        // Source mode replaces the window's pixels, alpha included, instead of blending the
        // picture over them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Rectangle& copied : {step.band, step.counter}) {
            const QRect r = toQRect(copied);
            painter.drawImage(r, picture, r);
        }
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_AnimationStep)
    ->ArgNames({"width", "height"})
    ->Args({519, 364})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A fresh record and simulation per iteration, so each iteration times a whole run from choose
// through runToEnd; the two arguments go to choose as its first two values.
void BM_HeadlessRun(benchmark::State& state)
{
    const auto velocity = static_cast<int>(state.range(0));
    const auto acceleration = static_cast<int>(state.range(1));
    for (auto _ : state) {
        MotionRecord record;
        simulation::RailSimulation rail(1024, 500, record);
        rail.choose(velocity, acceleration, 0);
        rail.activate(record);
        const simulation::StepEvent end = simulation::runToEnd(rail, 500, record);
        benchmark::DoNotOptimize(end.positions);
    }
}
// 13 positions; and 100 positions, the longest run (5100 steps).
BENCHMARK(BM_HeadlessRun)
    ->ArgNames({"v", "a"})
    ->Args({10, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// runBenchmarks puts Qt on the offscreen platform unless QT_QPA_PLATFORM is already set, so the
// painting needs no display.
int main(int argc, char** argv) { return quivela::bench::runBenchmarks(argc, argv); }
