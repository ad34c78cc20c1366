#include <gtest/gtest.h>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

TEST(CliUsageTest, HelpAndBadUsage)
{
    const BinaryRun help = runQuivela("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: quivela"), std::string::npos);

    struct Bad {
        const char* args;
        const char* message;
    };
    for (const Bad& bad : {Bad{"--lang de show x.qvl", "unknown language 'de'"}, Bad{"--json", "no command given"},
                           Bad{"--lang", "--lang needs"}, Bad{"--json frobnicate", "unknown command 'frobnicate'"},
                           Bad{"--lang it --lang en show x.qvl", "--lang is given twice"}}) {
        const BinaryRun run = runQuivela(bad.args);
        EXPECT_EQ(run.status, 2) << bad.args;
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.args << ": " << run.err;
    }
}

// A result that cannot reach the standard output is not reported as done.
TEST(CliUsageTest, AFullStandardOutputIsAFailure)
{
    const std::string motion = std::string(QUIVELA_SOURCE_DIR) + "/samples/uniform.qvl";
    for (const std::string& command : {"show " + motion, "--json tables " + motion, std::string("timelaw --s0 0 --v0 1 --a 1")}) {
        const BinaryRun run = runQuivela(command + " >/dev/full");
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("cannot write the result to the standard output"), std::string::npos)
            << command << ": " << run.err;
    }
}

} // namespace
} // namespace quivela::test
