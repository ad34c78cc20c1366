#include "files/file_messages.h"

#include "texts/file_texts.h"
#include "texts/tables_texts.h"

namespace quivela::files {

namespace {

std::string reason(const MotionFileStatus& status, int language)
{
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
    return {};
}

std::string withName(const TriText& pattern, std::string_view fileName, int language)
{
    std::string line = text(pattern, language);
    const std::size_t at = line.find("%1");
    if (at != std::string::npos) {
        line.replace(at, 2, fileName);
    }
    return line;
}

} // namespace

MessageLines loadFailureMessage(std::string_view fileName, const MotionFileStatus& status, int language)
{
    return {withName(texts::kCannotLoadFile, fileName, language), reason(status, language)};
}

MessageLines saveFailureMessage(std::string_view fileName, const MotionFileStatus& status, int language)
{
    return {withName(texts::kCannotSaveFile, fileName, language), reason(status, language)};
}

MessageLines settingsNotKeptMessage(std::string_view fileName, FileCause cause, int language)
{
    return {text(texts::kPrintSizeNotKept, language), std::string(fileName) + ": " + causeText(cause, language)};
}

} // namespace quivela::files
