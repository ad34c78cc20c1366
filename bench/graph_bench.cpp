// What the user waits for at every repaint of a graph window: the Scene, its
// replay onto the working image and the print copy, and the copy into the window.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "graphs/graph_scene.h"
#include "motion/derived.h"
#include "motion/numbers.h"
#include "render/scene_painter.h"

namespace {

using namespace quivela;

// 99 measured positions of an accelerated motion with errors on both axes,
// confirmed by hand and classified (so the law curve is drawn).
Lab benchLab()
{
    Lab lab;
    MotionRecord& m = lab.motion;
    m.rowCount = 99;
    for (int i = 1; i <= 99; ++i) {
        const double t = 0.5 * (i - 1);
        const double s = 3.0 + 2.0 * t + 0.8 * t * t + ((i % 3) - 1) * 0.4;
        m.setCell(MotionColumn::position, i, formatNumber(s), static_cast<float>(s));
        m.setCell(MotionColumn::positionError, i, errorText(1.5), 1.5F);
        m.setCell(MotionColumn::time, i, formatNumber(t), static_cast<float>(t));
        m.setCell(MotionColumn::timeError, i, errorText(0.1), 0.1F);
    }
    computeDerivedQuantities(m);
    m.dataConfirmed = true;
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
