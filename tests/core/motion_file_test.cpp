/*
 * Checks the fixed-size binary motion file at the byte level: CP1252 text conversion, a round trip
 * of an eight-row typed motion, refusal of files that are empty, not whole records or too many
 * records, decoding of odd length bytes and non-numeric text, and saving through a temporary file.
 * confirmedMotion builds a typed, accepted motion that encodes to 960 bytes, 120 per record. Most
 * tests encode it, decode the bytes and apply the rows to a fresh record. Only the load-error and
 * save tests touch the disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "files/cp1252.h"
#include "files/motion_file.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "support/temporaries.h"

namespace quivela::files {
namespace {

using C = MotionColumn;

MotionRecord confirmedMotion()
{
    MotionRecord r;
    // The positions are the squares of the times 0..7, so a parabola fit should find a t²
    // coefficient of 1.
    const float s[] = {0, 1, 4, 9, 16, 25, 36, 49};
    r.rowCount = 8;
    r.positionErrorMode = ErrorEqualAbsolute;
    for (int i = 1; i <= 8; ++i) {
        r.setCell(C::position, i, formatNumber(s[i - 1]), s[i - 1]);
        r.setCell(C::positionError, i, errorText("0.5"), 0.5F);
        r.setCell(C::time, i, formatNumber(i - 1), static_cast<float>(i - 1));
    }
    // Accepting the typed rows fills the columns derived from them, which the round trip then
    // compares too.
    acceptTypedMotion(r);
    return r;
}

std::string tempPath(const char* name)
{
    // Per process: other test runs may use the temporary folder at the same time.
    return (std::filesystem::temp_directory_path() /
            ("quivela-test-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

TEST(Cp1252Test, RoundTripAndReplacement)
{
    // ± and ² each have a single CP1252 byte; a character with no byte becomes '?', and so does
    // the unmapped byte 0x81 when read.
    EXPECT_EQ(toCp1252(" ± 0.5"), std::string(" \xB1 0.5"));
    EXPECT_EQ(toCp1252("(cm/s²)"), std::string("(cm/s\xB2)"));
    EXPECT_EQ(fromCp1252("\xB1\xB2\x80"), "±²€");
    EXPECT_EQ(toCp1252("π€"), "?\x80");
    EXPECT_EQ(fromCp1252("\x81"), "?");
}

TEST(MotionFileTest, EightRowsRoundTrip)
{
    const MotionRecord saved = confirmedMotion();
    const std::string bytes = encodeMotionFile(saved, 8);
    // Eight records of 120 bytes each.
    ASSERT_EQ(bytes.size(), 960U);
    // The typed error " ± 0.5" is 6 characters: its length byte, then zeros.
    EXPECT_EQ(bytes[10], 6);
    EXPECT_EQ(bytes[10 + 1 + 6], '\0');

    const DecodedMotionFile decoded = decodeMotionFile(bytes);
    ASSERT_EQ(decoded.problem, MotionFileProblem::None);
    MotionRecord loaded;
    applyLoadedRows(loaded, decoded.rows);
    EXPECT_EQ(loaded.fileRowCount, 8);
    EXPECT_TRUE(loaded.sourceFile);
    EXPECT_TRUE(loaded.dataConfirmed);
    // Every column's text must survive unchanged, derived columns included.
    for (int c = 1; c <= kMotionColumns; ++c) {
        for (int row = 1; row <= 8; ++row) {
            EXPECT_EQ(loaded.text(static_cast<C>(c), row), saved.text(static_cast<C>(c), row))
                << "column " << c << " row " << row;
        }
    }
    EXPECT_EQ(loaded.value(C::positionError, 3), 0.5F);
    EXPECT_EQ(loaded.value(C::velocity, 2), 3.0F);
    // Refitting the loaded rows recovers s = t², so the t² coefficient is 1.
    EXPECT_NEAR(loaded.positionParabolaFit.c2, 1.0F, 1e-5);
    EXPECT_TRUE(loaded.accelerationsNonZero);
}

TEST(MotionFileTest, UnusableFilesAreRefusedWhole)
{
    const std::string good = encodeMotionFile(confirmedMotion(), 8);
    struct Case {
        std::string bytes;
        MotionFileProblem problem;
    };
    // Decoding alone gives these results: empty input, one byte short of eight records, and 101
    // records of zeros, refused for their count.
    const Case cases[] = {
        {"", MotionFileProblem::Empty},
        {good.substr(0, 959), MotionFileProblem::IncompleteRecord},
        {std::string(101 * kRecordSize, '\0'), MotionFileProblem::TooManyRecords},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeMotionFile(c.bytes).problem, c.problem) << c.bytes.size() << " bytes";
    }
    // On disk: the current motion stays exactly as it was.
    const std::string path = tempPath("short.qvl");
    {
        std::ofstream out(path, std::ios::binary);
        // 605 bytes: five whole records and five stray bytes.
        out << good.substr(0, 600 + 5);
    }
    MotionRecord current = confirmedMotion();
    const std::string before = encodeMotionFile(current, 8);
    EXPECT_EQ(loadMotionFile(current, path), MotionFileProblem::IncompleteRecord);
    // Re-encoding gives the same bytes as before, so no cell changed.
    EXPECT_EQ(encodeMotionFile(current, 8), before);
    // The flag stays false because the motion came from typing, not from a file.
    EXPECT_FALSE(current.sourceFile);
    const MotionFileStatus missing = loadMotionFile(current, tempPath("does-not-exist.qvl"));
    EXPECT_EQ(missing, MotionFileProblem::CannotOpen);
    EXPECT_EQ(missing.cause, FileCause::NoSuchFile);
    // The temporary folder can be named as a path but is a folder, which is reported with its own
    // cause.
    const MotionFileStatus folder = loadMotionFile(current, std::filesystem::temp_directory_path().string());
    EXPECT_EQ(folder, MotionFileProblem::CannotOpen);
    EXPECT_EQ(folder.cause, FileCause::IsFolder);
    std::remove(path.c_str());
}

TEST(MotionFileTest, LengthByteAboveNineAndNonNumbers)
{
    std::string bytes(kRecordSize * 3, '\0');
    auto field = [&](int row, int column, const std::string& text, int lengthByte) {
        // A field's offset is whole records for the row, then kFieldSize bytes per column; the
        // length byte comes first and the text follows it.
        const std::size_t at = static_cast<std::size_t>(row) * kRecordSize + static_cast<std::size_t>(column) * kFieldSize;
        bytes[at] = static_cast<char>(lengthByte);
        bytes.replace(at + 1, text.size(), text);
    };
    field(0, 0, "123456789", 200); // read as 9 characters
    field(1, 0, "abc", 3);         // not a number: 0
    field(2, 0, "1e39", 4);        // too large: 0
    // Only row 1 gets a nonzero value in field 8, so with three rows the final expectation rests
    // on it alone.
    field(0, 8, "2.00", 4);
    const DecodedMotionFile decoded = decodeMotionFile(bytes);
    ASSERT_EQ(decoded.problem, MotionFileProblem::None);
    MotionRecord r;
    applyLoadedRows(r, decoded.rows);
    EXPECT_EQ(r.text(C::position, 1), "123456789");
    // A length byte larger than the field's room is cut to the nine characters that fit, and the
    // text reads as its number.
    EXPECT_EQ(r.value(C::position, 1), 123456789.0F);
    EXPECT_EQ(r.value(C::position, 2), 0.0F);
    EXPECT_EQ(r.value(C::position, 3), 0.0F);
    EXPECT_TRUE(r.accelerationsNonZero) << "rows 1..n-2 = row 1 only, which is 2.00";
}

TEST(MotionFileTest, SaveReplacesThroughATemporaryFile)
{
    const std::string path = tempPath("save.qvl");
    std::remove(path.c_str());
    const MotionRecord motion = confirmedMotion();
    ASSERT_EQ(saveMotionFile(motion, 8, path), MotionFileProblem::None);
    // The first save writes 8 × 120 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 960U);
    ASSERT_EQ(saveMotionFile(motion, 3, path), MotionFileProblem::None);
    // Saving three rows over eight leaves 360 bytes, so the old file is replaced whole, not
    // overwritten in place.
    EXPECT_EQ(std::filesystem::file_size(path), 360U);
    EXPECT_FALSE(test::temporaryLeftBeside(path));
    // A folder that does not exist fails as CannotWrite, with the FolderMissing cause.
    const MotionFileStatus lost = saveMotionFile(motion, 3, "/nonexistent-dir/x.qvl");
    EXPECT_EQ(lost, MotionFileProblem::CannotWrite);
    EXPECT_EQ(lost.cause, FileCause::FolderMissing);
    std::remove(path.c_str());
}

} // namespace
} // namespace quivela::files
