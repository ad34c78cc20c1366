/*
 * Checks loading a saved motion file into a motion record that already holds other work. A refused
 * file must leave every field a load could touch unchanged, and an accepted one must replace the
 * rows and clear the conclusions. File tests write bytes to per-process temporary paths, call
 * loadMotionFile and remove the file. Other tests skip the disk and chain encodeMotionFile,
 * decodeMotionFile and applyLoadedRows directly. A seeded random run sends arbitrary sizes and
 * bytes through the same load path, and the last test checks the localized failure message lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <unistd.h>

#include "files/file_messages.h"
#include "files/motion_file.h"
#include "support/motions.h"
#include "motion/numbers.h"
#include "texts/texts.h"

namespace quivela::files {
namespace {

using C = MotionColumn;
using test::squaresMotion;


// Everything a load may write.
auto snapshot(const MotionRecord& m)
{
    // Bundled as one tuple so that a single == compares every listed field of two snapshots;
    // fields left out here, such as fitText, are checked by name where a test needs them.
    return std::make_tuple(m.cellText, m.cellValue, m.rowCount, m.fileRowCount, m.dataConfirmed,
                           m.accelerationsNonZero, m.fitFailed, m.sourceFile, m.sourceTimeLaw, m.sourceSimulation,
                           m.conclusionsReady, m.rescalePositionGraph, m.positionParabolaFit, m.positionLineFit,
                           m.velocityLineFit, m.accelerationLineFit, m.conclusionLines);
}

std::string tempPath(const std::string& name)
{
    // Per process: other test runs may use the temporary folder at the same time.
    return (std::filesystem::temp_directory_path() /
            ("quivela-load-test-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A motion that differs from every file below, as a student's current work.
MotionRecord currentWork()
{
    // Five rows at 0.25 against the files' 0.5, a time-law source flag and a filled conclusion
    // line: each must change after a successful load and stay after a refused one, so they make
    // both outcomes visible.
    MotionRecord r = squaresMotion(5, 0.25F);
    r.sourceTimeLaw = true;
    r.lawRowCount = 5;
    r.conclusionsReady = true;
    r.conclusionLines[0] = "moto uniformemente accelerato";
    return r;
}

TEST(MotionFileLoadTest, EveryRefusalLeavesTheMotionAsItWas)
{
    // One valid eight-record file of 960 bytes, from which the cut and lengthened cases are
    // derived.
    const std::string good = encodeMotionFile(squaresMotion(8, 0.5F), 8);
    struct Case {
        const char* name;
        std::string bytes;
        MotionFileProblem problem;
    };
    // 959 bytes is one short of eight whole records and 961 is one over, so both give
    // IncompleteRecord; 1000 records plus 7 stray bytes still report TooManyRecords, so the count
    // check wins over the partial-record check.
    const Case cases[] = {
        {"empty", "", MotionFileProblem::Empty},
        {"cut", good.substr(0, 959), MotionFileProblem::IncompleteRecord},
        {"one-byte-more", good + "x", MotionFileProblem::IncompleteRecord},
        {"too-many", std::string(101 * kRecordSize, '\x04'), MotionFileProblem::TooManyRecords},
        {"much-too-many", std::string(1000 * kRecordSize + 7, '\x04'), MotionFileProblem::TooManyRecords},
    };
    for (const Case& c : cases) {
        const std::string path = tempPath(c.name);
        writeFile(path, c.bytes);
        MotionRecord m = currentWork();
        const auto before = snapshot(m);
        EXPECT_EQ(loadMotionFile(m, path), c.problem) << c.name;
        // Compared against the snapshot taken before the call, so any field that a refused load
        // wrote would show here.
        EXPECT_TRUE(snapshot(m) == before) << c.name;
        std::remove(path.c_str());
    }
    // A path that was never written fails at the open step, which must also leave the motion
    // untouched.
    MotionRecord m = currentWork();
    const auto before = snapshot(m);
    EXPECT_EQ(loadMotionFile(m, tempPath("missing")), MotionFileProblem::CannotOpen);
    EXPECT_TRUE(snapshot(m) == before);
}

TEST(MotionFileLoadTest, ALoadReplacesTheMotionAndItsConclusions)
{
    const std::string path = tempPath("ten.qvl");
    // Saved through the real save path, so the load reads exactly what saveMotionFile produced.
    ASSERT_EQ(saveMotionFile(squaresMotion(10, 0.5F), 10, path), MotionFileProblem::None);
    MotionRecord m = currentWork();
    // Set after currentWork so the check below can tell whether the load touched the fit texts.
    m.fitText[0][0] = "kept";
    ASSERT_EQ(loadMotionFile(m, path), MotionFileProblem::None);
    EXPECT_EQ(m.fileRowCount, 10);
    EXPECT_TRUE(m.sourceFile);
    EXPECT_FALSE(m.sourceTimeLaw);
    EXPECT_TRUE(m.dataConfirmed);
    // Conclusions from the previous motion are dropped, since the load replaced the data they
    // described.
    EXPECT_FALSE(m.conclusionsReady);
    EXPECT_TRUE(m.conclusionLines[0].empty());
    EXPECT_TRUE(m.rescalePositionGraph && m.rescaleVelocityGraph && m.rescaleAccelerationGraph);
    EXPECT_EQ(m.fitText[0][0], "kept") << "a file carries no fit texts";
    // Row 10 exists only in the loaded ten-row motion, and 81.00 is 9², the tenth of the squares
    // 0, 1, 4, and so on.
    EXPECT_EQ(m.text(C::position, 10), "81.00");
    EXPECT_EQ(m.sourceRowCount(), 10);
    std::remove(path.c_str());
}

TEST(MotionFileLoadTest, AccelerationsNonZeroFollowsTheLoadedRows)
{
    struct Case {
        int zeroRow; // 0: none
        bool previous;
        bool expected;
    };
    // Five rows: accelerations of rows 1..3 count, rows 4 and 5 hold no data.
    for (const Case& c : {Case{0, false, true}, Case{2, true, false}, Case{3, true, false}, Case{4, false, true}}) {
        MotionRecord saved = squaresMotion(5, 0.5F);
        if (c.zeroRow != 0) {
            saved.setCell(C::acceleration, c.zeroRow, "0.00", 0.0F);
        }
        MotionRecord m;
        m.accelerationsNonZero = c.previous;
        // Encoded and decoded without a file, so only applyLoadedRows decides the flag.
        applyLoadedRows(m, decodeMotionFile(encodeMotionFile(saved, 5)).rows);
        EXPECT_EQ(m.accelerationsNonZero, c.expected) << "zero in row " << c.zeroRow;
    }
}

TEST(MotionFileLoadTest, ShortTextsKeepTheirLengthAndCodePageCharacters)
{
    MotionRecord m;
    // Each of these texts fits a cell, so its encoded field holds the character count, the CP1252
    // bytes and then zero padding.
    m.setText(C::position, 1, "2²");
    m.setText(C::positionError, 1, " ± 0.5");
    m.setText(C::time, 1, "");
    const std::string bytes = encodeMotionFile(m, 1);
    ASSERT_EQ(bytes.size(), kRecordSize);
    // Field 1 at bytes 0..9: length 2, the digit, the single CP1252 byte for ², then seven zeros;
    // the length counts characters after conversion, one byte each.
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x02" "2\xB2\0\0\0\0\0\0\0", 10));
    // Field 2 starts at byte 10: length 6 for " ± 0.5", where ± is one byte, then three zeros to
    // fill ten.
    EXPECT_EQ(bytes.substr(10, 10), std::string("\x06 \xB1 0.5\0\0\0", 10));
    // An empty time still takes a whole field, with a zero length byte.
    EXPECT_EQ(bytes[20], '\0');

    // Bytes after the length are not part of the text.
    std::string dirty = bytes;
    // Overwrites exactly the seven padding bytes after "2²" (offsets 3..9), leaving the length
    // byte and the next field at offset 10 intact.
    dirty.replace(3, 7, "garbage");
    const DecodedMotionFile decoded = decodeMotionFile(dirty);
    ASSERT_EQ(decoded.problem, MotionFileProblem::None);
    // The length byte 2 limits the read, so the garbage is ignored and the CP1252 byte reads back
    // as ².
    EXPECT_EQ(decoded.rows[0][0], "2²");
    EXPECT_EQ(decoded.rows[0][1], " ± 0.5");
    EXPECT_EQ(decoded.rows[0][2], "");
}

TEST(MotionFileLoadTest, OneAndTwoRecordFilesLoad)
{
    // One and two rows are fewer than the derived fits need, yet the load still confirms the data.
    for (int n : {1, 2}) {
        MotionRecord m = currentWork();
        applyLoadedRows(m, decodeMotionFile(encodeMotionFile(squaresMotion(n, 0.5F), n)).rows);
        EXPECT_EQ(m.fileRowCount, n);
        EXPECT_TRUE(m.dataConfirmed);
        EXPECT_TRUE(m.fitFailed) << "the velocity or acceleration fit has no point";
        // A default FitResult shows that the fits are reset rather than left over from
        // currentWork's five rows.
        EXPECT_EQ(m.accelerationLineFit, FitResult{}) << "no line of the previous motion survives";
    }
}

// Random sizes and bytes: the reader never crashes or hangs, a refused file
// changes nothing, and an accepted one holds only finite numbers.
TEST(MotionFileLoadTest, RandomBytes)
{
    // A fixed seed makes every run repeat the same 400 rounds, so a failing round number can be
    // replayed.
    std::mt19937 random(20240611U);
    std::uniform_int_distribution<int> byte(0, 255);
    // Counts from 0 to 102 records cover an empty file, valid counts and counts past the record
    // limit.
    std::uniform_int_distribution<int> records(0, 102);
    std::uniform_int_distribution<int> extra(-3, 3);
    const std::string path = tempPath("random.qvl");
    for (int round = 0; round < 400; ++round) {
        int size = records(random) * static_cast<int>(kRecordSize);
        // Every third round moves the size by up to three bytes either way, so many sizes are not
        // whole records; max stops a zero-record round from going negative.
        if (round % 3 == 0) {
            size = std::max(0, size + extra(random));
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        for (char& b : bytes) {
            // Mostly small length bytes and digits, so that many fields read as numbers.
            b = static_cast<char>(round % 2 == 0 ? byte(random) : "0123456789.-e \x05\x09\xb1"[byte(random) % 17]);
        }
        writeFile(path, bytes);
        MotionRecord m = currentWork();
        const auto before = snapshot(m);
        // For a refused load only the unchanged snapshot is checked.
        if (!loadMotionFile(m, path).ok()) {
            EXPECT_TRUE(snapshot(m) == before) << "round " << round;
            continue;
        }
        // An accepted file must have been a whole number of records, each one becoming a row.
        ASSERT_EQ(static_cast<std::size_t>(m.fileRowCount) * kRecordSize, bytes.size());
        for (int c = 1; c <= kMotionColumns; ++c) {
            for (int row = 1; row <= m.fileRowCount; ++row) {
                // The limit is counted in characters, since CP1252 bytes above 127 read back as
                // text longer than one byte.
                EXPECT_LE(charCount(m.text(static_cast<C>(c), row)), kCellTextCapacity);
                EXPECT_TRUE(std::isfinite(m.value(static_cast<C>(c), row)));
            }
        }
        // Fits computed from random accepted rows must not overflow to infinity.
        for (const FitResult& fit : {m.positionParabolaFit, m.positionLineFit, m.velocityLineFit, m.accelerationLineFit}) {
            EXPECT_FALSE(std::isinf(fit.c0) || std::isinf(fit.c1) || std::isinf(fit.c2)) << "round " << round;
        }
    }
    // Removed once after all rounds, because every round rewrites the same path.
    std::remove(path.c_str());
}

TEST(MotionFileLoadTest, FailureMessagesNameTheFileAndTheReason)
{
    // A bare problem gives that problem's generic reason, here the size reason for a file that is
    // not made of whole records.
    const MessageLines it = loadFailureMessage("moto.qvl", MotionFileProblem::IncompleteRecord, quivela::Italian);
    EXPECT_EQ(it.first, "Impossibile caricare «moto.qvl»");
    EXPECT_EQ(it.second, "non è un file di moto (dimensione)");
    const MessageLines en = saveFailureMessage("a.qvl", MotionFileProblem::CannotWrite, quivela::English);
    EXPECT_EQ(en.first, "Cannot save “a.qvl”");
    EXPECT_EQ(en.second, "cannot write: nothing was changed");
    // The system's cause, where it gave one, in the interface language.
    EXPECT_EQ(saveFailureMessage("a.qvl", {MotionFileProblem::CannotWrite, FileCause::DiskFull}, quivela::French).second,
              "disque plein");
    EXPECT_EQ(loadFailureMessage("a.qvl", {MotionFileProblem::CannotOpen, FileCause::NoSuchFile}, quivela::Italian).second,
              "il file non esiste");
    // Every problem in every language, including CannotWrite passed through the load message, must
    // give a non-empty reason that fits a message line, counted in characters so that accented
    // text is measured as shown.
    for (int language : {quivela::Italian, quivela::English, quivela::French}) {
        for (MotionFileProblem p : {MotionFileProblem::CannotOpen, MotionFileProblem::Empty,
                                    MotionFileProblem::IncompleteRecord, MotionFileProblem::TooManyRecords,
                                    MotionFileProblem::CannotWrite}) {
            const MessageLines lines = loadFailureMessage("x", p, language);
            EXPECT_FALSE(lines.second.empty());
            EXPECT_LE(charCount(lines.second), kMessageLineCapacity) << lines.second;
        }
    }
}

} // namespace
} // namespace quivela::files
