// quivela graph s-t|v-t|a-t FILE.qvl -o OUT.png [--size WxH] [--fit parabola|line]
//                [--manual SHIFT,ROTATION] [--print-copy]
#include <QImage>
#include <QString>

#include <charconv>
#include <optional>
#include <set>

#include "cli/commands.h"
#include "cli/motion_file_input.h"
#include "cli/json_writer.h"
#include "cli/output_file.h"
#include "files/motion_file.h"
#include "graphs/graph_scene.h"
#include "render/scene_painter.h"
#include "texts/shell_texts.h"

namespace quivela::cli {

namespace {

constexpr int kLargestSide = 8192;

struct GraphOptions {
    GraphKind kind = GraphPosition;
    std::string kindName;
    std::string input;
    std::string output;
    graphs::GraphView view;
    bool printCopy = false;
};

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

// The value after option args[i]. -o, --size and --manual say one thing: twice is a mistake.
const std::string& valueOf(const Arguments& args, std::size_t& i, std::set<std::string>& given)
{
    if (i + 1 >= args.size()) {
        throw UsageError(args[i] + " needs a value");
    }
    if (args[i] != "--fit" && !given.insert(args[i]).second) {
        throw UsageError(args[i] + " is given twice");
    }
    return args[++i];
}

GraphOptions parseOptions(const Arguments& args)
{
    GraphOptions options;
    std::vector<std::string> positional;
    std::optional<std::pair<int, int>> manual;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o") {
            options.output = valueOf(args, i, given);
        } else if (arg == "--size") {
            const std::string& value = valueOf(args, i, given);
            const auto size = parsePair(value, 'x');
            if (!size || size->first < 1 || size->second < 1 || size->first > kLargestSide ||
                size->second > kLargestSide) {
                throw UsageError("--size wants WxH with each side from 1 to " + std::to_string(kLargestSide) +
                                 ", e.g. 542x354 (got '" + value + "')");
            }
            options.view.width = size->first;
            options.view.height = size->second;
        } else if (arg == "--fit") {
            const std::string& value = valueOf(args, i, given);
            if (value == "parabola") {
                options.view.parabola = true;
            } else if (value == "line") {
                options.view.line = true;
            } else {
                throw UsageError("--fit wants parabola or line (got '" + value + "')");
            }
        } else if (arg == "--manual") {
            const std::string& value = valueOf(args, i, given);
            manual = parsePair(value, ',');
            if (!manual) {
                throw UsageError("--manual wants SHIFT,ROTATION, two whole numbers (got '" + value + "')");
            }
        } else if (arg == "--print-copy") {
            options.printCopy = true;
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        throw UsageError("give the graph (s-t, v-t or a-t) and one motion file");
    }
    options.kindName = positional[0];
    if (positional[0] == "s-t") {
        options.kind = GraphPosition;
    } else if (positional[0] == "v-t") {
        options.kind = GraphVelocity;
    } else if (positional[0] == "a-t") {
        options.kind = GraphAcceleration;
    } else {
        throw UsageError("unknown graph '" + positional[0] + "' (s-t, v-t or a-t)");
    }
    options.input = positional[1];
    if (options.output.empty()) {
        throw UsageError("-o OUT.png is required");
    }
    if (options.view.parabola && options.kind != GraphPosition) {
        throw UsageError("only the s-t graph has a parabola");
    }
    if (manual) {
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

void writeJson(CliContext& context, const GraphOptions& options, const graphs::GraphPicture& picture)
{
    const GraphState& state = context.lab.graphs[options.kind];
    JsonWriter json(context.out);
    json.beginObject().key("graph").beginObject();
    json.key("kind").value(options.kindName);
    json.key("output").value(options.output);
    json.key("image").value(options.printCopy ? "printCopy" : "working");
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
    json.key("fitFailed").value(picture.parabolaFailed || picture.lineFailed);
    if (options.view.manual) {
        json.key("manualIntercept").value(picture.manualIntercept);
        json.key("manualSlope").value(picture.manualSlope);
    }
    json.endObject().endObject();
    context.out << "\n";
}

} // namespace

int runGraph(CliContext& context, const Arguments& args)
{
    const GraphOptions options = parseOptions(args);
    loadMotionArgument(context, options.input);
    const render::QtTextMeasure measure;
    const graphs::GraphPicture picture = graphs::buildGraph(context.lab, options.kind, options.view, measure);
    if (picture.refused) {
        context.out << text(texts::kInvalidData, context.lab.language) << "\n\n";
        return ExitRefused;
    }
    QImage image;
    render::replayOnto(picture.scene, image, options.printCopy ? Target::Print : Target::Working);
    writePngFile(image, options.output);
    if (picture.parabolaFailed || picture.lineFailed) {
        context.err << "quivela graph: the regression cannot be computed for this motion; it is not drawn\n";
    }
    if (context.json) {
        writeJson(context, options, picture);
    } else {
        context.out << options.output << ": " << options.kindName << " graph, " << options.view.width << " x "
                    << options.view.height << (options.printCopy ? " (print copy)" : "") << "\n";
        if (options.view.manual) {
            context.out << picture.manualIntercept << "   " << picture.manualSlope << "\n";
        }
    }
    return ExitDone;
}

} // namespace quivela::cli
