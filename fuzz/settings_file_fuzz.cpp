// libFuzzer target for the settings file: whatever stands under its name (a
// file of any bytes, a link, a dangling link, a loop, a folder, a pipe), the
// start never waits and keeps a valid print size, and the exit writes only
// our own one-byte file, leaving anything else, and what a link names, alone.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/settings_file.h"
#include "lab.h"
#include "support/consumers.h"
#include "support/fuzz_input.h"
#include "support/sandbox.h"

using namespace quivela;
using namespace quivela::files;
using fuzz::check;
namespace fs = std::filesystem;

namespace {

enum Occupant { Nothing, Regular, LinkToFile, DanglingLink, LinkLoop, Folder, Pipe, LinkToFolder, kOccupants };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const auto occupant = static_cast<Occupant>(input.pick(0, kOccupants - 1));
    const int chosen = input.pick(0, 16); // a print size as the dialog stores it (0: none chosen)
    const std::string bytes(input.rest());
    fuzz::emptySandbox();
    const std::string path = fuzz::sandbox() + "/Quivela.cfg";
    const std::string victim = fuzz::sandbox() + "/victim";
    std::ofstream(victim, std::ios::binary) << "precious";
    switch (occupant) {
    case Nothing: break;
    case Regular: std::ofstream(path, std::ios::binary) << bytes; break;
    case LinkToFile: fs::create_symlink("victim", path); break;
    case DanglingLink: fs::create_symlink("gone", path); break;
    case LinkLoop: fs::create_symlink("Quivela.cfg", path); break;
    case Folder: fs::create_directory(path); break;
    case Pipe: ::mkfifo(path.c_str(), 0600); break;
    case LinkToFolder: fs::create_directory(fuzz::sandbox() + "/folder"); fs::create_symlink("folder", path); break;
    case kOccupants: break;
    }

    // On the heap: clang 14 fails on a Lab declared in a function body.
    const auto lab = std::make_unique<Lab>();
    const SettingsFileState state = loadSettings(*lab, path);
    check(lab->printSize >= 1 && lab->printSize <= 16 && lab->storedPrintSize == lab->printSize,
          "the print size after the start is not valid");
    const bool ours = occupant == Regular && bytes.size() == 1;
    check((state == SettingsFileState::Loaded) ==
              (ours && static_cast<unsigned char>(bytes[0]) >= 1 && static_cast<unsigned char>(bytes[0]) <= 16),
          "a file loaded that is not a valid settings file, or the other way round");

    const int before = lab->printSize;
    lab->printSize = static_cast<std::uint8_t>(chosen);
    const SettingsSave save = saveSettingsIfChanged(*lab, path);
    check(fuzz::fileContent(victim) == "precious", "the file a link names was changed");
    check(!fuzz::twinLeftInSandbox(), "a temporary file was left");
    if (chosen == before) {
        check(!save.written && save.refused == FileCause::None, "an unchanged print size was written");
        return 0;
    }
    check(save.written == (occupant == Nothing || ours), "written where it must not be, or not where it must");
    if (save.written) {
        struct stat info {};
        check(::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode), "the settings file is not a plain file");
        check(fuzz::fileContent(path) == std::string(1, static_cast<char>(chosen)), "the settings file holds another byte");
        return 0;
    }
    const FileCause expected = occupant == Folder ? FileCause::IsFolder
                             : occupant == Pipe   ? FileCause::NotRegularFile
                             : occupant == Regular ? FileCause::NotSettingsFile
                                                : FileCause::IsLink;
    check(save.refused == expected, "the refusal names another cause");
    if (occupant == Regular) {
        check(fuzz::fileContent(path) == bytes, "a file of another size was changed");
    }
    return 0;
}
