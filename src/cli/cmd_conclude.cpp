#include <algorithm>
#include <cctype>
#include <string>

#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/motion_output.h"
#include "conclusions/conclusions.h"
#include "files/motion_file.h"

namespace quivela::cli {

namespace {

using conclusions::LineQuestion;
using conclusions::LineTest;

struct ConcludeArguments {
    std::string path;
    bool accept = false;
};

ConcludeArguments parseArguments(const Arguments& args)
{
    ConcludeArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--accept") {
            if (i + 1 >= args.size() || (args[i + 1] != "yes" && args[i + 1] != "no")) {
                throw UsageError("--accept needs yes or no");
            }
            parsed.accept = args[++i] == "yes";
        } else if (arg.size() > 1 && arg.front() == '-') {
            throw UsageError("unknown option '" + arg + "'");
        } else if (parsed.path.empty()) {
            parsed.path = arg;
        } else {
            throw UsageError("one motion only, '" + arg + "' is one too many");
        }
    }
    if (parsed.path.empty()) {
        throw UsageError("give a motion: conclude FILE.qvl|ENTRY.json [--accept yes|no]");
    }
    return parsed;
}

bool isEntryFile(const std::string& path)
{
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.size() >= 5 && lower.ends_with(".json");
}

std::string fileProblemText(files::MotionFileProblem problem, const std::string& path)
{
    switch (problem) {
    case files::MotionFileProblem::CannotOpen: return "cannot read '" + path + "'";
    case files::MotionFileProblem::Empty: return "'" + path + "' holds no motion (it is empty)";
    case files::MotionFileProblem::IncompleteRecord:
        return "'" + path + "' is not a motion file (its size is not a whole number of 120-byte records)";
    case files::MotionFileProblem::TooManyRecords: return "'" + path + "' holds more than 100 positions";
    case files::MotionFileProblem::CannotWrite:
    case files::MotionFileProblem::None: break;
    }
    return "cannot use '" + path + "'";
}

// Brings the motion into the lab as a freshly started program would see it:
// ExitDone, or the status to end with after the motion was refused.
int takeMotion(CliContext& context, const std::string& path)
{
    if (isEntryFile(path)) {
        // Raw page entries need the manual confirmation; it plugs in here.
        throw UsageError("ENTRY.json input is not available in this build (it needs the manual confirmation)");
    }
    MotionRecord& motion = context.lab.motion;
    const files::MotionFileProblem problem = files::loadMotionFile(motion, path);
    if (problem != files::MotionFileProblem::None) {
        throw UsageError(fileProblemText(problem, path));
    }
    // As after the load opened the tables window.
    motion.takeSourceRowCount();
    return ExitDone;
}

const char* testName(LineTest test) { return test == LineTest::position ? "position" : "velocity"; }

// The lines of a panel as the window shows them: trailing empty lines dropped.
void printPanel(std::ostream& out, const std::vector<std::string>& lines)
{
    auto end = lines.end();
    while (end != lines.begin() && (end - 1)->empty()) {
        --end;
    }
    for (auto line = lines.begin(); line != end; ++line) {
        out << *line << "\n";
    }
}

void writeConclusionsJson(JsonWriter& json, const MotionRecord& m, const conclusions::Conclusions& result)
{
    json.beginObject();
    json.key("motionKind").value(static_cast<int>(m.motionKind));
    json.key("lawS0").value(m.lawS0);
    json.key("lawV0").value(m.lawV0);
    json.key("lawA").value(m.lawA);
    json.key("meanAccelerationError").value(m.meanAccelerationError);
    json.key("tooFewPoints").value(result.outcome == conclusions::Outcome::tooFewPoints);
    json.key("lines").beginArray();
    for (const std::string& line : m.conclusionLines) {
        json.value(line);
    }
    json.endArray();
    json.key("labels").beginArray();
    for (const conclusions::PanelLabel& label : result.panel.labels) {
        if (label.visible) {
            json.value(label.text);
        } else {
            json.null();
        }
    }
    json.endArray();
    json.key("questions").beginArray();
    for (const conclusions::AskedQuestion& question : result.questions) {
        json.beginObject();
        json.key("test").value(testName(question.test));
        json.key("exceptions").beginArray();
        for (const conclusions::LineException& e : question.exceptions) {
            json.beginObject();
            json.key("row").value(e.row);
            json.key("predicted").value(e.predicted);
            json.key("low").value(e.low);
            json.key("high").value(e.high);
            json.endObject();
        }
        json.endArray();
        json.key("answer").value(question.answer);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

int runConclude(CliContext& context, const Arguments& args)
{
    const ConcludeArguments parsed = parseArguments(args);
    if (const int status = takeMotion(context, parsed.path); status != ExitDone) {
        return status;
    }
    MotionRecord& motion = context.lab.motion;
    const auto answer = [&](const LineQuestion& question) {
        if (!context.json) {
            printPanel(context.out, {question.labels.begin(), question.labels.end()});
            context.out << question.text << " " << (parsed.accept ? "OK" : "No") << "\n\n";
        }
        return parsed.accept;
    };
    const conclusions::Conclusions result = conclusions::evaluateConclusions(motion, context.lab.language, answer);
    if (result.outcome == conclusions::Outcome::refused) {
        throw UsageError("the motion is not confirmed");
    }
    if (context.json) {
        JsonWriter json(context.out);
        json.beginObject();
        json.key("motion");
        writeMotionJson(json, motion);
        json.key("conclusions");
        writeConclusionsJson(json, motion, result);
        json.endObject();
        context.out << "\n";
        return ExitDone;
    }
    std::vector<std::string> shown;
    for (const conclusions::PanelLabel& label : result.panel.labels) {
        if (label.visible) {
            shown.push_back(label.text);
        }
    }
    printPanel(context.out, shown);
    return ExitDone;
}

} // namespace quivela::cli
