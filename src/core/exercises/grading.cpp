/*
 * Grades motion files and compares each with an exercise's key. motionFilesIn lists a folder's
 * files, and gradeFile loads each one and classifies it through concludeLoadedMotion, giving one
 * answer to every question. When a key from readKey is given, compareWithKey checks the verdict
 * against the key row found by file name. keyFilesNotGraded adds rows for key files that no graded
 * file names, and gradeCsv turns all rows into comma-separated text. verdictColumns and
 * verdictCells share one column order for the header and each row.
 */
#include "exercises/grading.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cerrno>
#include <cmath>
#include <set>

#include "exchange/delimited_text.h"
#include "exchange/delimited_writer.h"
#include "files/file_cause.h"
#include "files/file_messages.h"
#include "files/motion_file.h"
#include "motion/derived.h"
#include "motion/numbers.h"
#include "texts/conclusion_texts.h"
#include "texts/exercise_texts.h"

namespace quivela::exercises {

namespace {

using C = MotionColumn;

// The record's conclusion lines: 3 s0, 4 v0, 5 a, 6..8 their errors.
enum Line : std::size_t { S0Line = 2, V0Line, ALine, S0ErrorLine, V0ErrorLine, AErrorLine };

// A key is a few kilobytes: a larger file is not one.
constexpr std::size_t kLargestKey = std::size_t{4} << 20;

std::string trimmed(std::string_view text) { return std::string(withoutBlanks(text)); }

// Drops a leading kPlusMinus prefix and the blanks around the number. A line made of that prefix
// and " 0.02" gives "0.02"; a line without the prefix is only trimmed.
std::string errorNumber(const std::string& line)
{
    return line.starts_with(texts::kPlusMinus) ? trimmed(line.substr(texts::kPlusMinus.size())) : trimmed(line);
}

// Rows are counted from 1 to n inclusive, and one non-empty cell in the column is enough.
bool anyText(const MotionRecord& m, C column, int n)
{
    for (int row = 1; row <= n; ++row) {
        if (!m.text(column, row).empty()) {
            return true;
        }
    }
    return false;
}

// Row numbers are separated by single blanks: {3, 7} gives "3 7", and an empty list gives "".
std::string rowList(const std::vector<int>& rows)
{
    std::string list;
    for (int row : rows) {
        if (!list.empty()) {
            list += ' ';
        }
        list += std::to_string(row);
    }
    return list;
}

std::string lowerCase(std::string text)
{
    // The cast to unsigned char keeps bytes above 0x7F valid arguments for std::tolower.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A key's number, whatever decimal mark the key was saved with.
std::optional<float> keyNumber(std::string text)
{
    // Every comma becomes a point, so "1,5" reaches parseNumber as "1.5".
    std::replace(text.begin(), text.end(), ',', '.');
    return parseNumber(text);
}

} // namespace

std::string_view kindName(MotionKind kind)
{
    switch (kind) {
    case MotionKind::uniform: return "uniform";
    case MotionKind::uniformlyAccelerated: return "accelerated";
    case MotionKind::varied: return "varied";
    }
    // Reached only for a value outside the three named kinds.
    return "varied";
}

Verdict concludeLoadedMotion(MotionRecord& m, bool answer, int language)
{
    // The error modes and the precision summary are set before evaluation. Each mode depends on
    // whether its error column holds any text in the file's own rows.
    const int n = m.sourceRowCount();
    m.positionErrorMode = anyText(m, C::positionError, n) ? ErrorIndividual : ErrorUnknown;
    m.timeErrorMode = anyText(m, C::timeError, n) ? ErrorIndividual : ErrorUnknown;
    computePrecisionSummary(m, n);

    Verdict verdict;
    verdict.answer = answer;
    const conclusions::Conclusions result =
        conclusions::evaluateConclusions(m, language, [answer](const conclusions::LineQuestion&) { return answer; });
    // An unclassified motion returns a verdict holding only the answer, with classified false and
    // every value and text empty.
    if (result.outcome != conclusions::Outcome::classified) {
        return verdict;
    }
    verdict.classified = true;
    verdict.kind = static_cast<MotionKind>(m.motionKind);
    verdict.questions = result.questions;
    verdict.positionOutside = m.positionExceptionRows;
    verdict.velocityOutside = m.velocityExceptionRows;
    // A varied motion has no law, so its values and texts stay empty.
    if (verdict.kind == MotionKind::varied) {
        return verdict;
    }
    const auto& line = m.conclusionLines;
    verdict.s0 = m.lawS0;
    verdict.v0 = m.lawV0;
    verdict.a = m.lawA;
    // The texts come from the conclusion lines at the Line indices, which count from 0.
    verdict.s0Text = trimmed(line[S0Line]);
    verdict.s0Error = errorNumber(line[S0ErrorLine]);
    verdict.v0Text = trimmed(line[V0Line]);
    verdict.v0Error = errorNumber(line[V0ErrorLine]);
    verdict.aText = trimmed(line[ALine]);
    // Only an accelerated motion has an error for a; a uniform one leaves aError empty.
    if (verdict.kind == MotionKind::uniformlyAccelerated) {
        verdict.aError = errorNumber(line[AErrorLine]);
    }
    return verdict;
}

const KeyRow* Key::find(std::string_view file) const
{
    // A linear search by exact name; when names repeat, the first row wins.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const KeyRow& r) { return r.file == file; });
    return row == rows.end() ? nullptr : &*row;
}

ReadKey readKey(const std::string& path, int language)
{
    ReadKey result;
    auto fail = [&](const std::string& why) {
        result.problem = fillText(pick(texts::kKeyUnreadable, language), {path, why});
        return result;
    };
    // The key is read whole, up to kLargestKey (4 MiB). A failed read or a larger file becomes the
    // key's problem.
    const files::FileBytes file = files::readInputFile(path, kLargestKey);
    if (file.cause != files::FileCause::None) {
        return fail(files::causeText(file.cause, language));
    }
    // The separator follows the first heading, "file": the rows' lists of
    // rows hold blanks, which the reader would otherwise take for one.
    const std::size_t heading = file.bytes.find("file");
    // This is the byte right after the first "file". "file;kind" gives ';', meaning semicolons and
    // decimal commas; a tab gives tabs. Anything else, including no "file" with a byte after it,
    // gives commas and decimal points.
    const char after = heading == std::string::npos || heading + 4 >= file.bytes.size() ? ',' : file.bytes[heading + 4];
    exchange::ReadChoices choices;
    choices.separator = after == ';' ? exchange::Separator::semicolon
                        : after == '\t' ? exchange::Separator::tab
                                        : exchange::Separator::comma;
    choices.decimalMark = after == ';' ? ',' : '.';
    const auto table = exchange::readDelimitedText(file.bytes, choices);
    if (!table) {
        return fail(exchange::problemMessage(table.problem(), language));
    }
    // The rows as they stand, whichever of them the reader took for headings.
    std::vector<std::vector<std::string>> rows;
    // Heading, body and trailing rows are joined in order, so the first row is the key's heading
    // whatever the reader decided.
    for (const auto* part : {&table.value().headerRows, &table.value().rows, &table.value().trailingRows}) {
        for (const exchange::TextRow& row : *part) {
            rows.push_back(row.cells);
        }
    }
    const std::vector<std::string> header = rows.empty() ? std::vector<std::string>{} : rows.front();
    // Columns are found by exact, case-sensitive name in the first row, and the first matching
    // column wins.
    auto columnOf = [&](std::string_view name) -> std::optional<std::size_t> {
        const auto at = std::find(header.begin(), header.end(), name);
        return at == header.end() ? std::nullopt : std::optional<std::size_t>(at - header.begin());
    };
    struct Wanted {
        std::string_view name;
        std::string KeyRow::*cell;
        bool required;
    };
    // file, kind, s0, v0 and a must be present. The error columns may be absent and then read as
    // empty cells.
    const Wanted wanted[] = {
        {"file", &KeyRow::file, true},      {"kind", &KeyRow::kind, true},        {"s0", &KeyRow::s0, true},
        {"s0_error", &KeyRow::s0Error, false}, {"v0", &KeyRow::v0, true},        {"v0_error", &KeyRow::v0Error, false},
        {"a", &KeyRow::a, true},            {"a_error", &KeyRow::aError, false},
    };
    std::vector<std::pair<std::optional<std::size_t>, std::string KeyRow::*>> columns;
    for (const Wanted& w : wanted) {
        const auto column = columnOf(w.name);
        if (!column && w.required) {
            // The first missing required column makes the whole key unusable.
            return fail(fillText(pick(texts::kKeyWithoutColumn, language), {w.name}));
        }
        columns.emplace_back(column, w.cell);
    }
    const auto answerColumn = columnOf("answer");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto cell = [&](std::optional<std::size_t> column) {
            // A column that is absent, or that lies beyond the end of a short row, gives an empty
            // cell.
            return column && *column < rows[r].size() ? rows[r][*column] : std::string();
        };
        KeyRow row;
        for (const auto& [column, member] : columns) {
            row.*member = cell(column);
        }
        const std::string answer = cell(answerColumn);
        // Only an exact "yes" or "no" sets the answer; any other text leaves it unset.
        if (answer == "yes" || answer == "no") {
            row.answer = answer == "yes";
        }
        // Rows without a file name are dropped, so blank lines add nothing.
        if (!row.file.empty()) {
            result.key.rows.push_back(std::move(row));
        }
    }
    return result;
}

KeyComparison compareWithKey(const Verdict& verdict, bool graded, const KeyRow* row)
{
    KeyComparison comparison;
    // For a file the key does not name, inKey stays false, so the comparison never matches.
    if (row == nullptr) {
        comparison.differing.emplace_back("file");
        return comparison;
    }
    comparison.inKey = true;
    comparison.keyKind = row->kind;
    // A file that was not graded or not classified has an empty kind, which matches a key row with
    // an empty kind. A different kind stops the comparison before the values are checked.
    const std::string kind = graded && verdict.classified ? std::string(kindName(verdict.kind)) : std::string();
    if (kind != row->kind) {
        comparison.differing.emplace_back("kind");
        return comparison;
    }
    // Within the key's error of the key's value; the same text always matches.
    auto compare = [&](std::string_view name, const std::string& shown, float value, const std::string& keyText,
                       const std::string& keyError) {
        if (shown == keyText) {
            return;
        }
        const std::optional<float> expected = keyNumber(keyText);
        // A missing or unreadable key error gives tolerance 0. Example: key "1,20" with error
        // "0,05" against a value of 1.23 differs by 0.03, which is within 0.05, so s0 matches.
        const double tolerance = std::abs(static_cast<double>(keyNumber(keyError).value_or(0.0F)));
        // An unreadable key value, or a NaN value, counts as differing, because the negated
        // comparison is then true.
        if (!expected || !(std::abs(static_cast<double>(value) - *expected) <= tolerance)) {
            comparison.differing.emplace_back(name);
        }
    };
    // Values are compared only for a classified uniform or accelerated motion. A uniform motion's
    // a is still compared with the key's a and its error.
    if (verdict.classified && verdict.kind != MotionKind::varied) {
        compare("s0", verdict.s0Text, verdict.s0, row->s0, row->s0Error);
        compare("v0", verdict.v0Text, verdict.v0, row->v0, row->v0Error);
        compare("a", verdict.aText, verdict.a, row->a, row->aError);
    }
    return comparison;
}

ListedFiles motionFilesIn(const std::string& folder, int language)
{
    ListedFiles listed;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // Iteration stops at the first error, which is handled after the loop.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        std::error_code kindError;
        // The extension is compared in lower case, so "run.QVL" counts. An entry whose kind cannot
        // be read is kept, since is_directory then returns false.
        if (lowerCase(path.extension().string()) == ".qvl" && !entries->is_directory(kindError)) {
            listed.paths.push_back(path.string());
        }
    }
    if (error) {
        // ENOTDIR means the path is not a folder and is shown with the not-a-folder text; other
        // errors go through causeOfError. Paths found before the error are discarded.
        const files::FileCause cause = error.value() == ENOTDIR ? files::FileCause::None
                                                                : files::causeOfError(error.value(), folder);
        const std::string why =
            cause == files::FileCause::None ? text(texts::kNotAFolder, language) : files::causeText(cause, language);
        listed.problem = fillText(pick(texts::kFolderNotUsable, language), {folder, why});
        listed.paths.clear();
        return listed;
    }
    std::sort(listed.paths.begin(), listed.paths.end());
    // An empty listing also sets a problem alongside its empty paths, so callers may check only
    // the paths.
    if (listed.paths.empty()) {
        listed.problem = fillText(pick(texts::kNoMotionFiles, language), {folder});
    }
    return listed;
}

GradedFile gradeFile(const std::string& path, const GradeOptions& options, int language)
{
    GradedFile graded;
    graded.path = path;
    graded.name = std::filesystem::path(path).filename().string();
    // The key row is looked up by the bare file name, so a key names files without their folder.
    const KeyRow* row = options.key != nullptr ? options.key->find(graded.name) : nullptr;
    // The answer is options.accept when set, else the key row's answer, else false.
    const bool answer = options.accept.value_or(row != nullptr && row->answer.value_or(false));

    MotionRecord motion;
    const files::MotionFileStatus status = files::loadMotionFile(motion, path);
    if (!status.ok()) {
        // A failed load leaves the default, unclassified verdict. Its problem joins the message's
        // two lines with ": ".
        const files::MessageLines lines = files::loadFailureMessage(graded.name, status, language);
        graded.problem = lines.first + ": " + lines.second;
    } else {
        graded.verdict = concludeLoadedMotion(motion, answer, language);
        if (!graded.verdict.classified) {
            graded.problem = text(texts::kTooFewPoints, language);
        }
    }
    // Set again because the load-failure path never runs concludeLoadedMotion.
    graded.verdict.answer = answer;
    if (options.key != nullptr) {
        // A file with a problem is compared as not graded, so its kind is empty.
        graded.comparison = compareWithKey(graded.verdict, graded.problem.empty(), row);
    }
    return graded;
}

std::vector<GradedFile> keyFilesNotGraded(const Key& key, const std::vector<GradedFile>& graded, int language)
{
    std::set<std::string> names;
    for (const GradedFile& file : graded) {
        names.insert(file.name);
    }
    std::vector<GradedFile> missing;
    for (const KeyRow& row : key.rows) {
        // insert succeeds only for names not yet seen. This skips key files already graded and
        // repeated key rows, so each missing name appears once.
        if (names.insert(row.file).second) {
            GradedFile file;
            file.name = row.file;
            file.problem = text(texts::kMissingFromFolder, language);
            // inKey is true but "file" differs, so matches() is false.
            file.comparison = KeyComparison{true, row.kind, {"file"}};
            missing.push_back(std::move(file));
        }
    }
    return missing;
}

const std::vector<std::string>& verdictColumns()
{
    // Built once, on the first call; verdictCells fills its ten cells in this same order.
    static const std::vector<std::string> columns{"kind",    "s0", "s0_error", "v0",
                                                  "v0_error", "a", "a_error",  "position_outside",
                                                  "velocity_outside", "answer"};
    return columns;
}

std::vector<std::string> verdictCells(const Verdict& v, bool graded)
{
    if (!graded || !v.classified) {
        // An ungraded or unclassified verdict gives ten empty cells, keeping every row as wide as
        // the header.
        return std::vector<std::string>(verdictColumns().size());
    }
    return {std::string(kindName(v.kind)),
            v.s0Text,
            v.s0Error,
            v.v0Text,
            v.v0Error,
            v.aText,
            v.aError,
            rowList(v.positionOutside),
            rowList(v.velocityOutside),
            v.questions.empty() ? "" : (v.answer ? "yes" : "no")};
}

std::string gradeCsv(const std::vector<GradedFile>& graded, bool withKey)
{
    exchange::DelimitedWriter out(',', false, false);
    std::vector<std::string> header{"file"};
    // The header is file, the ten verdict columns and problem, plus three comparison columns when
    // there is a key.
    header.insert(header.end(), verdictColumns().begin(), verdictColumns().end());
    header.emplace_back("problem");
    if (withKey) {
        header.insert(header.end(), {"key_kind", "match", "differs"});
    }
    out.row(header);
    for (const GradedFile& file : graded) {
        std::vector<std::string> cells{file.name};
        const std::vector<std::string> verdict = verdictCells(file.verdict, file.problem.empty());
        cells.insert(cells.end(), verdict.begin(), verdict.end());
        cells.push_back(file.problem);
        if (withKey) {
            // A file without a comparison shows an empty key_kind and match "no", since a default
            // comparison has inKey false.
            const KeyComparison comparison = file.comparison.value_or(KeyComparison{});
            std::string differs;
            for (const std::string& what : comparison.differing) {
                if (!differs.empty()) {
                    differs += ' ';
                }
                differs += what;
            }
            cells.insert(cells.end(), {comparison.keyKind, comparison.matches() ? "yes" : "no", differs});
        }
        out.row(cells);
    }
    return out.take();
}

} // namespace quivela::exercises
