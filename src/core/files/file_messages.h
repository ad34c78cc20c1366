#pragma once
// The two lines that tell why a motion file could not be loaded or saved.
#include <string>
#include <string_view>

#include "files/motion_file.h"

namespace quivela::files {

struct MessageLines {
    std::string first;  // names the file
    std::string second; // the reason
};

MessageLines loadFailureMessage(std::string_view fileName, MotionFileProblem problem, int language);
MessageLines saveFailureMessage(std::string_view fileName, MotionFileProblem problem, int language);

} // namespace quivela::files
