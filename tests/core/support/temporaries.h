#pragma once
// Whether a save left its temporary file ("NAME.saving-…") beside NAME.
#include <filesystem>
#include <string>

namespace quivela::test {

inline bool temporaryLeftBeside(const std::string& path)
{
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + ".saving";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace quivela::test
