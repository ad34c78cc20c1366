/*
 * Gives the file targets a scratch folder of their own: sandbox makes it once per process, under
 * /dev/shm when that is a folder and under the temporary folder otherwise, and removes it at exit.
 * emptySandbox clears it between runs, twinLeftInSandbox looks for leftover
 * "<name>.saving-<digits>" files, and fileContent reads a file whole for comparison.
 */
#include "sandbox.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quivela::fuzz {

namespace fs = std::filesystem;

const std::string& sandbox()
{
    // Never destroyed: the exit handler below still needs it.
    static const std::string& path = *new std::string([] {
        // In memory where there is a memory file system: fast, and nothing on disk.
        const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
        std::string pattern = base + "/quivela-fuzz-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, hence data(); without a folder no target can run,
        // so failure aborts.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        // Registered inside the one-time initializer, so the removal is set up once, and only
        // after the folder exists.
        std::atexit([] {
            std::error_code error;
            fs::remove_all(sandbox(), error);
        });
        return pattern;
    }());
    return path;
}

void emptySandbox()
{
    std::error_code error;
    // Errors are swallowed: a failed listing leaves the folder as it is.
    for (const auto& entry : fs::directory_iterator(sandbox(), error)) {
        fs::remove_all(entry.path(), error);
    }
}

bool twinLeftInSandbox(const std::vector<std::string>& named)
{
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(sandbox(), error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t at = name.rfind(".saving-");
        // ".saving-" is 8 characters, so at least one digit and nothing else must follow:
        // "a.saving-12" counts, "a.saving-" and "a.saving-1a" do not.
        if (at == std::string::npos || at + 8 == name.size() ||
            name.find_first_not_of("0123456789", at + 8) != std::string::npos) {
            continue;
        }
        if (std::find(named.begin(), named.end(), name) == named.end()) {
            return true;
        }
    }
    return false;
}

std::string fileContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "<none>";
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quivela::fuzz
