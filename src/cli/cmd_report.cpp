#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <algorithm>
#include <array>
#include <stdexcept>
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
#include "printing/print_page.h"
#include "render/scene_painter.h"

namespace quivela::cli {

namespace {

// The page is 2W x 4H: at this side it is already a 4096 x 8192 image.
constexpr int kLargestSide = 2048;
// A printer set to high resolution, as the desktop program's printer is.
constexpr int kPrinterDotsPerInch = 1200;

// The graph windows' client sizes when they open.
constexpr std::array<printing::ImageSize, 3> kGraphWindowSizes{{{542, 354}, {539, 369}, {532, 353}}};

enum class Format { png, pdf };

struct ReportOptions {
    std::string input;
    std::string output;
    Format format = Format::png;
    int width = printing::kPreviewWidth;
    int height = printing::kPreviewHeight;
    bool accept = false;
};

ReportOptions parseReportOptions(const CommandWords& words)
{
    ReportOptions report;
    report.input = words.arguments[0];
    report.output = words.required("-o");
    report.format = outputFormat(words, report.output, {"png", "pdf"}) == "png" ? Format::png : Format::pdf;
    if (const auto size = words.value("--size")) {
        const auto x = size->find('x');
        if (x == std::string::npos) {
            throw UsageError("--size wants WxH, e.g. 523x367 (got '" + *size + "')");
        }
        report.width = wholeNumber(size->substr(0, x), 1, kLargestSide, "--size width");
        report.height = wholeNumber(size->substr(x + 1), 1, kLargestSide, "--size height");
    }
    report.accept = words.value("--accept") == "yes";
    return report;
}

// The graphs' print copies as freshly opened graph windows draw them.
std::array<QImage, 3> drawPrintCopies(Lab& lab, const TextMeasure& measure)
{
    std::array<QImage, 3> copies;
    for (std::size_t kind = 0; kind < copies.size(); ++kind) {
        graphs::GraphView view;
        view.width = kGraphWindowSizes[kind].width;
        view.height = kGraphWindowSizes[kind].height;
        const graphs::GraphPicture picture = graphs::buildGraph(lab, static_cast<GraphKind>(kind), view, measure);
        if (!picture.refused) {
            render::replayOnto(picture.scene, copies[kind], Target::Print);
        }
    }
    return copies;
}

// The page as the print button prints it, as a PDF file's bytes.
std::string pdfBytes(const QImage& page, const Rectangle& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPrinterDotsPerInch);
    writer.setCreator(QStringLiteral("Quivela"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw std::runtime_error("the PDF writer does not start");
    }
    // Text on a page: no lossy compression around its letters.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // As the print: the black page on white paper, every colour as its complement.
    Scene print;
    print.add(Blit{printing::kPageImage, target.topLeft, target.bottomRight, BlitMode::Invert}, Style{});
    render::replay(print, painter, Target::Working, [&page](int image) {
        return image == printing::kPageImage ? &page : nullptr;
    });
    if (!painter.end()) {
        throw std::runtime_error("the PDF writer does not end");
    }
    return bytes.toStdString();
}

} // namespace

CommandSyntax reportSyntax()
{
    CommandSyntax syntax{"report", "tables, graphs and conclusions on one page, as the print preview shows it",
                         {}, {}, {}};
    motionOrEntryArgument(syntax);
    syntax.requiredOption("-o", "OUT.pdf|OUT.png", "the page: a PNG as composed, white on black, or a PDF printed as "
                                                   "the print button prints it (inverted, print size 8, 1200 dpi); "
                                                   "- for the standard output")
        .choice("--format", {"png", "pdf"}, "the format when the name does not tell it (-o -, PNG by default)")
        .option("--size", "WxH", "the preview window's inner size (default 523x367)");
    acceptOption(syntax);
    return unitsOption(syntax);
}

int runReport(CliContext& context, const CommandWords& words)
{
    const ReportOptions options = parseReportOptions(words);
    if (const auto refusal = loadMotionOrEntry(context, options.input, words)) {
        return printRefusal(context, *refusal);
    }
    Lab& lab = context.lab;
    const conclusions::Conclusions result = conclusions::evaluateConclusions(
        lab.motion, lab.language, [&options](const conclusions::LineQuestion&) { return options.accept; });
    if (result.outcome == conclusions::Outcome::refused) {
        throw UsageError("the motion is not confirmed");
    }

    const render::QtTextMeasure measure;
    const std::array<QImage, 3> copies = drawPrintCopies(lab, measure);
    printing::PageView view{options.width, options.height, {}};
    for (std::size_t kind = 0; kind < copies.size(); ++kind) {
        if (!copies[kind].isNull()) {
            view.graphSizes[kind] = {copies[kind].width(), copies[kind].height()};
        }
    }
    const printing::PrintPage page = printing::buildPrintPage(lab.motion, view, measure);
    QImage pageImage;
    render::replayOnto(page.scene, pageImage, Target::Working, [&copies](int image) -> const QImage* {
        const int kind = image - graphs::printImage(GraphPosition);
        return kind >= 0 && kind < 3 ? &copies[static_cast<std::size_t>(kind)] : nullptr;
    });

    const Rectangle target = printing::printTarget(options.width, options.height, lab.printSize);
    if (options.format == Format::png) {
        writeOutput(context, options.output, pngBytes(pageImage, options.output));
    } else {
        writeOutput(context, options.output, pdfBytes(pageImage, target));
    }

    const MotionRecord& m = lab.motion;
    if (context.json) {
        JsonWriter json(context.out);
        json.beginResult().key("report").beginObject();
        json.key("output").value(options.output);
        json.key("format").value(options.format == Format::png ? "png" : "pdf");
        json.key("width").value(options.width);
        json.key("height").value(options.height);
        json.key("pageWidth").value(page.scene.width);
        json.key("pageHeight").value(page.scene.height);
        if (options.format == Format::pdf) {
            json.key("printSize").value(static_cast<int>(lab.printSize));
            json.key("printWidth").value(target.bottomRight.x);
            json.key("printHeight").value(target.bottomRight.y);
            json.key("dotsPerInch").value(kPrinterDotsPerInch);
        }
        json.key("tableRows").beginArray();
        for (int rows : page.tableRows) {
            json.value(rows);
        }
        json.endArray();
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
        context.out << page.scene.width << " x " << page.scene.height << " pixels, white on black\n";
    } else {
        context.out << "printed at size " << static_cast<int>(lab.printSize) << " into " << target.bottomRight.x
                    << " x " << target.bottomRight.y << " printer pixels at " << kPrinterDotsPerInch << " dpi\n";
    }
    context.out << "tables: " << page.tableRows[0] << ", " << page.tableRows[1] << ", " << page.tableRows[2]
                << " rows\n";
    context.out << m.conclusionLines[0] << "\n";
    return ExitDone;
}

} // namespace quivela::cli
