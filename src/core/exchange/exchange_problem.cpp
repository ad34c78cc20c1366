/*
 * Turns an ExchangeProblem into one line of text in the requested language. bodyOf picks the text
 * for the problem's kind, and problemMessage fills that text's numbered placeholders from the
 * fields the kind uses. When a line is known, a line-and-column text is put in front.
 */
#include "exchange/exchange_problem.h"

#include "texts/exchange_texts.h"

namespace quivela::exchange {

namespace {

const TriText& bodyOf(ProblemKind kind)
{
    switch (kind) {
    case ProblemKind::TooLarge: return texts::kDataTooLarge;
    case ProblemKind::Empty: return texts::kDataEmpty;
    case ProblemKind::NotText: return texts::kNotText;
    case ProblemKind::UnclosedQuote: return texts::kUnclosedQuote;
    case ProblemKind::NoNumbers: return texts::kNoNumbers;
    case ProblemKind::NoSuchColumn: return texts::kNoSuchColumn;
    case ProblemKind::TooFewColumns: return texts::kTooFewColumns;
    case ProblemKind::SameColumn: return texts::kSameColumn;
    case ProblemKind::NotALength: return texts::kNotALength;
    case ProblemKind::NotATime: return texts::kNotATime;
    case ProblemKind::UnitNotStated: return texts::kUnitNotStated;
    case ProblemKind::OtherDecimalMark: return texts::kOtherDecimalMark;
    case ProblemKind::RowsOutside: return texts::kRowsOutside;
    case ProblemKind::BadStep: return texts::kBadStep;
    case ProblemKind::TooManyRows: return texts::kTooManyRows;
    case ProblemKind::TooFewRows: return texts::kTooFewRows;
    case ProblemKind::OutOfRange: return texts::kTimeTooFar;
    case ProblemKind::PasteTooWide: return texts::kPasteTooWide;
    case ProblemKind::PastePastLastRow: return texts::kPastePastLastRow;
    }
    // Reached only for a value outside the listed kinds.
    return texts::kNoNumbers;
}

void fill(std::string& line, std::string_view mark, std::string_view value)
{
    // Every occurrence is replaced, and the search resumes after the inserted value, so a value
    // that itself contains the mark is not replaced again and the loop ends.
    for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + value.size())) {
        line.replace(at, mark.size(), value);
    }
}

} // namespace

std::string problemMessage(const ExchangeProblem& p, int language)
{
    std::string body = text(bodyOf(p.kind), language);
    // The placeholders each kind uses, in the order of its fields.
    switch (p.kind) {
    case ProblemKind::RowsOutside:
        fill(body, "%1", std::to_string(p.number));
        fill(body, "%2", std::to_string(p.other));
        fill(body, "%3", std::to_string(p.count));
        break;
    case ProblemKind::PasteTooWide:
        fill(body, "%1", std::to_string(p.number));
        fill(body, "%2", std::to_string(p.other));
        break;
    case ProblemKind::TooManyRows:
    case ProblemKind::PastePastLastRow:
        fill(body, "%1", std::to_string(p.count));
        fill(body, "%2", std::to_string(p.number));
        fill(body, "%3", std::to_string(p.other));
        break;
    case ProblemKind::TooFewRows: fill(body, "%1", std::to_string(p.count)); break;
    case ProblemKind::NoSuchColumn:
        fill(body, "%1", p.text);
        fill(body, "%2", std::to_string(p.number));
        break;
    case ProblemKind::NotALength:
    // These kinds carry the unit in %3; their line and column, when given, appear only through the
    // prefix below.
    case ProblemKind::NotATime: fill(body, "%3", p.text); break;
    case ProblemKind::OtherDecimalMark:
        fill(body, "%3", p.text);
        // Any number other than ',' is shown as '.'.
        fill(body, "%4", std::string(1, p.number == ',' ? ',' : '.'));
        break;
    // Kinds without their own case fill %1 from number, such as TooLarge's limit in MiB.
    default: fill(body, "%1", std::to_string(p.number)); break;
    }
    // A line of 0 means no position, and the body is returned alone; otherwise the position text
    // is joined directly before the body, with nothing added between them.
    if (p.line == 0) {
        return body;
    }
    std::string at = text(texts::kAtLineColumn, language);
    fill(at, "%1", std::to_string(p.line));
    fill(at, "%2", std::to_string(p.column));
    return at + body;
}

} // namespace quivela::exchange
