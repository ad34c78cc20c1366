#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <random>

#include "files/descriptor.h"

namespace quivela::files {

namespace {

// As many links as the system follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// Where a chain of links ends, as opening the name would follow it: the last
// name may not exist yet (a dangling link names the file to create).
FileCause followLinks(const std::string& path, std::string& target)
{
    target = path;
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            return errno == ENOENT ? FileCause::None : causeOfError(errno, target);
        }
        if (!S_ISLNK(info.st_mode)) {
            return FileCause::None;
        }
        if (hop == kMostLinks) {
            return FileCause::LinkLoop;
        }
        char named[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), named, sizeof named);
        if (length < 0) {
            return causeOfError(errno, target);
        }
        const std::filesystem::path next(std::string(named, static_cast<std::size_t>(length)));
        target = next.is_absolute() ? next.string() : (std::filesystem::path(target).parent_path() / next).string();
    }
}

FileCause writeAll(const Descriptor& out, std::string_view bytes, const std::string& path)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(out.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0 ? FileCause::Other : causeOfError(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return FileCause::None;
}

// A device or a pipe is written into as it is. Opening a pipe waits for a
// reader: with none there, the open fails at once (ENXIO) instead.
FileCause writeInto(const std::string& path, std::string_view bytes)
{
    Descriptor out(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!out.valid()) {
        return causeOfError(errno, path);
    }
    const int flags = ::fcntl(out.get(), F_GETFL);
    if (flags < 0 || ::fcntl(out.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return causeOfError(errno, path);
    }
    const FileCause cause = writeAll(out, bytes, path);
    if (cause != FileCause::None) {
        return cause;
    }
    return out.close() ? FileCause::None : causeOfError(errno, path);
}

// Writes the twin and gives it the replaced file's owner and permissions; a
// twin that cannot be completed is removed.
FileCause writeTwin(const std::string& twin, std::string_view bytes, const struct stat* replaced)
{
    Descriptor out(::open(twin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
    if (!out.valid()) {
        return causeOfError(errno, twin);
    }
    FileCause cause = FileCause::None;
    if (replaced != nullptr) {
        if ((replaced->st_uid != ::geteuid() || replaced->st_gid != ::getegid()) &&
            ::fchown(out.get(), replaced->st_uid, replaced->st_gid) != 0) {
            // Not ours to give away: the new file stays the writer's.
        }
        if (::fchmod(out.get(), replaced->st_mode & 0777) != 0) {
            cause = causeOfError(errno, twin);
        }
    }
    if (cause == FileCause::None) {
        cause = writeAll(out, bytes, twin);
    }
    // A full disk may only show when the bytes reach it.
    if (cause == FileCause::None && ::fsync(out.get()) != 0) {
        cause = causeOfError(errno, twin);
    }
    if (!out.close() && cause == FileCause::None) {
        cause = causeOfError(errno, twin);
    }
    if (cause != FileCause::None) {
        ::unlink(twin.c_str());
    }
    return cause;
}

} // namespace

FileCause writeWholeFile(const std::string& path, std::string_view bytes)
{
    std::string target;
    if (const FileCause cause = followLinks(path, target); cause != FileCause::None) {
        return cause;
    }
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        return causeOfError(errno, target);
    }
    if (exists && S_ISDIR(info.st_mode)) {
        return FileCause::IsFolder;
    }
    // A device or a pipe (/dev/null, /dev/stdout) is written into, never
    // replaced by a file of the same name.
    if (exists && !S_ISREG(info.st_mode)) {
        return writeInto(target, bytes);
    }
    // A file the user may not write is refused as a shell's `>` refuses it,
    // even where the folder would let it be replaced.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return causeOfError(errno, target);
    }
    // A name of its own, so that two saves to one file at once cannot mix.
    const std::string twin = target + ".saving-" + std::to_string(std::random_device{}());
    if (const FileCause cause = writeTwin(twin, bytes, exists ? &info : nullptr); cause != FileCause::None) {
        return cause;
    }
    if (::rename(twin.c_str(), target.c_str()) != 0) {
        const FileCause cause = causeOfError(errno, target);
        ::unlink(twin.c_str());
        return cause;
    }
    return FileCause::None;
}

} // namespace quivela::files
