/*
 * Runs the report command: it produces the print-preview page of tables, graphs and conclusions,
 * either as a PNG of the composed page or as a one-sheet PDF. Once the options are parsed and the
 * motion loaded, the conclusions run with the --accept answer, and a refused outcome stops the
 * command. Each graph is drawn at its window's size. Graphs that were not refused are passed by
 * size to the page builder and by pointer to the renderer. The page is then placed on a sheet,
 * which gives both the PDF layout and the reported scale. The result is summed up as JSON or as a
 * few text lines.
 */
#include <array>
#include <cmath>
#include <string>

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "cli/json_writer.h"
#include "cli/motion_file_input.h"
#include "cli/output_file.h"
#include "conclusions/conclusions.h"
#include "graphs/graph_scene.h"
#include "graphs/graph_window_sizes.h"
#include "printing/paper_sheet.h"
#include "printing/print_page.h"
#include "render/scene_output.h"

namespace quivela::cli {

namespace {

// The page is 2W x 4H: at this side it is already a 4096 x 8192 image.
constexpr int kLargestSide = 2048;

enum class Format { png, pdf };

struct ReportOptions {
    std::string input;
    std::string output;
    Format format = Format::png;
    // The default size is the print preview's, which --size may replace within kLargestSide on
    // each side.
    int width = printing::kPreviewWidth;
    int height = printing::kPreviewHeight;
    bool accept = false;
    render::Palette palette = render::Palette::screen; // a PDF is always in print colours
    printing::Paper paper = printing::Paper::a4;
    std::string title;
};

ReportOptions parseReportOptions(const CommandWords& words)
{
    ReportOptions report;
    report.input = words.arguments[0];
    // -o is required, and its name (or --format) chooses PNG or PDF.
    report.output = words.required("-o");
    report.format = outputFormat(words, report.output, {"png", "pdf"}) == "png" ? Format::png : Format::pdf;
    const PixelSize size = sizeOption(words, {report.width, report.height}, kLargestSide);
    report.width = size.width;
    report.height = size.height;
    report.accept = acceptAnswer(words);
    // A PDF always uses print colours; only a PNG follows the chosen palette.
    report.palette = report.format == Format::pdf ? render::Palette::print : chosenPalette(words);
    const auto paper = words.value("--paper");
    const auto title = words.value("--title");
    // When a PNG output has both options, the error names --paper.
    if (report.format == Format::png && (paper || title)) {
        throw UsageError(std::string(paper ? "--paper" : "--title") + " is for a PDF page (-o OUT.pdf)");
    }
    // Any value other than "letter", including no --paper, gives A4.
    report.paper = paper == "letter" ? printing::Paper::letter : printing::Paper::a4;
    report.title = title.value_or("");
    return report;
}

// The graphs as freshly opened graph windows draw them; the page places their
// print copies.
std::array<graphs::GraphPicture, 3> drawGraphs(Lab& lab, const TextMeasure& measure)
{
    std::array<graphs::GraphPicture, 3> pictures;
    // The index is cast to GraphKind and used to look up kGraphWindowSizes, so both must list the
    // three graphs in the same order. Each view keeps GraphView's other defaults and only takes
    // the window's size.
    for (std::size_t kind = 0; kind < pictures.size(); ++kind) {
        graphs::GraphView view;
        view.width = graphs::kGraphWindowSizes[kind].width;
        view.height = graphs::kGraphWindowSizes[kind].height;
        pictures[kind] = graphs::buildGraph(lab, static_cast<GraphKind>(kind), view, measure);
    }
    return pictures;
}

} // namespace

CommandSyntax reportSyntax()
{
    CommandSyntax syntax{"report", "tables, graphs and conclusions on one page, as the print preview shows it",
                         {}, {}, {}};
    motionOrEntryArgument(syntax);
    syntax.requiredOption("-o", "OUT.pdf|OUT.png", "the page: a PNG as composed (2W x 4H pixels), or a PDF of one "
                                                   "sheet with the page scaled to fit, black on white, its texts as "
                                                   "text and its lines as paths; - for the standard output")
        .choice("--format", {"png", "pdf"}, "the format when the name does not tell it (-o -, PNG by default)")
        .option("--size", "WxH", "the preview window's inner size (default 523x367)")
        .choice("--paper", {"a4", "letter"}, "the PDF's sheet (default a4)")
        .option("--title", "TEXT", "a header line above the page in the PDF (a name, a class, a date)");
    printColoursOption(syntax);
    acceptOption(syntax);
    return unitsOption(syntax);
}

int runReport(CliContext& context, const CommandWords& words)
{
    const ReportOptions options = parseReportOptions(words);
    // An input that cannot be loaded or confirmed returns its refusal through printRefusal before
    // anything is drawn.
    if (const auto refusal = loadMotionOrEntry(context, options.input, words)) {
        return printRefusal(context, *refusal);
    }
    Lab& lab = context.lab;
    // Every question is answered with the same --accept answer, and the result's question count is
    // reported below.
    const conclusions::Conclusions result = conclusions::evaluateConclusions(
        lab.motion, lab.language, [&options](const conclusions::LineQuestion&) { return options.accept; });
    if (result.outcome == conclusions::Outcome::refused) {
        throw UsageError("the motion is not confirmed");
    }

    const render::QtTextMeasure measure;
    const std::array<graphs::GraphPicture, 3> pictures = drawGraphs(lab, measure);
    // A refused graph keeps a null scene pointer and an empty size. graphScenes points into
    // pictures, which must stay alive until the output is written.
    printing::PageView view{options.width, options.height, {}};
    render::PageGraphs graphScenes{};
    for (std::size_t kind = 0; kind < pictures.size(); ++kind) {
        if (!pictures[kind].refused) {
            graphScenes[kind] = &pictures[kind].scene;
            view.graphSizes[kind] = {pictures[kind].scene.width, pictures[kind].scene.height};
        }
    }
    // The page is laid out from the motion and the graph sizes gathered above.
    const printing::PrintPage page = printing::buildPrintPage(lab.motion, view, measure);
    // The sheet is built for PNG output too, because its page rectangle gives the scale reported
    // below.
    const printing::Sheet sheet =
        printing::buildSheet(options.paper, page.scene.width, page.scene.height, options.title, measure);
    if (options.format == Format::png) {
        // A PNG replays the page scene on the working target in the chosen palette, with the graph
        // scenes placed into it.
        const render::ReplayOptions replay{Target::Working, options.palette, render::pageGraphScenes(graphScenes), {}};
        writeOutput(context, options.output,
                    fileBytes(render::sceneFile(render::PictureFormat::png, page.scene, replay), options.output));
    } else {
        // A PDF draws the sheet, with the page and graphs scaled into it.
        writeOutput(context, options.output,
                    fileBytes(render::pagePdf(sheet, page.scene, render::pageGraphScenes(graphScenes)), options.output));
    }
    // How large the page comes out on the sheet: the sheet's unit is the page's pixel.
    const double scale = static_cast<double>(sheet.page.bottomRight.x - sheet.page.topLeft.x) / page.scene.width;
    const bool print = options.palette == render::Palette::print;

    const MotionRecord& m = lab.motion;
    if (context.json) {
        JsonWriter json(context.out);
        json.beginResult().key("report").beginObject();
        json.key("output").value(options.output);
        json.key("format").value(options.format == Format::png ? "png" : "pdf");
        json.key("colours").value(print ? "print" : "screen");
        json.key("width").value(options.width);
        json.key("height").value(options.height);
        json.key("pageWidth").value(page.scene.width);
        json.key("pageHeight").value(page.scene.height);
        if (options.format == Format::pdf) {
            json.key("paper").value(printing::paperName(options.paper));
            json.key("title").value(options.title);
            json.key("scale").value(static_cast<float>(std::round(scale * 1000.0) / 1000.0));
        }
        json.key("tableRows").beginArray();
        for (int rows : page.tableRows) {
            json.value(rows);
        }
        json.endArray();
        // The motion kind is written as its enum's integer value.
        json.key("motionKind").value(static_cast<int>(m.motionKind));
        json.key("conclusions").value(m.conclusionLines[0]);
        json.key("questions").value(static_cast<int>(result.questions.size()));
        json.endObject().endObject();
        context.out << "\n";
        return ExitDone;
    }
    context.out << options.output << ": the print page of a " << options.width << " x " << options.height
                << " preview, ";
    if (options.format == Format::png) {
        context.out << page.scene.width << " x " << page.scene.height << " pixels, "
                    << (print ? "black on white" : "white on black") << "\n";
    } else {
        context.out << "on one " << (options.paper == printing::Paper::letter ? "letter" : "A4")
                    << " sheet at " << std::lround(scale * 100.0) << " % of its pixels at 96 dpi, black on white\n";
    }
    // The text output names three tables, tableRows[0] to tableRows[2], while the JSON writes
    // every entry of tableRows.
    context.out << "tables: " << page.tableRows[0] << ", " << page.tableRows[1] << ", " << page.tableRows[2]
                << " rows\n";
    context.out << m.conclusionLines[0] << "\n";
    return ExitDone;
}

} // namespace quivela::cli
