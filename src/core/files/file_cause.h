#pragma once
// Why a file could not be read or written, as a value the caller shows in the
// interface language; and the two file operations every reader and writer uses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quivela::files {

enum class FileCause : std::uint8_t {
    None,               // done
    NoSuchFile,         // the file does not exist (its folder does)
    FolderMissing,      // a folder on the way to it does not exist
    IsFolder,           // the name is a folder
    PermissionDenied,   // the user may not read or write it
    ReadOnlyFileSystem, // the disk is mounted read-only
    DiskFull,           // no room left (or the quota is used up)
    NotRegularFile,     // a pipe, a device or a socket where a file is read
    LinkLoop,           // the links never end at a file
    NameTooLong,        // the name is longer than the system takes
    TooLarge,           // more bytes than the reader takes
    IsLink,             // a link where only a plain file is replaced
    NotSettingsFile,    // a file of another size where the settings byte belongs
    Other,              // any other failure of the system (a read or write error)
};

// The cause of a failed system call on `path` from its errno. A missing entry
// tells a missing file from a missing folder by looking at the folder.
FileCause causeOfError(int error, const std::string& path);

// The cause in `language` (0 Italian, 1 English, 2 French), lower case, no full stop.
std::string causeText(FileCause cause, int language);

struct FileBytes {
    FileCause cause = FileCause::None;
    std::string bytes; // the whole file when cause is None, else empty
};

// Reads a regular file of at most `limit` bytes, without ever blocking: a pipe,
// a device or a folder is refused before it is opened (and checked again once
// opened), a longer file gives TooLarge and no more than limit + 1 bytes are read.
FileBytes readInputFile(const std::string& path, std::size_t limit);

} // namespace quivela::files
