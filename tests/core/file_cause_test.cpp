/*
 * Checks readInputFile, which returns the bytes of a regular file within a size limit and
 * otherwise a FileCause with no bytes. It also checks causeOfError, which maps errno values to
 * causes, and causeText, which gives each cause a short text per language. The fixture gives each
 * test a fresh temporary folder, and at() builds paths inside it. A table of prepared paths covers
 * links, pipes, folders, missing parents and over-long names.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_cause.h"
#include "motion/numbers.h"
#include "texts/texts.h"
#include "support/temp_folder.h"
#include "support/ordinary_user.h"
#include "support/without_waiting.h"

namespace quivela::files {
namespace {

namespace fs = std::filesystem;

class FileCauseTest : public test::TempFolderTest {
protected:
    // The prefix names the temporary folder this fixture creates.
    FileCauseTest() : TempFolderTest("quivela-cause-") {}
};

TEST_F(FileCauseTest, OnlyARegularFileWithinTheLimitIsRead)
{
    std::ofstream(at("ten")) << "0123456789";
    std::ofstream(at("empty")) << "";
    // A named pipe exists but is not a regular file, so it must be refused rather than read.
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    fs::create_directory(at("folder"));
    fs::create_symlink("ten", at("link"));
    // A link pointing at itself can never be resolved.
    fs::create_symlink("loop", at("loop"));

    struct Case {
        std::string path;
        std::size_t limit;
        FileCause cause;
        std::string bytes;
    };
    // Size 10 against limit 10 is read while limit 9 is refused, so the limit is inclusive; a path
    // that goes through the regular file "ten" counts as a missing folder.
    const Case cases[] = {
        {at("ten"), 10, FileCause::None, "0123456789"},
        {at("link"), 10, FileCause::None, "0123456789"},
        {at("empty"), 10, FileCause::None, ""},
        {at("ten"), 9, FileCause::TooLarge, ""},
        {at("missing"), 10, FileCause::NoSuchFile, ""},
        {at("nowhere/ten"), 10, FileCause::FolderMissing, ""},
        {at("ten/ten"), 10, FileCause::FolderMissing, ""},
        {at("folder"), 10, FileCause::IsFolder, ""},
        {at("pipe"), 10, FileCause::NotRegularFile, ""},
        {"/dev/zero", 10, FileCause::NotRegularFile, ""},
        {at("loop"), 10, FileCause::LinkLoop, ""},
        {at("") + std::string(5000, 'n'), 10, FileCause::NameTooLong, ""},
    };
    for (const Case& c : cases) {
        const FileBytes read = test::withoutWaiting(c.path, [&] { return readInputFile(c.path, c.limit); });
        // The path is cut to 200 characters so that the 5000-character name does not flood the
        // failure message.
        EXPECT_EQ(read.cause, c.cause) << c.path.substr(0, 200);
        EXPECT_EQ(read.bytes, c.bytes) << c.path.substr(0, 200);
    }
}

TEST_F(FileCauseTest, AFileTheUserMayNotReadIsRefused)
{
    const std::string path = at("secret");
    std::ofstream(path) << "x";
    // Only the owner may write and nobody may read.
    fs::permissions(path, fs::perms::owner_write);
    // The read runs as an ordinary user, since a superuser may read past file permissions.
    const int cause = test::asOrdinaryUser([&] { return static_cast<int>(readInputFile(path, 10).cause); });
    EXPECT_EQ(cause, static_cast<int>(FileCause::PermissionDenied));
}

TEST(FileCauseTextTest, EveryCauseHasAShortTextInEveryLanguage)
{
    struct Case {
        int error;
        FileCause cause;
        const char* english;
    };
    // Two errors can share a cause: EACCES and EPERM both give PermissionDenied, ENOSPC and EDQUOT
    // give DiskFull, and EIO falls through to Other.
    const Case cases[] = {
        {EISDIR, FileCause::IsFolder, "it is a folder"},      {EACCES, FileCause::PermissionDenied, "permission denied"},
        {EPERM, FileCause::PermissionDenied, "permission denied"}, {EROFS, FileCause::ReadOnlyFileSystem, "read-only file system"},
        {ENOSPC, FileCause::DiskFull, "disk full"},          {EDQUOT, FileCause::DiskFull, "disk full"},
        {ELOOP, FileCause::LinkLoop, "link loop"},           {ENXIO, FileCause::NotRegularFile, "not a regular file"},
        {EIO, FileCause::Other, "input/output error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(causeOfError(c.error, "/tmp/x"), c.cause) << c.english;
        EXPECT_EQ(causeText(c.cause, English), c.english);
    }
    EXPECT_EQ(causeText(FileCause::ReadOnlyFileSystem, Italian), "disco di sola lettura");
    EXPECT_EQ(causeText(FileCause::DiskFull, French), "disque plein");
    EXPECT_EQ(causeText(FileCause::None, French), "");
    // Every cause from 1 up to Other needs a non-empty text in each language that fits one message
    // line, counted in characters, not bytes; None, being 0, has the empty text.
    for (int c = 1; c <= static_cast<int>(FileCause::Other); ++c) {
        for (int language : {Italian, English, French}) {
            const std::string text = causeText(static_cast<FileCause>(c), language);
            EXPECT_FALSE(text.empty()) << c;
            EXPECT_LE(charCount(text), kMessageLineCapacity) << text;
        }
    }
}

} // namespace
} // namespace quivela::files
