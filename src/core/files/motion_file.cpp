/*
 * Converts between a motion record and the headerless fixed-record file, and runs loads and saves
 * end to end. A load reads at most kLargestMotionFile bytes. decodeMotionFile then checks the size
 * and splits each 120-byte record into twelve length-prefixed code page 1252 fields, returned as
 * UTF-8 texts. applyLoadedRows hands these to receiveMotion, which sets each cell's text and
 * parsed number. The record is touched only after the whole file decoded without a problem. A save
 * encodes rows 1..rowCount and passes the bytes to writeWholeFile.
 */
#include "files/motion_file.h"

#include <algorithm>
#include <iterator>

#include "files/cp1252.h"
#include "files/whole_file.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"

namespace quivela::files {

namespace {

// Columns are numbered from 1, so columns 2, 4, … 12 are error columns, whose texts carry a
// two-character prefix before the number.
bool isErrorColumn(int columnNumber) { return columnNumber % 2 == 0; }

// The number a cell text stands for; an error text drops its first two
// characters (" ±"), and a text that is not a number reads as 0.
float cellNumber(const std::string& text, int columnNumber)
{
    std::string_view number = text;
    if (isErrorColumn(columnNumber)) {
        // Skips two characters, not two bytes: each step passes one lead byte and every following
        // UTF-8 continuation byte (10xxxxxx), so the three-byte " ±" goes whole, and " ±0.5"
        // leaves "0.5". A text of fewer than two characters leaves an empty rest.
        const std::string rest = [&] {
            std::size_t pos = 0;
            int skipped = 0;
            while (pos < text.size() && skipped < 2) {
                ++pos;
                while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
                    ++pos;
                }
                ++skipped;
            }
            return text.substr(pos);
        }();
        return parseNumber(rest).value_or(0.0F);
    }
    return parseNumber(number).value_or(0.0F);
}

} // namespace

std::string encodeMotionFile(const MotionRecord& motion, int rowCount)
{
    // A negative count writes an empty file; a count above kMotionRows writes only kMotionRows
    // records.
    rowCount = std::clamp(rowCount, 0, kMotionRows);
    std::string bytes(static_cast<std::size_t>(rowCount) * kRecordSize, '\0');
    for (int row = 1; row <= rowCount; ++row) {
        for (int c = 1; c <= kMotionColumns; ++c) {
            const std::string encoded =
                toCp1252(cutText(motion.text(static_cast<MotionColumn>(c), row), kCellTextCapacity));
            // The length byte can hold at most 9, so a converted text longer than that loses its
            // tail; the unused bytes of each field stay zero from the initial fill.
            const std::size_t length = std::min<std::size_t>(encoded.size(), kFieldSize - 1);
            // Example: row 2, column 3 starts at 1·120 + 2·10 = 140, with its length byte there
            // and its characters from 141.
            const std::size_t at = static_cast<std::size_t>(row - 1) * kRecordSize +
                                   static_cast<std::size_t>(c - 1) * kFieldSize;
            bytes[at] = static_cast<char>(length);
            std::copy_n(encoded.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(at + 1));
        }
    }
    return bytes;
}

DecodedMotionFile decodeMotionFile(std::string_view bytes)
{
    DecodedMotionFile result;
    if (bytes.empty()) {
        result.problem = MotionFileProblem::Empty;
        return result;
    }
    // A 250-byte file gives 250 % 120 = 10 and is refused here before any record is split.
    if (bytes.size() % kRecordSize != 0) {
        result.problem = MotionFileProblem::IncompleteRecord;
        return result;
    }
    const std::size_t records = bytes.size() / kRecordSize;
    if (records > static_cast<std::size_t>(kMotionRows)) {
        result.problem = MotionFileProblem::TooManyRecords;
        return result;
    }
    result.rows.resize(records);
    for (std::size_t r = 0; r < records; ++r) {
        for (std::size_t c = 0; c < static_cast<std::size_t>(kMotionColumns); ++c) {
            const std::string_view field = bytes.substr(r * kRecordSize + c * kFieldSize, kFieldSize);
            const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(field[0]), kFieldSize - 1);
            result.rows[r][c] = fromCp1252(field.substr(1, length));
        }
    }
    return result;
}

void applyLoadedRows(MotionRecord& m, const std::vector<MotionFileRow>& rows)
{
    const int n = static_cast<int>(std::min<std::size_t>(rows.size(), kMotionRows));
    // The rows are filled inside receiveMotion, which gets the file as the source and n as the row
    // count; the callback never refuses. Each number is parsed from the text as setText stored it,
    // so the number matches what the record shows.
    receiveMotion(m, MotionSource::file, n, [&](MotionRecord& r) {
        for (int row = 1; row <= n; ++row) {
            for (int c = 1; c <= kMotionColumns; ++c) {
                const auto column = static_cast<MotionColumn>(c);
                const std::string& text = rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)];
                r.setText(column, row, text);
                r.value(column, row) = cellNumber(r.text(column, row), c);
            }
        }
        return std::optional<Refusal>();
    });
}

MotionFileStatus loadMotionFile(MotionRecord& motion, const std::string& path)
{
    // Never read an unbounded file.
    return loadMotionBytes(motion, readInputFile(path, kLargestMotionFile));
}

MotionFileStatus loadMotionBytes(MotionRecord& motion, const FileBytes& file)
{
    // The reader stopped at the byte limit, so the file is reported as having too many records
    // with no system cause, and the message names the problem rather than an error.
    if (file.cause == FileCause::TooLarge) {
        return {MotionFileProblem::TooManyRecords, FileCause::None};
    }
    if (file.cause != FileCause::None) {
        return {MotionFileProblem::CannotOpen, file.cause};
    }
    const DecodedMotionFile decoded = decodeMotionFile(file.bytes);
    if (decoded.problem != MotionFileProblem::None) {
        return {decoded.problem, FileCause::None};
    }
    applyLoadedRows(motion, decoded.rows);
    return {};
}

MotionFileStatus saveMotionFile(const MotionRecord& motion, int rowCount, const std::string& path)
{
    const FileCause cause = writeWholeFile(path, encodeMotionFile(motion, rowCount));
    if (cause != FileCause::None) {
        return {MotionFileProblem::CannotWrite, cause};
    }
    return {};
}

} // namespace quivela::files
