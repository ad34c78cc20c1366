// What the user waits for at every repaint of the print preview: the page as a
// Scene, its replay onto image 8 with the three graphs' print copies, and the
// reduced copy into the window. And for a handout: the page as a vector PDF.
#include <array>

#include <QImage>
#include <QPainter>

#include "conclusions/conclusions.h"
#include "graphs/graph_scene.h"
#include "printing/paper_sheet.h"
#include "printing/print_page.h"
#include "render/scene_output.h"
#include "render/scene_painter.h"
#include "support/bench_support.h"

namespace {

using namespace quivela;

// The graphs' sizes as their windows open.
constexpr std::array<std::array<int, 2>, 3> kGraphSizes{{{542, 354}, {539, 369}, {532, 353}}};

// The measured motion, classified with every question answered OK.
Lab benchLab()
{
    Lab lab = bench::measuredAcceleratedLab();
    conclusions::evaluateConclusions(lab.motion, Italian, [](const conclusions::LineQuestion&) { return true; });
    return lab;
}

void BM_PrintPreviewRepaint(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    Lab lab = benchLab();
    const render::QtTextMeasure measure;
    // The graphs' print copies, as their windows left them at their opening sizes.
    std::array<QImage, 3> copies;
    printing::PageView view{width, height, {}};
    for (std::size_t kind = 0; kind < 3; ++kind) {
        graphs::GraphView graph;
        graph.width = kGraphSizes[kind][0];
        graph.height = kGraphSizes[kind][1];
        render::replayOnto(graphs::buildGraph(lab, static_cast<GraphKind>(kind), graph, measure).scene, copies[kind],
                           Target::Print);
        view.graphSizes[kind] = {graph.width, graph.height};
    }
    const render::ImageSource images = [&copies](int image) -> const QImage* {
        const int kind = image - graphs::printImage(GraphPosition);
        return kind >= 0 && kind < 3 ? &copies[static_cast<std::size_t>(kind)] : nullptr;
    };
    const Rectangle r = printing::previewRect(width, height);
    const QRect preview(QPoint(r.topLeft.x, r.topLeft.y), QPoint(r.bottomRight.x - 1, r.bottomRight.y - 1));
    QImage page;
    QImage window = render::makeImage(width, height);
    for (auto _ : state) {
        const printing::PrintPage composed = printing::buildPrintPage(lab.motion, view, measure);
        render::replayOnto(composed.scene, page, Target::Working, images);
        QPainter painter(&window);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(preview, page);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_PrintPreviewRepaint)
    ->ArgNames({"width", "height"})
    ->Args({523, 367})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// `report -o page.pdf` of the 99-row motion: the graphs and the page composed,
// then painted as vectors onto an A4 sheet.
void BM_VectorPagePdf(benchmark::State& state)
{
    Lab lab = benchLab();
    const render::QtTextMeasure measure;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::array<graphs::GraphPicture, 3> pictures;
        render::PageGraphs scenes{};
        printing::PageView view;
        for (std::size_t kind = 0; kind < 3; ++kind) {
            graphs::GraphView graph;
            graph.width = kGraphSizes[kind][0];
            graph.height = kGraphSizes[kind][1];
            pictures[kind] = graphs::buildGraph(lab, static_cast<GraphKind>(kind), graph, measure);
            scenes[kind] = &pictures[kind].scene;
            view.graphSizes[kind] = {graph.width, graph.height};
        }
        const printing::PrintPage page = printing::buildPrintPage(lab.motion, view, measure);
        const printing::Sheet sheet =
            printing::buildSheet(printing::Paper::a4, page.scene.width, page.scene.height, "3A", measure);
        const QByteArray pdf = render::pagePdf(sheet, page.scene, render::pageGraphScenes(scenes));
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pdfBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_VectorPagePdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return quivela::bench::runBenchmarks(argc, argv); }
