/*
 * Turns failed system calls and file modes into FileCause values, turns those into interface text,
 * and reads whole input files. causeOfError maps an errno, looking at the parent folder to tell a
 * missing file from a missing folder. causeText looks a cause up in texts::kFileCauses.
 * readInputFile uses both, checking the file's type before and after opening it.
 */
#include "files/file_cause.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/descriptor.h"
#include "texts/file_texts.h"

namespace quivela::files {

namespace {

// The table holds one text per cause from NoSuchFile to Other, read at index cause - 1, because
// None has no text.
static_assert(texts::kFileCauses.size() == static_cast<std::size_t>(FileCause::Other));

// Whether the folder that would hold `path` exists.
bool folderExists(const std::string& path)
{
    // A bare name such as "data.qvl" has an empty parent and is checked as the current folder ".".
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    struct stat info {};
    return ::stat(folder.empty() ? "." : folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileCause causeOfMode(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return FileCause::IsFolder;
    }
    // Pipes, devices, sockets and anything else that is not a plain file give NotRegularFile.
    return S_ISREG(mode) ? FileCause::None : FileCause::NotRegularFile;
}

} // namespace

FileCause causeOfError(int error, const std::string& path)
{
    switch (error) {
    case 0: return FileCause::None;
    case ENOENT: return folderExists(path) ? FileCause::NoSuchFile : FileCause::FolderMissing;
    case ENOTDIR: return FileCause::FolderMissing;
    case EISDIR: return FileCause::IsFolder;
    case EACCES:
    case EPERM: return FileCause::PermissionDenied;
    case EROFS: return FileCause::ReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT: return FileCause::DiskFull;
    case ELOOP: return FileCause::LinkLoop;
    case ENAMETOOLONG: return FileCause::NameTooLong;
    case ENXIO:
    case ENODEV: return FileCause::NotRegularFile;
    case EFBIG: return FileCause::TooLarge;
    default: return FileCause::Other;
    }
}

std::string causeText(FileCause cause, int language)
{
    if (cause == FileCause::None) {
        return {};
    }
    // at() throws for a value past the end of the table.
    return text(texts::kFileCauses.at(static_cast<std::size_t>(cause) - 1), language);
}

FileBytes readInputFile(const std::string& path, std::size_t limit)
{
    FileBytes result;
    // Opening a pipe waits for a writer and reading a device may never end:
    // only a regular file is opened, and the open itself never waits.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.cause = causeOfError(errno, path);
        return result;
    }
    result.cause = causeOfMode(info.st_mode);
    if (result.cause != FileCause::None) {
        return result;
    }
    // O_CLOEXEC closes the descriptor across exec, and Descriptor closes it on every return from
    // here.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) {
        result.cause = causeOfError(errno, path);
        return result;
    }
    // The name may have been replaced since it was looked at.
    result.cause = ::fstat(file.get(), &info) == 0 ? causeOfMode(info.st_mode) : causeOfError(errno, path);
    if (result.cause != FileCause::None) {
        return result;
    }
    // One byte more than the limit is enough to notice a longer file. A file of limit + 1 bytes or
    // more fills the buffer, got then exceeds limit, and TooLarge is returned without reading
    // further.
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n == 0) {
            break;
        }
        // An interrupted read adds nothing and is retried; any other error ends the read with its
        // cause.
        if (n < 0 && errno != EINTR) {
            result.cause = causeOfError(errno, path);
            return result;
        }
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    if (got > limit) {
        result.cause = FileCause::TooLarge;
        return result;
    }
    bytes.resize(got);
    result.bytes = std::move(bytes);
    return result;
}

} // namespace quivela::files
