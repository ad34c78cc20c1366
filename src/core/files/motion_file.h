#pragma once
// Motion files: 120-byte records of twelve 10-byte short strings (a length
// byte and up to 9 characters of code page 1252), one record per row, no header.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_cause.h"
#include "motion/motion_record.h"

namespace quivela::files {

inline constexpr std::size_t kRecordSize = 120;
inline constexpr std::size_t kFieldSize = 10;

// The twelve cell texts of one row, in column order, as UTF-8.
using MotionFileRow = std::array<std::string, kMotionColumns>;

enum class MotionFileProblem {
    None,
    CannotOpen,       // the file cannot be read: the cause says why
    Empty,            // no record at all
    IncompleteRecord, // the size is not a multiple of 120 bytes
    TooManyRecords,   // more than 100 records
    CannotWrite,      // the file (or its temporary twin) cannot be written: the cause says why
};

// How a load or a save ended; `cause` is set with CannotOpen and CannotWrite.
struct MotionFileStatus {
    MotionFileStatus(MotionFileProblem p = MotionFileProblem::None, FileCause c = FileCause::None)
        : problem(p), cause(c)
    {
    }
    bool ok() const { return problem == MotionFileProblem::None; }
    friend bool operator==(const MotionFileStatus& status, MotionFileProblem p) { return status.problem == p; }

    MotionFileProblem problem;
    FileCause cause;
};

// The bytes of a file holding rows 1..rowCount of the record.
std::string encodeMotionFile(const MotionRecord& motion, int rowCount);

struct DecodedMotionFile {
    MotionFileProblem problem = MotionFileProblem::None;
    std::vector<MotionFileRow> rows;
};

// Checks the whole file before anything is used: a file that cannot be used
// gives its problem and no rows. A length byte above 9 reads as 9.
DecodedMotionFile decodeMotionFile(std::string_view bytes);

// What a load does to the record once the file was read: texts, numbers
// (a text that is not a number reads as 0), fileRowCount and the source flags,
// accelerationsNonZero, the four fits, dataConfirmed; the conclusions of the
// previous motion are dropped and the graphs rescale.
void applyLoadedRows(MotionRecord& motion, const std::vector<MotionFileRow>& rows);

// The most bytes a reader takes: more than 100 records is refused anyway.
inline constexpr std::size_t kLargestMotionFile = (kMotionRows + 1) * kRecordSize;

// Applies what was read (at most kLargestMotionFile bytes, TooLarge beyond);
// the record is untouched unless the result is ok.
MotionFileStatus loadMotionBytes(MotionRecord& motion, const FileBytes& file);

// Reads and applies a file as loadMotionBytes does.
// Anything but a regular file (a pipe, a device, a folder) is refused unread.
MotionFileStatus loadMotionFile(MotionRecord& motion, const std::string& path);

// Writes rows 1..rowCount through a temporary file beside the target, renamed
// over it only when complete, so a failed save never destroys the old file.
MotionFileStatus saveMotionFile(const MotionRecord& motion, int rowCount, const std::string& path);

} // namespace quivela::files
