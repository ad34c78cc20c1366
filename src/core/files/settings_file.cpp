#include "files/settings_file.h"

#include <fstream>

#include "errors.h"
#include "files/whole_file.h"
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
    std::string problem;
    if (!writeWholeFile(path, std::string(1, static_cast<char>(lab.printSize)), &problem)) {
        throw IoError("cannot write the settings file " + path + (problem.empty() ? "" : ": " + problem));
    }
    return true;
}

} // namespace quivela::files
