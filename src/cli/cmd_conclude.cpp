/*
 * Runs the conclude command: a motion file or typed entry is loaded into the lab, its conclusions
 * are evaluated, and they are printed either as text panels or as one JSON result. Every question
 * the evaluation asks gets the single answer taken from the accept option, and in text form each
 * question is echoed with its panel and that answer. The explanation is always computed. Text
 * output prints it only with --explain, while JSON always carries it.
 */
#include <string>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/entry_input.h"
#include "cli/motion_file_input.h"
#include "cli/json_writer.h"
#include "cli/motion_output.h"
#include "cli/verdict_output.h"
#include "conclusions/conclusions.h"
#include "conclusions/explanation.h"
#include "files/motion_file.h"
#include "texts/analysis_texts.h"

namespace quivela::cli {

namespace {

using conclusions::LineQuestion;

// The lines of a panel as the window shows them: trailing empty lines dropped.
void printPanel(std::ostream& out, const std::vector<std::string>& lines)
{
    // Moves the end back over trailing empty lines only. For {"a", "", "b", "", ""} it prints "a",
    // "" and "b", so the empty line in between stays.
    auto end = lines.end();
    while (end != lines.begin() && (end - 1)->empty()) {
        --end;
    }
    for (auto line = lines.begin(); line != end; ++line) {
        out << *line << "\n";
    }
}

// Labels keep their positions in the JSON array: a hidden label is written as null instead of
// being dropped, unlike the text output.
void writeConclusionsJson(JsonWriter& json, const MotionRecord& m, const conclusions::Conclusions& result,
                          const std::vector<std::string>& explanation)
{
    json.beginObject();
    json.key("motionKind").value(static_cast<int>(m.motionKind));
    json.key("lawS0").value(m.lawS0);
    json.key("lawV0").value(m.lawV0);
    json.key("lawA").value(m.lawA);
    json.key("meanAccelerationError").value(m.meanAccelerationError);
    // True only for the tooFewPoints outcome. Every other outcome that gets this far writes false.
    json.key("tooFewPoints").value(result.outcome == conclusions::Outcome::tooFewPoints);
    json.key("lines").beginArray();
    // The lines are read from the motion record, not from the evaluation result.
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
    json.key("questions");
    writeQuestionsJson(json, result.questions);
    json.key("explanation").beginArray();
    for (const std::string& sentence : explanation) {
        json.value(sentence);
    }
    json.endArray();
    json.endObject();
}

} // namespace

CommandSyntax concludeSyntax()
{
    CommandSyntax syntax{"conclude", "the kind of motion (uniform, uniformly accelerated, varied) and its laws", {},
                         {}, {}};
    motionOrEntryArgument(syntax);
    acceptOption(syntax);
    syntax.flag("--explain", "then how the verdict was reached, in sentences (the window's \"Why?\")");
    return unitsOption(syntax);
}

int runConclude(CliContext& context, const CommandWords& words)
{
    const bool accept = acceptAnswer(words);
    // A refusal while loading is printed and its status returned, and nothing is evaluated.
    if (const auto refusal = loadMotionOrEntry(context, words.arguments.front(), words)) {
        return printRefusal(context, *refusal);
    }
    MotionRecord& motion = context.lab.motion;
    // Gives the same answer to every question. In text form the question's labels, its text and OK
    // or No are printed, followed by a blank line.
    const auto answer = [&](const LineQuestion& question) {
        if (!context.json) {
            printPanel(context.out, {question.labels.begin(), question.labels.end()});
            context.out << question.text << " " << (accept ? "OK" : "No") << "\n\n";
        }
        return accept;
    };
    const conclusions::Conclusions result = conclusions::evaluateConclusions(motion, context.lab.language, answer);
    // A refused outcome becomes a UsageError, so the message goes to the error stream with the
    // usage exit status.
    if (result.outcome == conclusions::Outcome::refused) {
        throw UsageError("the motion is not confirmed");
    }
    const std::vector<std::string> explanation =
        conclusions::explainConclusions(motion, result, context.lab.language);
    if (context.json) {
        JsonWriter json(context.out);
        // The final endObject closes the result object that beginResult opens.
        json.beginResult();
        json.key("motion");
        writeMotionJson(json, motion);
        json.key("conclusions");
        writeConclusionsJson(json, motion, result, explanation);
        json.endObject();
        context.out << "\n";
        return ExitDone;
    }
    std::vector<std::string> shown;
    // Text output keeps only the visible labels, so positions are not preserved here.
    for (const conclusions::PanelLabel& label : result.panel.labels) {
        if (label.visible) {
            shown.push_back(label.text);
        }
    }
    printPanel(context.out, shown);
    // The explanation was computed above in any case; this flag only decides whether text output
    // shows it.
    if (words.flag("--explain")) {
        context.out << "\n" << text(texts::kWhy, context.lab.language) << "\n";
        for (const std::string& sentence : explanation) {
            context.out << "  " << sentence << "\n";
        }
    }
    return ExitDone;
}

} // namespace quivela::cli
