// What the user waits for at every repaint of a graph window: the Scene, its
// replay onto the working image and the print copy, and the copy into the window.
#include <QImage>
#include <QPainter>

#include "graphs/graph_scene.h"
#include "render/scene_painter.h"
#include "support/bench_support.h"

namespace {

using namespace quivela;

// The measured motion, classified as uniformly accelerated (so the law curve is drawn).
Lab benchLab()
{
    Lab lab = bench::measuredAcceleratedLab();
    MotionRecord& m = lab.motion;
    m.conclusionsReady = true;
    m.motionKind = 2;
    m.lawS0 = 3.0F;
    m.lawV0 = 2.0F;
    m.lawA = 1.6F;
    return lab;
}

void BM_GraphRepaint(benchmark::State& state)
{
    const auto kind = static_cast<GraphKind>(state.range(0));
    const auto width = static_cast<int>(state.range(1));
    const auto height = static_cast<int>(state.range(2));
    Lab lab = benchLab();
    const render::QtTextMeasure measure;
    graphs::GraphView view;
    view.width = width;
    view.height = height;
    view.parabola = kind == GraphPosition;
    view.line = kind != GraphPosition;
    view.manual = true;
    view.shift = 20;
    view.rotation = 30;
    QImage working;
    QImage print;
    QImage window = render::makeImage(width, height);
    for (auto _ : state) {
        const graphs::GraphPicture picture = graphs::buildGraph(lab, kind, view, measure);
        render::replayOnto(picture.scene, working, Target::Working);
        render::replayOnto(picture.scene, print, Target::Print);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), working);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_GraphRepaint)
    ->ArgNames({"kind", "width", "height"})
    ->Args({GraphPosition, 542, 354})
    ->Args({GraphVelocity, 539, 369})
    ->Args({GraphAcceleration, 532, 353})
    ->Args({GraphPosition, 1920, 1080})
    ->Args({GraphVelocity, 1920, 1080})
    ->Args({GraphAcceleration, 1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return quivela::bench::runBenchmarks(argc, argv); }
