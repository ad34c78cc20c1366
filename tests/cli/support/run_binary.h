#pragma once
// Runs the real quivela binary and captures what it prints.
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quivela::test {

struct BinaryRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file name in the temporary folder that no other test process uses at the
// same time (ctest runs tests in parallel).
inline std::string uniqueTempPath(const std::string& name)
{
    return "/tmp/quivela-" + std::to_string(getpid()) + "-" + name;
}

// Runs `command` in the shell and captures its standard output, its standard
// error and its exit status.
inline BinaryRun runCommand(const std::string& command)
{
    BinaryRun result;
    char errPath[] = "/tmp/quivela-stderr-XXXXXX";
    const int fd = mkstemp(errPath);
    if (fd >= 0) {
        close(fd);
    }
    FILE* pipe = popen((command + " 2>" + errPath).c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readWholeFile(errPath);
    std::remove(errPath);
    return result;
}

// `args` is passed to the shell as it stands (quote what needs quoting);
// `environment`, when given, goes before the program (e.g. "env -u DISPLAY").
inline BinaryRun runQuivela(const std::string& args, const std::string& environment = "")
{
    return runCommand(environment + " " + std::string(QUIVELA_BINARY) + " " + args);
}

} // namespace quivela::test
