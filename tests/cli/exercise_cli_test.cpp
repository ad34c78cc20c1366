// quivela exercise and quivela grade, run as a teacher runs them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/json_reader.h"
#include "support/run_binary.h"

namespace quivela::test {
namespace {

namespace fs = std::filesystem;

// The rows of a CSV table that has no quoted cells, split at the commas.
std::vector<std::vector<std::string>> csvRows(const std::string& text)
{
    // Every line becomes a row, the header included, and a trailing carriage return is dropped so
    // that CRLF files split the same way.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string>& cells = rows.emplace_back();
        // The extra comma keeps a trailing empty cell. With it, "a,b," splits into "a", "b" and
        // "", where getline alone would give only "a" and "b". An empty line gives one empty cell.
        std::istringstream split(line + ",");
        for (std::string cell; std::getline(split, cell, ',');) {
            cells.push_back(cell);
        }
    }
    return rows;
}

const cli::JsonValue& member(const cli::JsonValue& value, const std::string& key)
{
    // When the key is absent, a reference to a static default value is returned, so chained
    // lookups such as member(member(root, "grade"), "files") never dangle. When the key appears
    // more than once, the first match wins.
    static const cli::JsonValue none;
    for (const cli::JsonMember& m : value.members) {
        if (m.key == key) {
            return m.value;
        }
    }
    return none;
}

std::size_t columnOf(const std::vector<std::string>& header, const std::string& name)
{
    // When the name is missing from the header, the result is header.size(), one past the last
    // column.
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

class ExerciseCliTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = uniqueTempPath("exercise-cli");
        // Anything left from an earlier run under the same path is removed before the folder is
        // made again.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Every permission bit is granted, so the run under another user in the locked-folder test
        // can still reach the folders inside.
        fs::permissions(dir_, fs::perms::all);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string folder(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(ExerciseCliTest, TheClassGetsItsFilesAndGradeReproducesTheKey)
{
    // Eight files with seed 314 give a key with a header and eight rows, nine in all.
    const BinaryRun made = runQuivela("exercise --count 8 --seed 314 --kind mixed -o " + folder("class"));
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "8 motion files written in " + folder("class") + ", the key in " + folder("class") +
                            "/key.csv (seed 314)\n");
    const auto key = csvRows(readWholeFile(folder("class") + "/key.csv"));
    ASSERT_EQ(key.size(), 9U);
    EXPECT_EQ(key[1][0], "student-01.qvl");
    EXPECT_TRUE(fs::exists(folder("class") + "/student-08.qvl"));

    // The folder graded against its key: the same verdicts, every file matching.
    const BinaryRun graded = runQuivela("grade " + folder("class") + " --key " + folder("class") + "/key.csv");
    ASSERT_EQ(graded.status, 0) << graded.err;
    const auto rows = csvRows(graded.out);
    ASSERT_EQ(rows.size(), 9U);
    // The column indexes come from the grade output's header. They are looked up by name so that
    // the check does not depend on column order.
    const std::size_t match = columnOf(rows[0], "match");
    const std::size_t keyKind = columnOf(rows[0], "kind");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Grade lists the files in the same order as the key, so the rows are compared index by
        // index.
        EXPECT_EQ(rows[r][0], key[r][0]);
        for (const char* column : {"kind", "s0", "s0_error", "v0", "v0_error", "a", "a_error", "position_outside",
                                   "velocity_outside", "answer"}) {
            EXPECT_EQ(rows[r][columnOf(rows[0], column)], key[r][columnOf(key[0], column)]) << rows[r][0] << column;
        }
        EXPECT_EQ(rows[r][match], "yes") << rows[r][0];
        EXPECT_FALSE(rows[r][keyKind].empty());
    }
}

TEST_F(ExerciseCliTest, TheSameSeedGivesTheSameFilesByteForByte)
{
    // The same options are given before and after -o, so the check also shows that option order
    // does not change the output.
    const std::string options = " --count 4 --seed 99 --kind varied --noise 0.2 --positions 12";
    ASSERT_EQ(runQuivela("exercise" + options + " -o " + folder("one")).status, 0);
    ASSERT_EQ(runQuivela("exercise -o " + folder("two") + options).status, 0);
    for (const char* name : {"student-01.qvl", "student-04.qvl", "key.csv"}) {
        const std::string first = readWholeFile(folder("one") + "/" + name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, readWholeFile(folder("two") + "/" + name)) << name;
    }
    // --key - prints that key and leaves none in the folder.
    const BinaryRun printed = runQuivela("exercise" + options + " --key - -o " + folder("three"));
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, readWholeFile(folder("one") + "/key.csv"));
    EXPECT_FALSE(fs::exists(folder("three") + "/key.csv"));
    EXPECT_EQ(readWholeFile(folder("three") + "/student-04.qvl"), readWholeFile(folder("one") + "/student-04.qvl"));
}

TEST_F(ExerciseCliTest, BadSettingsAndFoldersAreRefusedWithTheirCause)
{
    // The "taken" folder starts with two student files, and its key has three rows.
    ASSERT_EQ(runQuivela("exercise --count 2 --seed 1 -o " + folder("taken")).status, 0);
    fs::create_directories(folder("plain"));
    std::ofstream(folder("plain") + "/file") << "x";
    // Each case must give exactly its stderr text, exit with status 2 and print nothing on stdout.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"exercise --count 3 -o " + folder("a") + " --a 5:1",
         "quivela exercise: acceleration a: the first value (5) is larger than the second (1)\n"},
        {"--lang fr exercise --count 3 -o " + folder("a") + " --kind uniform --a 1:2",
         "quivela exercise: accélération a : un mouvement uniforme n'en a pas\n"},
        {"exercise --count 3 -o " + folder("a") + " --s0=-2:4",
         "quivela exercise: initial position s0: the time law takes no negative value (-2)\n"},
        {"exercise --count 3 -o " + folder("a") + " --positions 100",
         "quivela exercise: --positions must be a whole number from 4 to 99 (not '100')\n"},
        {"exercise --count 1001 -o " + folder("a"),
         "quivela exercise: --count must be a whole number from 1 to 1000 (not '1001')\n"},
        {"exercise --count 3 -o " + folder("a") + " --noise much",
         "quivela exercise: noise: “much” is not a decimal number\n"},
        {"exercise --count 3 -o " + folder("a") + " --v0 2:",
         "quivela exercise: --v0 needs a range A:B, or one value (not '2:')\n"},
        {"exercise --count 3 -o " + folder("taken"),
         "quivela exercise: the folder " + folder("taken") +
             " already holds student-01.qvl (2 motion files in all): choose another folder or write over them "
             "(--force)\n"},
        {"exercise --count 3 -o " + folder("no/such"),
         "quivela exercise: cannot use the folder " + folder("no/such") + ": no such folder\n"},
        {"exercise --count 3 -o " + folder("plain/file"),
         "quivela exercise: cannot use the folder " + folder("plain/file") + ": it is not a folder\n"},
        {"exercise --count 3 -o -",
         "quivela exercise: -o names the folder of the files; the standard output cannot hold them (--key - "
         "prints the key there)\n"},
    };
    for (const auto& c : cases) {
        const BinaryRun run = runQuivela(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.err, c.message) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
    }
    // None of the refused runs may have created folder "a".
    EXPECT_FALSE(fs::exists(folder("a")));
    // The refused run on "taken" must leave its old key as it was: a header and two rows.
    EXPECT_EQ(csvRows(readWholeFile(folder("taken") + "/key.csv")).size(), 3U);
    // --force writes over the old files, so the key grows to a header and three rows.
    EXPECT_EQ(runQuivela("exercise --count 3 --force -o " + folder("taken")).status, 0);
    EXPECT_EQ(csvRows(readWholeFile(folder("taken") + "/key.csv")).size(), 4U);
}

TEST_F(ExerciseCliTest, AFolderTheUserMayNotWriteIsRefused)
{
    fs::create_directories(folder("locked"));
    // Every user may read and enter the folder, but no one may write to it.
    fs::permissions(folder("locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes anywhere: the run gives root up first.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    const BinaryRun run = runQuivela("exercise --count 2 -o " + folder("locked"), asUser);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quivela exercise: cannot use the folder " + folder("locked") + ": permission denied\n");
    EXPECT_TRUE(fs::is_empty(folder("locked")));
}

TEST_F(ExerciseCliTest, GradeGivesEveryFileItsRowAndNamesTheOnesItCannotRead)
{
    ASSERT_EQ(runQuivela("exercise --count 3 --seed 5 -o " + folder("class")).status, 0);
    const std::string first = folder("class") + "/student-01.qvl";
    // There are three inputs: a missing file, student-01, and "-", which reads student-02 from
    // standard input. The table goes to out.csv.
    const BinaryRun run = runQuivela("grade " + folder("missing.qvl") + " " + first + " - -o " + folder("out.csv") +
                                     " < " + folder("class") + "/student-02.qvl");
    // One unreadable input makes the run fail with status 2, but out.csv still gets a header and
    // one row per input. The failed row has an empty second cell and ends with the cause.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quivela grade: Cannot load “missing.qvl”: no such file\n");
    EXPECT_EQ(run.out, "");
    const auto rows = csvRows(readWholeFile(folder("out.csv")));
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[1][0], "missing.qvl");
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[1].back(), "Cannot load “missing.qvl”: no such file");
    EXPECT_EQ(rows[2][0], "student-01.qvl");
    EXPECT_FALSE(rows[2][1].empty());
    EXPECT_EQ(rows[3][0], "-");
    EXPECT_FALSE(rows[3][1].empty());

    // In the JSON form each graded file carries a key object whose match is true, and a verdict
    // whose kind is a string.
    const BinaryRun json = runQuivela("--json grade " + folder("class") + " --key " + folder("class") + "/key.csv");
    ASSERT_EQ(json.status, 0) << json.err;
    const cli::JsonValue root = cli::parseJson(json.out);
    const cli::JsonValue& files = member(member(root, "grade"), "files");
    ASSERT_EQ(files.items.size(), 3U);
    for (const cli::JsonValue& file : files.items) {
        EXPECT_TRUE(member(member(file, "key"), "match").boolean) << member(file, "file").text;
        EXPECT_EQ(member(member(file, "verdict"), "kind").kind, cli::JsonValue::Kind::String);
    }

    // dir_ holds only the class folder and out.csv, with no .qvl file directly inside it, so grade
    // refuses it as holding no motion files.
    const BinaryRun empty = runQuivela("grade " + dir_.string());
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "quivela grade: the folder " + dir_.string() + " holds no motion files (*.qvl)\n");
}

} // namespace
} // namespace quivela::test
