/*
 * Runs the report command on sample motion files and on a small JSON entry written into a fresh
 * temporary folder, then checks the page size read from the PNG header, the text or JSON printed,
 * and the exit status. The fixture creates the folder and the entry before each test and deletes
 * the folder afterwards. Status 0 means a page was written; 3 means the motion was refused, with
 * the message on standard output; 2 means bad usage, with the message on standard error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/png_size.h"
#include "support/run_binary.h"

namespace quivela::test {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A temporary directory with a near-miss entry: a uniform motion with one
// position 0.5 off its line, errors ±0.2.
class ReportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the X's in place, so the pattern must be a writable array, and the
        // array then holds the new folder's name.
        char pattern[] = "/tmp/quivela-report-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::ofstream(path("near_miss.json"))
            << R"({ "positions": ["0","3","6.7","9","12","15"], "positionAbsoluteError": "0.2", "timeErrorMode": 0 })";
    }
    // The folder is removed through the shell together with every file the test left in it.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string sample(const std::string& name) { return std::string(QUIVELA_SOURCE_DIR) + "/samples/" + name; }

    std::string dir_;
};

TEST_F(ReportCliTest, PngIsThePageOfTwiceTheWidthAndFourTimesTheHeight)
{
    // With --lang it, only the conclusion line comes out in Italian; the other lines stay in
    // English.
    const BinaryRun run = runQuivela("--lang it report " + sample("accelerated.qvl") + " -o " + path("page.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    // The page is twice the preview's width and four times its height: a 523 x 367 preview gives
    // 1046 x 1468.
    EXPECT_EQ(pngSize(path("page.png")), std::make_pair(1046, 1468));
    EXPECT_EQ(run.out, path("page.png") + ": the print page of a 523 x 367 preview, 1046 x 1468 pixels, white on black\n"
                                          "tables: 12, 11, 10 rows\n"
                                          "Il moto è uniformemente accelerato\n");

    // A 300x200 --size gives a 600 x 800 page, and the upper-case ".PNG" is still taken as a PNG.
    const BinaryRun sized =
        runQuivela("--json report " + sample("uniform.qvl") + " -o " + path("small.PNG") + " --size 300x200");
    ASSERT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(pngSize(path("small.PNG")), std::make_pair(600, 800));
    EXPECT_TRUE(contains(sized.out, R"j("pageWidth":600,"pageHeight":800,"tableRows":[10,9,8],"motionKind":1,)j"))
        << sized.out;
}

TEST_F(ReportCliTest, AcceptAnswersTheQuestionsOfTheConclusions)
{
    struct Case {
        std::string option;
        std::string kind;
    };
    // With no --accept, or with "no", the entry is judged varying (kind 0), while "yes" gives kind
    // 1; the "no" case does not check the conclusions text.
    for (const Case& c : {Case{"", R"("motionKind":0,"conclusions":"The motion is varying")"},
                          Case{" --accept no", R"("motionKind":0,)"},
                          Case{" --accept yes", R"("motionKind":1,"conclusions":"The motion is uniforme")"}}) {
        const BinaryRun run =
            runQuivela("--lang en --json report " + path("near_miss.json") + " -o " + path("p.png") + c.option);
        ASSERT_EQ(run.status, 0) << c.option << run.err;
        EXPECT_TRUE(contains(run.out, c.kind)) << c.option << ": " << run.out;
    }
}

TEST_F(ReportCliTest, RefusalAndBadUsage)
{
    std::ofstream(path("refused.json")) << R"({ "positions": ["0","2","2","5"] })";
    // The refusal exits with 3, prints its message followed by an empty line, and writes no page;
    // pngSize gives (-1, -1) for a missing file.
    const BinaryRun refused = runQuivela("--lang en report " + path("refused.json") + " -o " + path("r.png"));
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.out, "incongruity on the spaces\n\n");
    EXPECT_EQ(pngSize(path("r.png")), std::make_pair(-1, -1));

    struct Bad {
        std::string args;
        const char* message;
    };
    const std::string entry = path("near_miss.json");
    const Bad cases[] = {
        {"report " + entry, "-o is required"},
        {"report " + entry + " -o " + path("x.jpg"), "-o names a .png or a .pdf file"},
        {"report " + entry + " -o " + path("x.png") + " --size 0x10", "--size width must be a whole number from 1 to"},
        {"report " + entry + " -o " + path("x.png") + " --size 500", "--size wants WxH"},
        {"report " + entry + " -o " + path("x.png") + " --size 500x9999", "--size height must be"},
        {"report " + entry + " -o " + path("x.png") + " --accept maybe", "--accept needs yes or no"},
        {"report " + entry + " " + entry + " -o " + path("x.png"), "unexpected argument"},
        {"report " + path("absent.qvl") + " -o " + path("x.png"), "no such file"},
        {"report " + entry + " -o " + path("no/such/dir/x.png"), "x.png”: no such folder"},
        {"report " + entry + " -o " + path("no/such/dir/x.pdf"), "x.pdf”: no such folder"},
        {"report " + entry + " -o " + path("x.svg"), "-o names a .png or a .pdf file"},
        {"report " + entry + " -o " + path("x.pdf") + " --format png", "--format png but -o names a .pdf file"},
    };
    // Every case must exit with 2, and its message only needs to appear somewhere in standard
    // error.
    for (const Bad& bad : cases) {
        const BinaryRun run = runQuivela(bad.args);
        EXPECT_EQ(run.status, 2) << bad.args;
        EXPECT_TRUE(contains(run.err, bad.message)) << bad.args << ": " << run.err;
    }
    // None of the failing runs left x.png behind.
    EXPECT_EQ(pngSize(path("x.png")), std::make_pair(-1, -1));
}

} // namespace
} // namespace quivela::test
