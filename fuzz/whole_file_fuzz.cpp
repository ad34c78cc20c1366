// libFuzzer target for the whole-file writer: whatever stands under the name
// (nothing, a file, links and chains of links, dangling links, loops, a
// folder, a pipe nobody reads, a device), the write is all or nothing, follows
// links as a shell's `>` does, names its cause, and leaves no temporary file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/whole_file.h"
#include "support/consumers.h"
#include "support/fuzz_input.h"
#include "support/sandbox.h"

using namespace quivela;
using namespace quivela::files;
using fuzz::check;
namespace fs = std::filesystem;

namespace {

// The things placed under the written name before each write. kOccupants counts them and is the
// top of the pick range, not an occupant.
enum Occupant { Nothing, Regular, Chain, Dangling, DanglingNoFolder, Loop, Folder, Pipe, Device, MissingFolder, kOccupants };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const auto occupant = static_cast<Occupant>(input.pick(0, kOccupants - 1));
    const int links = input.pick(1, 45); // beyond the 40 links the system follows, too
    // The owner bits come from the input, and group and others always get read. Pick 6 gives 0644;
    // pick 0 gives 0044, which the Regular case expects to be refused unless access allows writing
    // anyway.
    const auto mode = static_cast<mode_t>(input.pick(0, 7) << 6 | 044);
    // The rest of the input becomes the bytes to write, so every choice above must be read first.
    const std::string bytes(input.rest());
    // Each run starts empty, so files from an earlier input cannot change the outcome.
    fuzz::emptySandbox();
    const std::string box = fuzz::sandbox();
    std::string path = box + "/out.png";
    std::string target = path; // the file that must end up holding the bytes
    const std::string old = "old bytes";
    switch (occupant) {
    case Nothing: break;
    case Regular:
        // The temporary stream closes at the end of the statement, so the old bytes are on disk
        // before the permissions change.
        std::ofstream(path, std::ios::binary) << old;
        fs::permissions(path, static_cast<fs::perms>(mode));
        break;
    case Chain:
        target = box + "/end.png";
        std::ofstream(target, std::ios::binary) << old;
        for (int i = 1; i <= links; ++i) {
            // link1 names end.png and each later link names the one before, by relative names
            // inside the box. With links = 3 the chain is link3, link2, link1, end.png, and the
            // write goes through link3.
            fs::create_symlink(i == 1 ? "end.png" : "link" + std::to_string(i - 1), box + "/link" + std::to_string(i));
        }
        path = box + "/link" + std::to_string(links);
        break;
    case Dangling:
        fs::create_directory(box + "/sub");
        // The link's relative target lies in an existing folder, so the write must create
        // sub/made.png through the link.
        fs::create_symlink("sub/made.png", path);
        target = box + "/sub/made.png";
        break;
    case DanglingNoFolder: fs::create_symlink("nowhere/made.png", path); break;
    case Loop: fs::create_symlink("out.png", path); break;
    case Folder: fs::create_directory(path); break;
    case Pipe: ::mkfifo(path.c_str(), 0600); break;
    case Device: fs::create_symlink("/dev/null", path); break;
    case MissingFolder: path = box + "/nowhere/out.png"; break;
    case kOccupants: break;
    }

    const FileCause cause = writeWholeFile(path, bytes);
    check(!fuzz::twinLeftInSandbox(), "a temporary file was left");
    FileCause expected = FileCause::None;
    switch (occupant) {
    // A chain of 41 to 45 links must give LinkLoop, while 40 or fewer must resolve and write.
    case Chain: expected = links > 40 ? FileCause::LinkLoop : FileCause::None; break;
    case DanglingNoFolder:
    case MissingFolder: expected = FileCause::FolderMissing; break;
    case Loop: expected = FileCause::LinkLoop; break;
    case Folder: expected = FileCause::IsFolder; break;
    case Pipe: expected = FileCause::NotRegularFile; break;
    // AT_EACCESS checks the effective ids against the mode just set, so a user allowed to write
    // regardless expects success even at 0044.
    case Regular: expected = ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? FileCause::None
                                                                                        : FileCause::PermissionDenied;
        break;
    // Nothing, Dangling and Device must all succeed.
    default: break;
    }
    check(cause == expected, "the write ended otherwise than a shell's > would");
    // No file is compared for these: the device, the fifo and the folder hold no bytes to read
    // back.
    if (occupant == Device || occupant == Pipe || occupant == Folder) {
        return 0;
    }
    struct stat info {};
    if (cause == FileCause::None) {
        check(fuzz::fileContent(target) == bytes, "the target does not hold the bytes");
        // Only a replaced regular file must keep exactly the permission bits chosen above.
        check(::stat(target.c_str(), &info) == 0 && (occupant != Regular || (info.st_mode & 0777) == mode),
              "a replaced file lost its permissions");
    } else if (occupant == Regular || occupant == Chain) {
        // Only Regular and Chain had old bytes that a refusal must leave in place.
        check(fuzz::fileContent(target) == old, "a refused write changed the file");
    }
    if (occupant == Chain || occupant == Dangling || occupant == Loop) {
        // lstat examines the name itself: after success or refusal, the link must still be a link,
        // not replaced by a file.
        check(::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode), "a link was replaced");
    }
    return 0;
}
