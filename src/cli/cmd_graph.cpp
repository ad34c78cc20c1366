/*
 * Runs the graph command, which draws the position-, velocity- or acceleration-time graph of a
 * motion into a PNG, SVG or PDF. parseOptions turns the words into GraphOptions and refuses
 * combinations the chosen graph kind does not allow. runGraph then loads the motion, optionally
 * runs the conclusions with one fixed answer, builds the picture and writes it to -o. writeJson
 * reads the axis scales and layout from context.lab.graphs for the kind drawn, and is called only
 * after buildGraph. A refused picture prints a refusal and writes no file.
 */
#include <charconv>
#include <optional>

#include "cli/command_files.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "cli/motion_file_input.h"
#include "cli/json_writer.h"
#include "cli/output_file.h"
#include "conclusions/conclusions.h"
#include "files/motion_file.h"
#include "graphs/graph_scene.h"
#include "render/scene_output.h"
#include "texts/shell_texts.h"

namespace quivela::cli {

namespace {

// Upper bound handed to sizeOption for both the width and the height of the picture.
constexpr int kLargestSide = 8192;

struct GraphOptions {
    GraphKind kind = GraphPosition;
    // The graph argument as written ("s-t", "v-t" or "a-t"), echoed back in both the JSON and the
    // text output.
    std::string kindName;
    std::string input;
    std::string output;
    // Starts with GraphView's defaults; its width and height are also the defaults for --size.
    graphs::GraphView view;
    bool printCopy = false;
    std::optional<bool> accept; // the conclusions run first, with this answer
    render::PictureFormat format = render::PictureFormat::png;
    render::Palette palette = render::Palette::screen;
};

// from_chars must consume the whole text, so "12a", "" and values outside int fail. from_chars
// takes a leading minus but not a plus, so "-5" parses and "+5" does not.
std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Two integers joined by `separator`, e.g. "542x354" or "10,30".
std::optional<std::pair<int, int>> parsePair(const std::string& text, char separator)
{
    // Only the first separator splits, so "1,2,3" gives "2,3" as the second part, which parseInt
    // refuses.
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const auto first = parseInt(std::string_view(text).substr(0, at));
    const auto second = parseInt(std::string_view(text).substr(at + 1));
    if (!first || !second) {
        return std::nullopt;
    }
    return std::make_pair(*first, *second);
}

GraphOptions parseOptions(const CommandWords& words)
{
    GraphOptions options;
    // -o is required, and its name (or --format) chooses among png, svg and pdf.
    options.output = words.required("-o");
    options.format = *render::pictureFormat(outputFormat(words, options.output, {"png", "svg", "pdf"}));
    // A PDF is a page to print: black on white, as the report's.
    options.palette = options.format == render::PictureFormat::pdf ? render::Palette::print : chosenPalette(words);
    const PixelSize size = sizeOption(words, {options.view.width, options.view.height}, kLargestSide);
    options.view.width = size.width;
    options.view.height = size.height;
    // Each --fit sets one flag: "parabola" sets the parabola and any other value sets the line, so
    // giving the option twice can turn both on.
    for (const std::string& fit : words.values("--fit")) {
        (fit == "parabola" ? options.view.parabola : options.view.line) = true;
    }
    std::optional<std::pair<int, int>> manual;
    // --manual is only parsed here. Its range is checked further down, after the graph kind is
    // known, using the view's height.
    if (const auto value = words.value("--manual")) {
        manual = parsePair(*value, ',');
        if (!manual) {
            throw UsageError("--manual wants SHIFT,ROTATION, two whole numbers (got '" + *value + "')");
        }
    }
    options.printCopy = words.flag("--print-copy");
    // arguments[0] is the graph kind and arguments[1] the motion input, in the order graphSyntax
    // declares them.
    options.kindName = words.arguments[0];
    if (options.kindName == "s-t") {
        options.kind = GraphPosition;
    } else if (options.kindName == "v-t") {
        options.kind = GraphVelocity;
    } else if (options.kindName == "a-t") {
        options.kind = GraphAcceleration;
    } else {
        throw UsageError("unknown graph '" + options.kindName + "' (s-t, v-t or a-t)");
    }
    options.input = words.arguments[1];
    // Checked after the kind is known, because --fit is read before the graph argument.
    if (options.view.parabola && options.kind != GraphPosition) {
        throw UsageError("only the s-t graph has a parabola");
    }
    options.view.worstLines = words.flag("--worst-lines");
    if (options.view.worstLines && options.kind == GraphAcceleration) {
        throw UsageError("only the s-t and v-t graphs have worst lines");
    }
    if (const auto accept = words.value("--accept")) {
        options.accept = *accept == "yes";
    }
    if (manual) {
        // The SHIFT limit is three fifths of the height in integer division. At a height of 354,
        // 3*354/5 = 212, so SHIFT may run from -212 to 212. ROTATION stays within -89 to 89 at any
        // size.
        const int limit = 3 * options.view.height / 5;
        if (manual->first < -limit || manual->first > limit || manual->second < -89 || manual->second > 89) {
            throw UsageError("--manual: SHIFT runs from " + std::to_string(-limit) + " to " + std::to_string(limit) +
                             " at this height, ROTATION from -89 to 89");
        }
        options.view.manual = true;
        options.view.shift = manual->first;
        options.view.rotation = manual->second;
    }
    return options;
}

// Writes the picture's settings and the graph state's scales for this kind. manualIntercept and
// manualSlope appear only with --manual, worstLines only with --worst-lines, and markedRows only
// with --accept.
void writeJson(CliContext& context, const GraphOptions& options, const graphs::GraphPicture& picture)
{
    const GraphState& state = context.lab.graphs[options.kind];
    JsonWriter json(context.out);
    json.beginResult().key("graph").beginObject();
    json.key("kind").value(options.kindName);
    json.key("output").value(options.output);
    json.key("image").value(options.printCopy ? "printCopy" : "working");
    json.key("colours").value(options.palette == render::Palette::print ? "print" : "screen");
    json.key("width").value(options.view.width);
    json.key("height").value(options.view.height);
    json.key("maxValue").value(state.maxValue);
    json.key("minValue").value(state.minValue);
    json.key("maxTime").value(state.maxTime);
    json.key("timeScale").value(state.timeScale);
    json.key("valueScale").value(state.valueScale);
    json.key("timeStep").value(state.timeStep);
    json.key("valueStep").value(state.valueStep);
    json.key("originX").value(state.originX);
    json.key("axisLength").value(state.axisLength);
    json.key("topMargin").value(state.topMargin);
    json.key("axisOffset").value(state.axisOffset);
    // One flag covers both fits; the text output gives the same warning for either one.
    json.key("fitFailed").value(picture.parabolaFailed || picture.lineFailed);
    if (options.view.manual) {
        json.key("manualIntercept").value(picture.manualIntercept);
        json.key("manualSlope").value(picture.manualSlope);
    }
    if (options.view.worstLines) {
        json.key("worstLines").beginArray();
        for (const std::string& line : picture.worstLineTexts) {
            json.value(line);
        }
        json.endArray();
    }
    if (options.accept) {
        const MotionRecord& m = context.lab.motion;
        json.key("markedRows").beginArray();
        // The a-t graph has no exception rows of its own, so with --accept its markedRows is an
        // empty array.
        if (options.kind != GraphAcceleration) {
            for (const int row : options.kind == GraphPosition ? m.positionExceptionRows : m.velocityExceptionRows) {
                json.value(row);
            }
        }
        json.endArray();
    }
    json.endObject().endObject();
    context.out << "\n";
}

} // namespace

CommandSyntax graphSyntax()
{
    CommandSyntax syntax{"graph", "one graph as a PNG, an SVG or a PDF, as its graph window draws it", {}, {}, {}};
    syntax.argument("s-t|v-t|a-t", "the position-, velocity- or acceleration-time graph");
    motionFileArgument(syntax);
    syntax.requiredOption("-o", "OUT.png|OUT.svg|OUT.pdf", "the picture to write: W x H pixels, or vectors of "
                                                           "that size at 96 dpi (a PDF black on white); - for the "
                                                           "standard output")
        .choice("--format", {"png", "svg", "pdf"}, "the format when the name does not tell it (-o -, PNG by default)")
        .option("--size", "WxH", "the window's inner size (default 542x354)")
        .choice("--fit", {"parabola", "line"}, "draw the regression parabola (s-t only) or line; may be given twice");
    // options.back() is --fit, the option added last, so --fit is the one made repeatable. Adding
    // another option before this line would mark that option instead.
    syntax.options.back().repeatable = true;
    syntax.option("--manual", "SHIFT,ROTATION", "draw a line placed by hand: shifted by SHIFT pixels, turned by "
                                                "ROTATION degrees")
        .flag("--print-copy", "the white-on-black copy that goes to the printer")
        .flag("--worst-lines", "draw the steepest and the shallowest line through every error box, dashed, with "
                               "their laws (s-t and v-t)")
        .choice("--accept", {"yes", "no"},
                "run the conclusions first, with this answer to their questions: the graph shows their law and "
                "rings the points outside the bands, as the window does after them");
    printColoursOption(syntax);
    return unitsOption(syntax);
}

int runGraph(CliContext& context, const CommandWords& words)
{
    // Options are parsed before the motion is loaded, so usage errors are reported before any
    // input is read.
    const GraphOptions options = parseOptions(words);
    loadMotionArgument(context, options.input, words);
    // Every question the conclusions ask gets the same answer. They run on context.lab.motion
    // before buildGraph, which then draws from that motion.
    if (options.accept) {
        const bool answer = *options.accept;
        conclusions::evaluateConclusions(context.lab.motion, context.lab.language,
                                         [answer](const conclusions::LineQuestion&) { return answer; });
    }
    const render::QtTextMeasure measure;
    const graphs::GraphPicture picture = graphs::buildGraph(context.lab, options.kind, options.view, measure);
    // A refused picture writes no file and returns through printRefusal with the invalid-data text
    // in the lab's language.
    if (picture.refused) {
        return printRefusal(context, Refusal{text(texts::kInvalidData, context.lab.language), "", true});
    }
    // --print-copy replays the scene for the print target; otherwise the working image is drawn.
    const render::ReplayOptions replay{options.printCopy ? Target::Print : Target::Working, options.palette, {}, {}};
    writeOutput(context, options.output, fileBytes(render::sceneFile(options.format, picture.scene, replay), options.output));
    // A failed regression does not stop the command: the picture is still written without that
    // fit, and only a warning goes to standard error.
    if (picture.parabolaFailed || picture.lineFailed) {
        context.err << "quivela graph: the regression cannot be computed for this motion; it is not drawn\n";
    }
    if (context.json) {
        writeJson(context, options, picture);
    } else {
        // Plain output is one line naming the file, the kind and the size, then the manual line's
        // intercept and slope when --manual was given, then each worst-line text.
        context.out << options.output << ": " << options.kindName << " graph, " << options.view.width << " x "
                    << options.view.height << (options.printCopy ? " (print copy)" : "")
                    << (options.palette == render::Palette::print ? ", black on white" : "") << "\n";
        if (options.view.manual) {
            context.out << picture.manualIntercept << "   " << picture.manualSlope << "\n";
        }
        for (const std::string& line : picture.worstLineTexts) {
            context.out << line << "\n";
        }
    }
    return ExitDone;
}

} // namespace quivela::cli
