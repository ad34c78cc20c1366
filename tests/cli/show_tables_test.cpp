/*
 * Checks the tables and show commands on sample motion files: the exact layout of the three
 * printed tables, that show repeats the same values in the same order, the JSON form of show, and,
 * for unusable files or wrong arguments, status 2 with nothing on standard output and a message in
 * the language chosen.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

std::string sample(const char* name) { return std::string(QUIVELA_SOURCE_DIR) + "/samples/" + name; }

// A final newline adds no empty entry, so the count equals the number of printed lines.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

TEST(ShowTablesTest, TablesPrintsTheThreePagesAsTheWindowPrintsThem)
{
    const BinaryRun run = runQuivela("tables " + sample("varied.qvl"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> out = lines(run.out);
    // Header and 8, 7 and 6 rows, each line followed by an empty one.
    ASSERT_EQ(out.size(), 2U * (9 + 8 + 7));
    EXPECT_EQ(out[0], "\t\tSpazio (cm)        Tempo (s)");
    EXPECT_EQ(out[1], "");
    // Printed lines sit at even indices: the first table's header is at 0 and its 8 rows run from
    // 2 to 16; the next tables use 18 to 32 and 34 to 46.
    EXPECT_EQ(out[16], "\t\t171.50 ± 0.2       7.00 ± 0.01");
    EXPECT_EQ(out[18], "\t\tVelocità (cm/s)       Tempo (s)");
    EXPECT_EQ(out[32], "\t\t63.50 ± 1.67          6.50 ± 0.01");
    EXPECT_EQ(out[34], "\t\tAcceler (cm/s²)       Tempo (s)");
    EXPECT_EQ(out[46], "\t\t18.00 ± 0.88          6.00 ± 0.01");
    // The odd indices are the blank separator lines.
    for (std::size_t i = 1; i < out.size(); i += 2) {
        EXPECT_EQ(out[i], "") << "line " << i;
    }
}

TEST(ShowTablesTest, ShowPrintsTheSameRowsAndTheFileRowCount)
{
    const BinaryRun tables = runQuivela("tables " + sample("accelerated.qvl"));
    const BinaryRun show = runQuivela("show " + sample("accelerated.qvl"));
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("Motion of 12 positions, source file, confirmed"), std::string::npos) << show.out;
    // Every row of every table, value and time, appears in the same order.
    std::size_t at = 0;
    for (const std::string& line : lines(tables.out)) {
        // Headers (lines holding "Tempo (s)") and blank lines are skipped, so only data rows are
        // sought.
        if (line.empty() || line.find("Tempo (s)") != std::string::npos) {
            continue;
        }
        // The value runs from after the two leading tabs to the first double space, e.g. "171.50 ±
        // 0.2".
        const std::string quantity = line.substr(2, line.find("  ") - 2);
        // Each search starts at the last match, so the values must appear in the same order,
        // though not necessarily next to each other.
        at = show.out.find(quantity, at);
        ASSERT_NE(at, std::string::npos) << quantity;
    }

    const BinaryRun json = runQuivela("--json show " + sample("uniform.qvl"));
    ASSERT_EQ(json.status, 0) << json.err;
    for (const char* part : {"{\"schema\":1,\"motion\":{\"rowCount\":10,\"source\":\"file\",\"dataConfirmed\":true",
                             "\"accelerationsNonZero\":false", "\"positionError\":{\"text\":[\" ± 0.5\""}) {
        EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
    }
}

TEST(ShowTablesTest, UnusableFilesAndBadUsage)
{
    const std::string empty = uniqueTempPath("cli-empty.qvl");
    const std::string cut = uniqueTempPath("cli-cut.qvl");
    // Flushing the temporary stream creates a file with no bytes; the second file holds 130
    // identical bytes.
    std::ofstream(empty, std::ios::binary).flush();
    std::ofstream(cut, std::ios::binary) << std::string(130, '\x02');
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--lang en show " + empty, "Cannot load “" + empty + "”: the file is empty"},
        {"--lang fr tables " + cut, "pas un fichier de mouvement (taille)"},
        {"--lang it --json show " + uniqueTempPath("cli-missing.qvl"), "il file non esiste"},
        {"tables", "usage: quivela tables FILE.qvl"},
        {"show a.qvl b.qvl", "usage: quivela show FILE.qvl"},
    };
    for (const Case& c : cases) {
        const BinaryRun run = runQuivela(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        // Failures print nothing on standard output, only the message on standard error.
        EXPECT_TRUE(run.out.empty()) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    }
    std::remove(empty.c_str());
    std::remove(cut.c_str());
}

} // namespace
} // namespace quivela::test
