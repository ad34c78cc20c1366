#pragma once
// A private folder for the targets that touch files: made at the first call,
// emptied between runs, removed when the fuzzer exits. Nothing outside it is
// ever named by a target.
#include <string>
#include <vector>

namespace quivela::fuzz {

// The folder's path, without a trailing slash.
const std::string& sandbox();

// Removes everything inside the sandbox.
void emptySandbox();

// Whether a file "NAME.saving-DIGITS" (a writer's twin) is left anywhere
// inside, other than one of the `named` files (an output may bear such a name).
bool twinLeftInSandbox(const std::vector<std::string>& named = {});

// The whole content of a file, or "<none>" when it cannot be read.
std::string fileContent(const std::string& path);

} // namespace quivela::fuzz
