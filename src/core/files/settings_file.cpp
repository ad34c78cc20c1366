/*
 * Loads and saves the one-byte settings file that keeps lab.printSize between runs. loadSettings
 * first makes storedPrintSize equal printSize. It replaces both only when the file holds exactly
 * one byte in 1..16. saveSettingsIfChanged compares the two fields, so a size unchanged since the
 * load writes nothing. Before a save hands its single byte to writeWholeFile, it inspects the
 * existing name with lstat.
 */
#include "files/settings_file.h"

#include <sys/stat.h>

#include <cerrno>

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
    // Only one byte is asked for. A missing file, a missing folder, a denied permission, a link
    // loop or an overlong name counts as Missing; every other failure counts as Damaged.
    const FileBytes file = readInputFile(path, 1);
    switch (file.cause) {
    case FileCause::None: break;
    case FileCause::NoSuchFile:
    case FileCause::FolderMissing:
    case FileCause::PermissionDenied:
    case FileCause::LinkLoop:
    case FileCause::NameTooLong: return SettingsFileState::Missing;
    default: return SettingsFileState::Damaged;
    }
    // An empty file fails this test as well as a longer one.
    if (file.bytes.size() != 1) {
        return SettingsFileState::Damaged;
    }
    // The byte is read unsigned, so a byte of 200 stays 200 and is refused by the range test
    // instead of turning negative.
    const int value = static_cast<unsigned char>(file.bytes[0]);
    if (value < kSmallestPrintSize || value > kLargestPrintSize) {
        return SettingsFileState::Damaged;
    }
    lab.storedPrintSize = static_cast<std::uint8_t>(value);
    lab.printSize = lab.storedPrintSize;
    return SettingsFileState::Loaded;
}

SettingsSave saveSettingsIfChanged(Lab& lab, const std::string& path)
{
    SettingsSave result;
    if (lab.printSize == lab.storedPrintSize) {
        return result;
    }
    // Updated before the write, so a refused or failed write is not retried by a later call while
    // printSize stays the same.
    lab.storedPrintSize = lab.printSize;
    // Only our own one-byte file is replaced: writing through a link in the
    // current folder would destroy whatever it points at.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            result.refused = FileCause::IsLink;
        } else if (S_ISDIR(info.st_mode)) {
            result.refused = FileCause::IsFolder;
        } else if (!S_ISREG(info.st_mode)) {
            result.refused = FileCause::NotRegularFile;
        } else if (info.st_size != 1) {
            result.refused = FileCause::NotSettingsFile;
        }
    } else if (errno != ENOENT) {
        result.refused = causeOfError(errno, path);
    }
    if (result.refused == FileCause::None) {
        result.refused = writeWholeFile(path, std::string(1, static_cast<char>(lab.printSize)));
    }
    result.written = result.refused == FileCause::None;
    return result;
}

} // namespace quivela::files
