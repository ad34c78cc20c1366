// The command line itself: help, version, where options may stand, what is
// refused and with which status, with and without a display.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

// Absolute path of a bundled sample, so the cases do not depend on the working directory.
std::string sample(const char* name) { return std::string(QUIVELA_SOURCE_DIR) + "/samples/" + name; }

// Environment prefix that removes every variable naming a display or Qt platform and fixes the
// locale, so the binary finds no display.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=en_US.UTF-8";
// Environment prefix under which the cases below expect status 1 and the internal-fault message.
const std::string kInternalFault = "env QUIVELA_TEST_INTERNAL_FAULT=1";

struct Case {
    const char* name;
    std::string args;
    std::string environment;
    int status;
    std::string out; // a part of stdout, or "" for an empty stdout
    std::string err; // a part of stderr, or "" for an empty stderr
};

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, EndsWithItsStatusAndSaysWhy)
{
    const Case& c = GetParam();
    const BinaryRun run = runQuivela(c.args, c.environment);
    // stderr is printed on failure, to show why the status differs.
    EXPECT_EQ(run.status, c.status) << run.err;
    // An empty expectation demands exactly empty output; any other is a substring, so only the
    // telling part of a message is pinned.
    if (c.out.empty()) {
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
    if (c.err.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

// Every usage line starts with this prefix; EveryCommandHasItsHelp checks that each command's help
// is the prefix followed by the command's name.
const std::string kUsage = "usage: quivela [--lang it|en|fr] [--json] ";

// Statuses: 0 for success and help, 2 for a refused command line or a missing display, 1 only for
// an internal fault. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        Case{"HelpOnStdout", "--help", "", 0, kUsage + "COMMAND ...\n", ""},
        Case{"HelpAfterACommandIsThatCommandsHelp", "graph s-t x.qvl --help", "", 0,
             kUsage + "graph s-t|v-t|a-t FILE.qvl\n       -o OUT.png|OUT.svg|OUT.pdf", ""},
        Case{"ShortHelpBeforeTheArguments", "--lang fr show -h", "", 0, kUsage + "show FILE.qvl", ""},
        Case{"Version", "--version", "", 0, std::string("quivela ") + QUIVELA_VERSION + "\n", ""},
        Case{"GlobalOptionsAfterTheCommand", "show " + sample("uniform.qvl") + " --json --lang=it", "", 0,
             "{\"schema\":1,\"motion\":{\"rowCount\":10", ""},
        Case{"OptionValueAfterAnEqualsSign", "timelaw --s0=2 --v0=3 --a=-0.5 --positions=5 --json", "", 0,
             "\"source\":\"timeLaw\"", ""},
        Case{"WordsAfterTheSeparatorAreArguments", "show -- -no-such.qvl", "", 2, "", "“-no-such.qvl”"},
        Case{"UnknownCommandWithTheNearestName", "shwo x.qvl", "", 2, "",
             "quivela: unknown command 'shwo' (did you mean 'show'?)"},
        Case{"UnknownCommandFarFromAny", "homework --count 2", "", 2, "", "quivela: unknown command 'homework';"},
        Case{"UnknownOptionNamed", "show x.qvl --colour", "", 2, "", "quivela show: unknown option '--colour'\n"},
        Case{"RepeatedOptionNamed", "show x.qvl --units si --units=cgs", "", 2, "", "--units is given twice"},
        Case{"OptionWithoutItsValue", "graph s-t x.qvl -o", "", 2, "", "quivela graph: -o needs a value\n"},
        Case{"ExtraArgumentNamed", "tables a.qvl b.qvl", "", 2, "", "unexpected argument 'b.qvl' (usage: quivela tables"},
        Case{"NoCommand", "--json", "", 2, "", "no command given"},
        Case{"BadLanguage", "--lang de show x.qvl", "", 2, "", "unknown language 'de'"},
        Case{"LanguageTwice", "--lang it show x.qvl --lang en", "", 2, "", "--lang is given twice"},
        Case{"InternalFaultIsStatusOne", "show " + sample("uniform.qvl"), kInternalFault, 1, "",
             "quivela show: internal fault (a bug in Quivela, please report it): "},
        Case{"InternalFaultInTheInterfaceLanguage", "--lang it tables " + sample("uniform.qvl"), kInternalFault, 1,
             "", "quivela tables: errore interno (un difetto di Quivela, da segnalare): "},
        Case{"MotionFileWithoutDisplay", sample("uniform.qvl"), kNoDisplay, 2, "",
             "quivela show " + sample("uniform.qvl") + " prints that motion here"},
        Case{"DesktopWithoutDisplay", "", kNoDisplay, 2, "", "quivela: no display: the window cannot open here"},
        Case{"UnknownWordWithoutDisplay", "foo", kNoDisplay, 2, "", "quivela: unknown command 'foo'"},
        Case{"UnknownWordWithADisplayIsNotTheDesktop", "homework --count 2", "env QT_QPA_PLATFORM=offscreen", 2, "",
             "unknown command 'homework'"},
        Case{"HeadlessCommandWithoutDisplay", "--json show " + sample("varied.qvl"), kNoDisplay, 0,
             "\"rowCount\":8", ""}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// Every command named in the overview answers --help with its usage on stdout.
TEST(CommandHelpTest, EveryCommandHasItsHelp)
{
    const BinaryRun overview = runQuivela("--help");
    std::istringstream lines(overview.out);
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);) {
        // A command line of the overview is two spaces and a lowercase letter; the name runs to
        // the next space, so "  show FILE.qvl" gives "show", and with no space substr keeps the
        // rest.
        if (line.size() > 2 && line.compare(0, 2, "  ") == 0 && std::islower(static_cast<unsigned char>(line[2]))) {
            commands.push_back(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    // At least 8 commands must be found, so a parse that finds none cannot pass with an empty
    // loop.
    ASSERT_GE(commands.size(), 8U) << overview.out;
    for (const std::string& command : commands) {
        const BinaryRun help = runQuivela(command + " --help");
        EXPECT_EQ(help.status, 0) << command;
        // rfind from position 0 only succeeds when the help starts with the prefix.
        EXPECT_EQ(help.out.rfind(kUsage + command + " ", 0), 0U) << help.out;
        EXPECT_NE(help.out.find("\noptions:\n"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "") << command;
    }
}

// --name=value and --name value are the same words.
TEST(CommandHelpTest, EqualsSignAndSeparateValueGiveTheSameResult)
{
    // The global --json stands before the command in one run and after it in the other, values are
    // joined by = or separate, and the outputs must be byte for byte equal.
    const BinaryRun joined = runQuivela("--json timelaw --s0=2 --v0=3 --a=1 --units=si");
    const BinaryRun apart = runQuivela("timelaw --json --s0 2 --v0 3 --a 1 --units si");
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_EQ(joined.out, apart.out);
}

// Without a display, a file named alone gets a hint that works for that file,
// and its name reaches the terminal without its control bytes.
TEST(CliUsageTest, AFileWithoutDisplayGetsAHintThatWorks)
{
    const std::string entry = uniqueTempPath("entry.json");
    // A JSON data file, not a .qvl motion, so the hint must name conclude rather than show.
    std::ofstream(entry) << R"({"positions": ["0", "1.1", "3.9", "9.2", "16", "24.8"], "positionAbsoluteError": "0.5"})";
    const BinaryRun run = runQuivela(entry, kNoDisplay);
    EXPECT_EQ(run.status, 2);
    const std::string hint = "quivela: quivela conclude " + entry + " prints the conclusions of those data here\n";
    EXPECT_NE(run.err.find(hint), std::string::npos) << run.err;
    // The hint is then run as given, to prove it works without a display.
    const BinaryRun hinted = runQuivela("conclude " + entry + " --accept yes", kNoDisplay);
    EXPECT_EQ(hinted.status, 0) << hinted.err;
    // The file is removed before the next part, which needs no file.
    std::remove(entry.c_str());

    // The shell builds a file name that starts with an ESC byte and a colour sequence; the message
    // must show it as the four characters \x1b and hold no raw ESC.
    const BinaryRun escaped = runQuivela("\"$(printf '\\033[31mred.qvl')\"", kNoDisplay);
    EXPECT_EQ(escaped.status, 2);
    EXPECT_NE(escaped.err.find("quivela show \\x1b[31mred.qvl prints"), std::string::npos) << escaped.err;
    EXPECT_EQ(escaped.err.find('\x1b'), std::string::npos) << escaped.err;
}

// A result that cannot reach the standard output is not reported as done.
TEST(CliUsageTest, AFullStandardOutputIsAFailure)
{
    const std::string motion = sample("uniform.qvl");
    for (const std::string& command : {"show " + motion, "--json tables " + motion, std::string("timelaw --s0 0 --v0 1 --a 1"),
                                       std::string("--help"), std::string("graph --help"), std::string("--version")}) {
        // Writing to /dev/full fails for lack of space, so every command, help and version
        // included, must end with status 2 and say so.
        const BinaryRun run = runQuivela(command + " >/dev/full");
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("cannot write the result to the standard output"), std::string::npos)
            << command << ": " << run.err;
    }
}

} // namespace
} // namespace quivela::test
