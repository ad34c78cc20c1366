#pragma once
// The settings file: one byte, the print size, kept between runs.
#include <cstdint>
#include <string>

#include "lab.h"

namespace quivela::files {

// "Quivela.cfg": the program title in `language` followed by ".cfg".
std::string settingsFileName(int language);

enum class SettingsFileState {
    Missing, // no file (or it cannot be opened): the default stays, silently
    Loaded,  // its byte is the print size now
    Damaged, // empty, unreadable or a byte outside 1..16: the default stays
};

// Reads the print size at start. Whatever the file holds, the program goes on:
// afterwards printSize is valid and storedPrintSize equals it.
SettingsFileState loadSettings(Lab& lab, const std::string& path);

// At close: writes the print size when it differs from the stored one, through a
// temporary file renamed over the old one. Returns whether it wrote; IoError when
// the file cannot be written (the old file then stays as it was).
bool saveSettingsIfChanged(Lab& lab, const std::string& path);

} // namespace quivela::files
