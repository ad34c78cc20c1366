// libFuzzer target for the headless tool's command line: one argument per line,
// run through runCommandLine in the sandbox, which holds the three samples
// (u.qvl, a.qvl, v.qvl), an entry file (e.json), a class made by `exercise`
// (the folder c with its motion files, its key k.csv), a folder (d.qvl), a
// pipe (p.qvl), a link loop (l.png) and a dangling link (g.png -> out/g.png).
// A line "<<<" ends the arguments: what follows it is the standard input
// (for `-` and `--key -`), which is empty otherwise.
// Every '/' of an argument becomes '_', so no name reaches outside the sandbox;
// the standard output is /dev/null. The working folder is the sandbox:
// give the corpus folders and -artifact_prefix as absolute paths.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "support/consumers.h"
#include "support/fuzz_input.h"
#include "support/sandbox.h"

using quivela::fuzz::check;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMostArguments = 24;

const char* const kEntry =
    R"({"positions": ["0", "1.1", "3.9", "9.2", "16", "24.8"], "positionAbsoluteError": "0.5"})";

// The class of `exercise --count 3 --seed 1`, made once: each file's name and bytes.
std::vector<std::pair<std::string, std::string>>& classFiles()
{
    static std::vector<std::pair<std::string, std::string>> files;
    return files;
}

void makeClass()
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"exercise", "--count", "3", "--seed", "1", "-o", "c", "--key", "k.csv"};
    check(quivela::cli::runCommandLine(args, 1, in, out, err) == 0, "the class cannot be made");
    for (const auto& entry : fs::directory_iterator("c")) {
        classFiles().emplace_back(entry.path().string(), quivela::fuzz::fileContent(entry.path().string()));
    }
    classFiles().emplace_back("k.csv", quivela::fuzz::fileContent("k.csv"));
}

void layOutSandbox()
{
    quivela::fuzz::emptySandbox();
    fs::create_directory("c");
    for (const auto& [name, bytes] : classFiles()) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    for (const char* name : {"uniform", "accelerated", "varied"}) {
        fs::copy_file(std::string(QUIVELA_SAMPLES_DIR) + "/" + name + ".qvl", std::string(1, name[0]) + ".qvl");
    }
    std::ofstream("e.json") << kEntry;
    fs::create_directory("d.qvl");
    ::mkfifo("p.qvl", 0600);
    fs::create_symlink("l.png", "l.png");
    fs::create_directory("out");
    fs::create_symlink("out/g.png", "g.png");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int appArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication app(appArgc, appArgv);
    (void)argc;
    const int null = ::open("/dev/null", O_RDWR);
    check(null >= 0 && ::dup2(null, 0) == 0 && ::dup2(null, 1) == 1, "cannot put /dev/null on stdin and stdout");
    check(::chdir(quivela::fuzz::sandbox().c_str()) == 0, "cannot enter the sandbox");
    makeClass();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    quivela::fuzz::FuzzInput input(data, size);
    const int localeLanguage = input.pick(0, 2);
    std::vector<std::string> args;
    while (!input.empty() && args.size() < kMostArguments) {
        std::string arg = input.line();
        if (arg == "<<<") {
            break;
        }
        std::replace(arg.begin(), arg.end(), '/', '_');
        args.push_back(std::move(arg));
    }
    layOutSandbox();
    std::istringstream in{std::string(input.rest())};
    std::ostringstream out;
    std::ostringstream err;
    const int status = quivela::cli::runCommandLine(args, localeLanguage, in, out, err);
    check(status == 0 || status == 2 || status == 3, "an exit status that is not 0, 2 or 3");
    check(status == 0 || !err.str().empty() || status == 3, "a failure with nothing on stderr");
    check(!quivela::fuzz::twinLeftInSandbox(args), "a temporary file was left");
    check(fs::is_symlink(fs::symlink_status("l.png")) && fs::is_fifo(fs::symlink_status("p.qvl")) &&
              fs::is_directory(fs::symlink_status("d.qvl")),
          "a link, a pipe or a folder was replaced");
    check(fs::is_directory(fs::symlink_status("c")), "the class folder was replaced");
    return 0;
}
