#pragma once
// The two lines that tell why a motion file could not be loaded or saved, or
// why the settings file was not written.
#include <string>
#include <string_view>

#include "files/motion_file.h"

namespace quivela::files {

struct MessageLines {
    std::string first;  // names the file
    std::string second; // the reason
};

// The second line names the cause when the system gave one.
MessageLines loadFailureMessage(std::string_view fileName, const MotionFileStatus& status, int language);
MessageLines saveFailureMessage(std::string_view fileName, const MotionFileStatus& status, int language);

// Why the print size was not kept in the settings file `fileName`.
MessageLines settingsNotKeptMessage(std::string_view fileName, FileCause cause, int language);

} // namespace quivela::files
