#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

namespace fs = std::filesystem;

// While it lives, the programs this test starts cannot write more than 2 KiB
// to a file, as on a disk that fills up part-way through a write.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &small);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(OutputFilesTest, AWriteThatFailsPartWayKeepsTheOldFileAndSaysSo)
{
    const fs::path dir = uniqueTempPath("outputs");
    fs::create_directories(dir);
    const std::string motion = std::string(QUIVELA_SOURCE_DIR) + "/samples/accelerated.qvl";
    const std::string old(3000, 'o');
    struct Case {
        std::string name;
        std::string command;
        std::string args;
    };
    for (const Case& c : {Case{"g.png", "graph", "s-t " + motion}, Case{"r.png", "report", motion},
                          Case{"r.pdf", "report", motion}, Case{"m.qvl", "timelaw", "--s0 1 --v0 1 --a 1 --positions 40"}}) {
        const std::string& name = c.name;
        const std::string args = c.command + " " + c.args + " -o ";
        const fs::path out = dir / name;
        std::ofstream(out, std::ios::binary) << old;
        BinaryRun run;
        {
            const FileSizeLimit limit;
            run = runQuivela(args + out.string());
        }
        EXPECT_EQ(run.status, 2) << name << ": " << run.out;
        // A motion file is saved, pictures and pages are written; the limit makes the file too large.
        const std::string verb = name == "m.qvl" ? ": Cannot save “" : ": Cannot write “";
        EXPECT_EQ(run.err, "quivela " + c.command + verb + out.string() + "”: file too large\n");
        EXPECT_EQ(readWholeFile(out.string()), old) << name;
        // Nothing is left behind beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << name;
        fs::remove(out);

        // With room, the same command writes the file.
        const BinaryRun done = runQuivela(args + out.string());
        EXPECT_EQ(done.status, 0) << name << ": " << done.err;
        EXPECT_GT(fs::file_size(out), 2048U) << name;
        fs::remove(out);
    }
    fs::remove_all(dir);
}

// A file name may hold any bytes: the file gets exactly that name, and the
// JSON that reports it stays valid UTF-8.
TEST(OutputFilesTest, ANameThatIsNotUtf8IsWrittenAsGiven)
{
    const fs::path dir = uniqueTempPath("names");
    fs::create_directories(dir);
    const std::string motion = std::string(QUIVELA_SOURCE_DIR) + "/samples/uniform.qvl";
    for (const auto& [name, args] : std::vector<std::pair<std::string, std::string>>{
             {"\xff.png", "--json graph s-t " + motion + " -o "},
             {"\xfe.pdf", "--json report " + motion + " -o "},
             {"\xfd.png", "--json report " + motion + " -o "},
         }) {
        const fs::path out = dir / name;
        const BinaryRun run = runQuivela(args + "'" + out.string() + "'");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::exists(out)) << run.out;
        EXPECT_NE(run.out.find("\"output\":\"" + dir.string() + "/\\ufffd." + name.substr(2) + "\""),
                  std::string::npos)
            << run.out;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
    fs::remove_all(dir);
}

} // namespace
} // namespace quivela::test
