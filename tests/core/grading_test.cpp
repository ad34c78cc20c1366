/*
 * Grades a folder of generated motion files against the key CSV written with them. The fixture
 * writes a mixed exercise with settings.accept set into a fresh folder before each test and
 * removes the folder afterwards. gradeFolder grades each file that motionFilesIn lists, in that
 * order. The tests check that an untouched folder reproduces the key, and that swapped, stray,
 * corrupt and missing files are each reported. They also cover a key resaved with semicolons,
 * decimal commas and a byte order mark, and keys that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <fstream>
#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "exercises/grading.h"
#include "files/whole_file.h"
#include "support/exercise_fixtures.h"
#include "texts/texts.h"

namespace quivela::exercises {
namespace {

using namespace exercise_fixtures;
namespace fs = std::filesystem;

class Grading : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = freshFolder("grade");
        ExerciseSettings settings = settingsFor(ExerciseKind::mixed, 12, 21);
        settings.accept = true;
        written_ = writeExercise(settings, into(folder_), English);
        // gtest streams the message only when the assertion fails, so problem is dereferenced only
        // when it holds a value.
        ASSERT_FALSE(written_.problem) << written_.problem->message;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<GradedFile> gradeFolder(const GradeOptions& options) const
    {
        std::vector<GradedFile> graded;
        // The graded files keep the order of motionFilesIn, which the next test compares index by
        // index with the exercise's files.
        for (const std::string& path : motionFilesIn(folder_.string(), English).paths) {
            graded.push_back(gradeFile(path, options, English));
        }
        return graded;
    }

    fs::path folder_;
    WrittenExercise written_;
};

TEST_F(Grading, AFolderOfGeneratedFilesReproducesTheKey)
{
    const ReadKey key = readKey(written_.keyPath, English);
    ASSERT_EQ(key.problem, "");
    const std::vector<GradedFile> graded = gradeFolder({std::nullopt, &key.key});
    ASSERT_EQ(graded.size(), written_.exercise.files.size());
    for (std::size_t i = 0; i < graded.size(); ++i) {
        const ExerciseFile& file = written_.exercise.files[i];
        EXPECT_EQ(graded[i].name, file.name);
        // Only the verdict cells are compared, so the files must reproduce the verdicts the key
        // records.
        EXPECT_EQ(verdictCells(graded[i].verdict, true), verdictCells(file.verdict, true)) << file.name;
        ASSERT_TRUE(graded[i].comparison);
        EXPECT_TRUE(graded[i].comparison->matches()) << file.name;
    }
    // The results table holds the key's verdict columns, row for row.
    auto rowsOf = [](const std::string& csv) {
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(csv);
        for (std::string line; std::getline(lines, line);) {
            // Trailing carriage returns are stripped so that CRLF lines split like LF lines.
            line.erase(line.find_last_not_of('\r') + 1);
            std::vector<std::string>& cells = rows.emplace_back();
            // The added comma keeps a trailing empty cell: "a," becomes "a,," and yields "a" and
            // "".
            std::istringstream split(line + ",");
            for (std::string cell; std::getline(split, cell, ',');) {
                cells.push_back(cell);
            }
        }
        return rows;
    };
    const auto results = rowsOf(gradeCsv(graded, true));
    const auto keyRows = rowsOf(written_.exercise.key);
    ASSERT_EQ(results.size(), keyRows.size());
    EXPECT_EQ(results[0], (std::vector<std::string>{"file", "kind", "s0", "s0_error", "v0", "v0_error", "a", "a_error",
                                                    "position_outside", "velocity_outside", "answer", "problem",
                                                    "key_kind", "match", "differs"}));
    for (std::size_t r = 0; r < results.size(); ++r) {
        EXPECT_EQ(results[r][0], keyRows[r][0]);
        // Result columns 1 to 10 (kind through problem) must equal the key's columns from 8 to the
        // end.
        EXPECT_EQ(std::vector<std::string>(results[r].begin() + 1, results[r].begin() + 11),
                  std::vector<std::string>(keyRows[r].begin() + 8, keyRows[r].end()));
        if (r > 0) {
            // Column 13 is "match", and every row after the header must say yes.
            EXPECT_EQ(results[r][13], "yes");
        }
    }
}

TEST_F(Grading, AFileOtherThanTheKeySaysIsFoundOut)
{
    // Student 1 hands in student 2's motion; a stray file and a corrupt one lie beside.
    const auto& files = written_.exercise.files;
    // The search finds a file whose verdict differs from the first's, so that handing it in is
    // detectable.
    std::size_t other = 1;
    while (verdictCells(files[other].verdict, true) == verdictCells(files[0].verdict, true)) {
        ++other;
    }
    ASSERT_EQ(files::writeWholeFile((folder_ / files[0].name).string(), files[other].bytes), files::FileCause::None);
    // The stray file has an upper-case extension and is still picked up and graded.
    ASSERT_EQ(files::writeWholeFile((folder_ / "extra.QVL").string(), files[1].bytes), files::FileCause::None);
    ASSERT_EQ(files::writeWholeFile((folder_ / "student-03.qvl").string(), "corrupt"), files::FileCause::None);
    // After one file is removed and the stray one added, the folder again holds 12 motion files.
    fs::remove(folder_ / files[3].name);

    const ReadKey key = readKey(written_.keyPath, English);
    const std::vector<GradedFile> graded = gradeFolder({std::nullopt, &key.key});
    std::map<std::string, const GradedFile*> byName;
    for (const GradedFile& g : graded) {
        byName[g.name] = &g;
    }
    ASSERT_EQ(graded.size(), 12U); // 11 of the class and the stray one
    EXPECT_FALSE(byName.at("student-01.qvl")->comparison->matches());
    EXPECT_FALSE(byName.at("student-01.qvl")->comparison->differing.empty());
    EXPECT_TRUE(byName.at("student-02.qvl")->comparison->matches());
    // A file the key does not list differs only in its "file" column.
    EXPECT_EQ(byName.at("extra.QVL")->comparison->differing, std::vector<std::string>{"file"});
    EXPECT_EQ(byName.at("student-03.qvl")->problem,
              "Cannot load “student-03.qvl”: not a motion file (wrong size)");
    // A file that cannot be loaded has no kind, so its kind differs from the key.
    EXPECT_EQ(byName.at("student-03.qvl")->comparison->differing, std::vector<std::string>{"kind"});

    // Key rows with no graded file come back as entries of their own, each carrying a problem
    // text.
    const std::vector<GradedFile> missing = keyFilesNotGraded(key.key, graded, English);
    ASSERT_EQ(missing.size(), 1U);
    EXPECT_EQ(missing[0].name, files[3].name);
    EXPECT_EQ(missing[0].problem, "in the key but not in the folder");
}

TEST_F(Grading, AKeySavedAgainByASpreadsheetStillServes)
{
    // Semicolons between cells and decimal commas in the numbers, as an Italian spreadsheet saves it.
    std::string resaved;
    for (char c : written_.exercise.key) {
        // Every comma becomes a semicolon, the cell separator such a spreadsheet uses.
        resaved += c == ',' ? ';' : c;
    }
    // A decimal point between two digits becomes a comma, e.g. "1.25" becomes "1,25".
    resaved = std::regex_replace(resaved, std::regex(R"((\d)\.(\d))"), "$1,$2");
    const fs::path keyPath = folder_ / "key-spreadsheet.csv";
    // The UTF-8 byte order mark is placed before the text, as the spreadsheet writes it.
    ASSERT_EQ(files::writeWholeFile(keyPath.string(), "\xEF\xBB\xBF" + resaved), files::FileCause::None);
    const ReadKey key = readKey(keyPath.string(), English);
    ASSERT_EQ(key.problem, "");
    ASSERT_EQ(key.key.rows.size(), 12U);
    for (const GradedFile& graded : gradeFolder({std::nullopt, &key.key})) {
        ASSERT_TRUE(graded.comparison);
        EXPECT_TRUE(graded.comparison->matches()) << graded.name;
    }
}

TEST_F(Grading, AKeyThatCannotServeSaysWhy)
{
    const fs::path noColumn = folder_ / "no-kind.csv";
    // The header lacks "kind", so the key is refused and the missing column is named.
    ASSERT_EQ(files::writeWholeFile(noColumn.string(), "file,s0,v0,a\r\nstudent-01.qvl,1,2,3\r\n"),
              files::FileCause::None);
    EXPECT_EQ(readKey(noColumn.string(), English).problem,
              "cannot read the key " + noColumn.string() + ": it has no column “kind”");
    // A key file that does not exist is reported with the no-such-file cause text.
    EXPECT_EQ(readKey((folder_ / "none.csv").string(), English).problem,
              "cannot read the key " + (folder_ / "none.csv").string() + ": no such file");
}

} // namespace
} // namespace quivela::exercises
