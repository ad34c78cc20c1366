// Files named on the command line: "-" for the standard streams, every cause
// of a failure named in the interface language, no input waited on or
// replaced by the output, nothing raw from a file or a name on the terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

namespace fs = std::filesystem;

const std::string kAny = "*";

std::string sample(const char* name) { return std::string(QUIVELA_SOURCE_DIR) + "/samples/" + name; }

// A folder of inputs the cases name as DIR/...: a copy of a sample, a FIFO
// for motions, entries and pictures, page entries (one set refused), and a
// motion whose first cell holds an escape, a NUL and a DEL.
class FilesFixture {
public:
    FilesFixture() : dir_(uniqueTempPath("command-files"))
    {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(sample("uniform.qvl"), dir_ / "u.qvl");
        for (const char* fifo : {"fifo.qvl", "fifo.json", "fifo.png"}) {
            mkfifo((dir_ / fifo).c_str(), 0600);
        }
        std::ofstream(dir_ / "e.json") << R"({"positions": ["0","1","4","9","16","25"]})";
        std::ofstream(dir_ / "refused.json") << R"({"positions": ["0","0","1"]})";
        std::string bytes = readWholeFile(sample("uniform.qvl"));
        bytes.replace(1, 3, std::string("\x1b\0\x7f", 3));
        std::ofstream(dir_ / "evil.qvl", std::ios::binary) << bytes;
    }
    ~FilesFixture() { fs::remove_all(dir_); }
    FilesFixture(const FilesFixture&) = delete;
    FilesFixture& operator=(const FilesFixture&) = delete;

    // `text` with DIR standing for the folder.
    std::string expand(std::string text) const
    {
        for (std::size_t at = text.find("DIR"); at != std::string::npos; at = text.find("DIR", at)) {
            text.replace(at, 3, dir_.string());
        }
        return text;
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

FilesFixture& files()
{
    static FilesFixture fixture;
    return fixture;
}

struct Case {
    const char* name;
    std::string args; // DIR is the fixture's folder; "timeout" keeps a blocked run from hanging the test
    int status;
    std::string out; // a part of stdout, "" for an empty one, kAny for any
    std::string err; // a part of stderr, "" for an empty one
    bool textOut = true; // stdout is text (not a picture or a page)
};

class CommandFilesTest : public testing::TestWithParam<Case> {};

TEST_P(CommandFilesTest, NamesTheCauseAndNeverWaits)
{
    const Case& c = GetParam();
    const BinaryRun run = runQuivela(files().expand(c.args), "timeout 20");
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.out != kAny) {
        if (c.out.empty()) {
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_NE(run.out.find(files().expand(c.out)), std::string::npos) << run.out;
        }
    }
    if (c.err.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(files().expand(c.err)), std::string::npos) << run.err;
    }
    // Nothing raw from a file or a name reaches the terminal.
    for (const std::string& text : {run.err, c.textOut ? run.out : std::string()}) {
        EXPECT_EQ(text.find('\x1b'), std::string::npos);
        EXPECT_EQ(text.find('\0'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandFilesTest,
    testing::Values(
        Case{"MissingFile", "--lang en show DIR/absent.qvl", 2, "",
             "quivela show: Cannot load “DIR/absent.qvl”: no such file\n"},
        Case{"MissingFolder", "--lang en graph s-t DIR/no/u.qvl -o DIR/x.png", 2, "", "DIR/no/u.qvl”: no such folder"},
        Case{"FolderInItalian", "--lang it tables DIR", 2, "", "Impossibile caricare «DIR»: è una cartella"},
        Case{"FifoMotionIsNotWaitedOn", "--lang en show DIR/fifo.qvl", 2, "", "“DIR/fifo.qvl”: not a regular file"},
        Case{"FifoEntryInFrench", "--lang fr confirm DIR/fifo.json", 2, "",
             "Impossible de lire « DIR/fifo.json » : pas un fichier ordinaire"},
        Case{"FifoReportInput", "--lang en report DIR/fifo.json -o DIR/r.png", 2, "", "not a regular file"},
        Case{"FifoOutputWithoutReader", "--lang en graph s-t DIR/u.qvl -o DIR/fifo.png", 2, "",
             "Cannot write “DIR/fifo.png”: not a regular file"},
        Case{"MissingOutputFolder", "--lang en timelaw --s0 1 --v0 1 --a 1 -o DIR/no/m.qvl", 2, "",
             "Cannot save “DIR/no/m.qvl”: no such folder"},
        Case{"OutputOverItsInput", "--lang en graph s-t DIR/u.qvl -o DIR/u.qvl", 2, "",
             "quivela graph: “DIR/u.qvl” is also the input: it is not replaced"},
        Case{"OutputOverItsInputByAnotherName", "--lang it confirm DIR/e.json -o DIR/./e.json", 2, "",
             "è anche il file letto: non viene sostituito"},
        Case{"GraphRefusesAnExtensionItCannotWrite", "graph s-t DIR/u.qvl -o DIR/x.eps", 2, "",
             "-o names a .png, a .svg or a .pdf file (got 'DIR/x.eps')"},
        Case{"ReportRefusesAnExtensionItCannotWrite", "report DIR/u.qvl -o DIR/x.jpeg", 2, "",
             "-o names a .png or a .pdf file"},
        Case{"MotionFromStandardInput", "show - < DIR/u.qvl", 0, "Motion of 10 positions, source file", ""},
        Case{"EntriesFromStandardInput", "--lang en conclude - < DIR/e.json", 0, "The motion is", ""},
        Case{"StandardInputThatIsNoMotion", "--lang en tables - < DIR/e.json", 2, "",
             "Cannot load “standard input”: not a motion file"},
        Case{"PictureToStandardOutput", "graph s-t DIR/u.qvl -o -", 0, "\x89PNG\r\n", "", false},
        Case{"PdfToStandardOutput", "report DIR/u.qvl -o - --format pdf --json", 0, "%PDF-", "", false},
        Case{"SvgToStandardOutput", "graph s-t DIR/u.qvl -o - --format svg", 0, "<?xml", "", false},
        Case{"RefusalBesideAnOutputOnStandardOutput",
             "--lang en confirm - -o - < DIR/refused.json", 3, "",
             "incongruity on the spaces\n"},
        Case{"ControlBytesOfAFileAreEscaped", "show DIR/evil.qvl", 0, "\\x1b\\x00\\x7f", ""},
        Case{"ControlBytesOfTablesAreEscaped", "tables DIR/evil.qvl", 0, "\t\t\\x1b\\x00", ""},
        Case{"ControlBytesOfANameAreEscaped", "show \"$(printf 'DIR/\\033[2J.qvl')\"", 2, "", "DIR/\\x1b[2J.qvl”"},
        Case{"ShowInItalian", "--lang it show DIR/u.qvl", 0,
             "Moto di 10 posizioni, origine file, confermato\n\nPosizioni\n    #  s (cm)", ""},
        Case{"ShowInFrench", "show DIR/u.qvl --lang fr", 0, "\nRégressions\n  parabole e-t          c0 = 12.08", ""},
        Case{"UnitsInForceWhenTheFileLoads", "--json show DIR/u.qvl --units si", 0,
             R"j("units":{"length":"(m)","velocity":"(m/s)","acceleration":"(m/s²)"})j", ""},
        Case{"UnitsOfTheConclusions", "--json conclude DIR/u.qvl --units=si", 0, "(m/s)", ""},
        Case{"ACauseForAFullStandardOutput", "--lang fr show DIR/u.qvl > /dev/full", 2, "",
             "impossible d'écrire le résultat sur la sortie standard : disque plein"},
        Case{"HelpToAFullStandardOutput", "--help > /dev/full", 2, "", "standard output: disk full"}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// What goes to the standard output is the output alone: it reads back as the file would.
TEST(CommandFilesStreamsTest, AMotionPipedOnIsTheMotionSaved)
{
    const std::string saved = uniqueTempPath("piped.qvl");
    const BinaryRun toFile = runQuivela("timelaw --s0 1 --v0 2 --a 0.5 --positions 9 -o " + saved);
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    const BinaryRun piped = runQuivela("timelaw --s0 1 --v0 2 --a 0.5 --positions 9 -o - --json", "");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, readWholeFile(saved));
    const BinaryRun back = runQuivela("--json show - < " + saved);
    const BinaryRun chain =
        runQuivela("--json show -", std::string(QUIVELA_BINARY) + " timelaw --s0 1 --v0 2 --a 0.5 --positions 9 -o - |");
    EXPECT_EQ(chain.status, 0) << chain.err;
    EXPECT_EQ(chain.out, back.out);
    std::remove(saved.c_str());
}

// A refused output leaves the input as it was.
TEST(CommandFilesStreamsTest, AnInputNamedAsTheOutputIsKept)
{
    const std::string input = files().dir() / "u.qvl";
    const std::string before = readWholeFile(input);
    const std::string link = files().dir() / "link.png";
    fs::create_symlink(input, link);
    const BinaryRun run = runQuivela("graph s-t " + input + " -o " + link);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(readWholeFile(input), before);
    fs::remove(link);
}

} // namespace
} // namespace quivela::test
