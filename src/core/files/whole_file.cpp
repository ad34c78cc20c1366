#include "files/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace quivela::files {

namespace {

namespace fs = std::filesystem;

bool writeInto(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* problem)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return false;
    }
    // A device or a pipe (/dev/null, /dev/stdout) is written into, never
    // replaced by a file of the same name.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return writeInto(path, bytes);
    }
    // Through a link the file it names is replaced; the link stays.
    std::string target = path;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path named = fs::canonical(path, error);
        if (!error) {
            target = named.string();
        }
    }
    // A name of its own, so that two saves to one file at once cannot mix.
    const std::string temporary = target + ".saving-" + std::to_string(std::random_device{}());
    if (!writeInto(temporary, bytes)) {
        std::remove(temporary.c_str());
        return false;
    }
    // The file replaced keeps who may read and write it.
    if (fs::is_regular_file(status)) {
        fs::permissions(temporary, status.permissions(), error);
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::remove(temporary.c_str());
        if (problem != nullptr) {
            *problem = error.message();
        }
        return false;
    }
    return true;
}

} // namespace quivela::files
