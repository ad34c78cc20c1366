#include "files/file_messages.h"

#include "texts/tables_texts.h"

namespace quivela::files {

namespace {

std::string reason(MotionFileProblem problem, int language)
{
    switch (problem) {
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

MessageLines loadFailureMessage(std::string_view fileName, MotionFileProblem problem, int language)
{
    return {withName(texts::kCannotLoadFile, fileName, language), reason(problem, language)};
}

MessageLines saveFailureMessage(std::string_view fileName, MotionFileProblem problem, int language)
{
    return {withName(texts::kCannotSaveFile, fileName, language), reason(problem, language)};
}

} // namespace quivela::files
