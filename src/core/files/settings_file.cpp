#include "files/settings_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "errors.h"
#include "texts/shell_texts.h"

namespace quivela::files {

namespace {

constexpr int kSmallestPrintSize = 1;
constexpr int kLargestPrintSize = 16;

} // namespace

std::string settingsFileName(int language)
{
    return std::string(pick(texts::kTitles[texts::TitleProgram], language)) + ".cfg";
}

SettingsFileState loadSettings(Lab& lab, const std::string& path)
{
    lab.storedPrintSize = lab.printSize;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return SettingsFileState::Missing;
    }
    char byte = 0;
    if (!in.get(byte)) {
        return SettingsFileState::Damaged;
    }
    const int value = static_cast<unsigned char>(byte);
    if (value < kSmallestPrintSize || value > kLargestPrintSize) {
        return SettingsFileState::Damaged;
    }
    lab.storedPrintSize = static_cast<std::uint8_t>(value);
    lab.printSize = lab.storedPrintSize;
    return SettingsFileState::Loaded;
}

bool saveSettingsIfChanged(Lab& lab, const std::string& path)
{
    if (lab.printSize == lab.storedPrintSize) {
        return false;
    }
    lab.storedPrintSize = lab.printSize;
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.put(static_cast<char>(lab.printSize));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw IoError("cannot write the settings file " + path);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        throw IoError("cannot write the settings file " + path + ": " + error.message());
    }
    return true;
}

} // namespace quivela::files
