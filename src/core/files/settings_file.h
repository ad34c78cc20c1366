#pragma once
// The settings file: one byte, the print size, kept between runs.
#include <cstdint>
#include <string>

#include "files/file_cause.h"
#include "lab.h"

namespace quivela::files {

// "Quivela.cfg": the program title in `language` followed by ".cfg".
std::string settingsFileName(int language);

enum class SettingsFileState {
    Missing, // no file (or it cannot be opened): the default stays, silently
    Loaded,  // its byte is the print size now
    Damaged, // not one byte, a byte outside 1..16, or not a regular file: the default stays
};

// Reads the print size at start, never waiting (a pipe or a device is not read).
// Whatever the file holds, the program goes on: afterwards printSize is valid
// and storedPrintSize equals it.
SettingsFileState loadSettings(Lab& lab, const std::string& path);

struct SettingsSave {
    bool written = false;
    FileCause refused = FileCause::None; // why the print size was not kept
};

// At close: writes the print size when it differs from the stored one, through a
// temporary file renamed over the old one. Only a missing file or a regular
// one-byte file is written: a link, a folder, a pipe, a device or a file of
// another size is left alone and its cause returned, as is a write that failed
// (the old file then stays as it was).
SettingsSave saveSettingsIfChanged(Lab& lab, const std::string& path);

} // namespace quivela::files
