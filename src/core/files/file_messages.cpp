/*
 * Builds the two-line messages shown when a motion file cannot be loaded or saved, or when the
 * settings file was not written. The first line fills a text template in the chosen language with
 * the file name. The second line gives the reason. For the motion-file messages, the reason
 * prefers the system's cause when it names a specific one and otherwise falls back to a text for
 * the file's problem.
 */
#include "files/file_messages.h"

#include "texts/file_texts.h"
#include "texts/tables_texts.h"

namespace quivela::files {

namespace {

std::string reason(const MotionFileStatus& status, int language)
{
    // A cause of None or Other names no particular system reason, so only then does the problem
    // choose the text; any other cause wins even when a problem is set.
    if (status.cause != FileCause::None && status.cause != FileCause::Other) {
        return causeText(status.cause, language);
    }
    switch (status.problem) {
    case MotionFileProblem::CannotOpen: return text(texts::kFileCannotOpen, language);
    case MotionFileProblem::Empty: return text(texts::kFileEmpty, language);
    case MotionFileProblem::IncompleteRecord: return text(texts::kFileIncomplete, language);
    case MotionFileProblem::TooManyRecords: return text(texts::kFileTooManyRows, language);
    case MotionFileProblem::CannotWrite: return text(texts::kFileCannotWrite, language);
    case MotionFileProblem::None: break;
    }
    // Reached for MotionFileProblem::None and for any value outside the switch, leaving the second
    // line empty.
    return {};
}

} // namespace

MessageLines loadFailureMessage(std::string_view fileName, const MotionFileStatus& status, int language)
{
    return {textWith(texts::kCannotLoadFile, language, fileName), reason(status, language)};
}

MessageLines saveFailureMessage(std::string_view fileName, const MotionFileStatus& status, int language)
{
    return {textWith(texts::kCannotSaveFile, language, fileName), reason(status, language)};
}

MessageLines settingsNotKeptMessage(std::string_view fileName, FileCause cause, int language)
{
    return {text(texts::kPrintSizeNotKept, language), std::string(fileName) + ": " + causeText(cause, language)};
}

} // namespace quivela::files
