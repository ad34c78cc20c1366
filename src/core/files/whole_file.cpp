#include "files/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quivela::files {

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* problem)
{
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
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
