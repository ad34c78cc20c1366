// The manual page and the bash completion against the program's own help: a
// command or an option added to the program and not to them fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

const std::string kManual = std::string(QUIVELA_SOURCE_DIR) + "/resources/man/quivela.1.in";
const std::string kCompletion = std::string(QUIVELA_SOURCE_DIR) + "/resources/completion/quivela";

// Every command of the overview with the options its --help lists.
std::map<std::string, std::set<std::string>> commandOptions()
{
    std::map<std::string, std::set<std::string>> commands;
    std::istringstream overview(runQuivela("--help").out);
    for (std::string line; std::getline(overview, line);) {
        // A command line of the overview is one indented by exactly two spaces whose next
        // character is a lowercase letter, so option lines such as "  --lang" are skipped; the
        // name runs to the next space, or to the end of the line when there is none.
        if (line.size() > 2 && line.compare(0, 2, "  ") == 0 && std::islower(static_cast<unsigned char>(line[2]))) {
            // operator[] adds the command with an empty option set, which the second loop fills
            // from that command's own --help.
            commands[line.substr(2, line.find(' ', 2) - 2)];
        }
    }
    for (auto& [command, options] : commands) {
        std::istringstream help(runQuivela(command + " --help").out);
        bool inOptions = false;
        for (std::string line; std::getline(help, line);) {
            // An empty line or one ending in ':' starts a new section, and only the section headed
            // exactly "options:" is read.
            if (line.empty() || line.back() == ':') {
                inOptions = line == "options:";
            } else if (inOptions && line.compare(0, 3, "  -") == 0) {
                // Only the first word after the two-space indent is kept, e.g. "  -o FILE ..."
                // gives "-o".
                options.insert(line.substr(2, line.find(' ', 2) - 2));
            }
        }
    }
    return commands;
}

// Splitting into a set makes comparisons ignore order and repeats.
std::set<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::set<std::string> all;
    for (std::string word; in >> word;) {
        all.insert(word);
    }
    return all;
}

std::string escapedForRoff(std::string option)
{
    // Each '-' becomes roff's "\-"; the next search starts at at + 2 to step over the pair just
    // written, so "--size" becomes "\-\-size".
    for (std::size_t at = option.find('-'); at != std::string::npos; at = option.find('-', at + 2)) {
        option.replace(at, 1, "\\-");
    }
    return option;
}

TEST(ManualCompletionTest, EveryCommandAndOptionIsInBoth)
{
    const auto commands = commandOptions();
    // An empty map would let every check below pass without testing anything.
    ASSERT_FALSE(commands.empty());
    const std::string manual = readWholeFile(kManual);
    const std::string completion = readWholeFile(kCompletion);
    const std::string offered = "local commands=\"";
    const std::size_t list = completion.find(offered) + offered.size();
    std::set<std::string> names;
    for (const auto& command : commands) {
        names.insert(command.first);
    }
    // The completion's command list must hold exactly the overview's commands, no more and no
    // fewer.
    EXPECT_EQ(words(completion.substr(list, completion.find('"', list) - list)), names);
    for (const auto& [command, options] : commands) {
        // The completion: "command) options="..." ;;" lists exactly the help's options.
        const std::string entry = "        " + command + ") options=\"";
        const std::size_t at = completion.find(entry);
        ASSERT_NE(at, std::string::npos) << command << " is not completed";
        const std::size_t start = at + entry.size();
        EXPECT_EQ(words(completion.substr(start, completion.find('"', start) - start)), options) << command;

        // The manual: the command's heading names every option.
        const std::size_t heading = manual.find("\"" + command + " ");
        ASSERT_NE(heading, std::string::npos) << command << " is not in the manual";
        const std::string line = manual.substr(heading, manual.find('\n', heading) - heading);
        for (const std::string& option : options) {
            EXPECT_NE(line.find(escapedForRoff(option)), std::string::npos) << command << " " << option;
        }
    }
}

// What bash offers after a Tab at the end of `line`, in the samples folder.
std::string completions(const std::string& line)
{
    // Changing to samples lets file names complete from the sample files; COMP_CWORD is the last
    // word's index, e.g. 1 for "quivela gr".
    const std::string script = std::string("cd ") + QUIVELA_SOURCE_DIR + "/samples && source " + kCompletion +
                               " && COMP_WORDS=(" + line +
                               ") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _quivela; echo \"${COMPREPLY[*]}\"";
    // bash reads the script on its standard input, and the answer comes back through a temporary
    // file.
    FILE* bash = popen("bash", "w");
    std::string out;
    if (bash == nullptr) {
        return out;
    }
    const std::string result = uniqueTempPath("completion.txt");
    fputs((script + " > " + result + "\n").c_str(), bash);
    // pclose waits for bash to finish, so the file is complete before it is read.
    pclose(bash);
    out = readWholeFile(result);
    std::remove(result.c_str());
    return out;
}

TEST(ManualCompletionTest, BashCompletesCommandsOptionsValuesAndFiles)
{
    EXPECT_EQ(completions("quivela gr"), "graph\n");
    EXPECT_EQ(completions("quivela --lang it rep"), "report\n");
    // An empty quoted word as the last word asks for every candidate.
    EXPECT_EQ(completions("quivela graph \"\""), "s-t v-t a-t\n");
    EXPECT_EQ(completions("quivela graph s-t uni"), "uniform.qvl\n");
    // The '=' is given as a word of its own.
    EXPECT_EQ(completions("quivela show uniform.qvl --units = c"), "cgs\n");
    EXPECT_EQ(completions("quivela report uniform.qvl --f"), "--format\n");
    EXPECT_EQ(completions("quivela --l"), "--lang\n");
}

} // namespace
} // namespace quivela::test
