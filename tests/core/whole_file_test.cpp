#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/whole_file.h"
#include "support/temp_folder.h"
#include "support/ordinary_user.h"
#include "support/temporaries.h"
#include "support/without_waiting.h"

namespace quivela::files {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WholeFileTest : public test::TempFolderTest {
protected:
    WholeFileTest() : TempFolderTest("quivela-whole-") {}
};

// What a name stands for stays what it is: a folder is refused, a device
// (here behind a link, so that a fault could never replace the real one) is
// written into, and a link keeps pointing at the file that now holds the bytes.
TEST_F(WholeFileTest, FoldersDevicesAndLinksStayWhatTheyAre)
{
    fs::create_directory(dir / "folder");
    EXPECT_EQ(writeWholeFile((dir / "folder").string(), "x"), FileCause::IsFolder);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));

    fs::create_symlink("/dev/null", dir / "null");
    EXPECT_EQ(writeWholeFile((dir / "null").string(), "x"), FileCause::None);
    EXPECT_TRUE(fs::is_symlink(dir / "null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary left";
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    std::ofstream(dir / "target.png") << "old";
    fs::create_symlink(dir / "target.png", dir / "link.png");
    EXPECT_EQ(writeWholeFile((dir / "link.png").string(), "new"), FileCause::None);
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_EQ(contents(dir / "target.png"), "new");
}

// A replaced file keeps its permissions and nothing is left beside it.
TEST_F(WholeFileTest, AReplacedFileKeepsItsPermissions)
{
    const fs::path path = dir / "private.qvl";
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(writeWholeFile(path.string(), "new"), FileCause::None);
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Links are followed as a shell's `>` follows them: a dangling link gets its
// target written, a loop is refused and left as it was.
TEST_F(WholeFileTest, ADanglingLinkGetsItsTargetAndALoopIsRefused)
{
    fs::create_directory(dir / "out");
    fs::create_symlink("out/picture.png", dir / "dangling.png");
    EXPECT_EQ(writeWholeFile((dir / "dangling.png").string(), "bytes"), FileCause::None);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.png"));
    EXPECT_EQ(contents(dir / "out" / "picture.png"), "bytes");

    fs::create_symlink("b.png", dir / "a.png");
    fs::create_symlink("a.png", dir / "b.png");
    EXPECT_EQ(writeWholeFile((dir / "a.png").string(), "bytes"), FileCause::LinkLoop);
    EXPECT_TRUE(fs::is_symlink(dir / "a.png"));
    EXPECT_EQ(fs::read_symlink(dir / "a.png"), "b.png");
    EXPECT_FALSE(test::temporaryLeftBeside((dir / "a.png").string()));
    EXPECT_FALSE(test::temporaryLeftBeside((dir / "b.png").string()));

    fs::create_symlink("nowhere/picture.png", dir / "lost.png");
    EXPECT_EQ(writeWholeFile((dir / "lost.png").string(), "bytes"), FileCause::FolderMissing);
}

// A file the user may not write stays as it was even when its folder would let
// it be replaced; the cause of each failure is named.
TEST_F(WholeFileTest, AWriteProtectedFileIsRefusedAndEveryFailureHasItsCause)
{
    fs::permissions(dir, fs::perms::all);
    const std::string locked = (dir / "locked.qvl").string();
    std::ofstream(locked) << "old";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int cause = test::asOrdinaryUser([&] { return static_cast<int>(writeWholeFile(locked, "new")); });
    EXPECT_EQ(cause, static_cast<int>(FileCause::PermissionDenied));
    EXPECT_EQ(contents(locked), "old");
    EXPECT_FALSE(test::temporaryLeftBeside(locked));

    EXPECT_EQ(writeWholeFile((dir / "nowhere" / "x.qvl").string(), "x"), FileCause::FolderMissing);
    EXPECT_EQ(writeWholeFile("/dev/full", "x"), FileCause::DiskFull);
}

// A pipe is written into when someone reads it, and refused at once when no
// one does, instead of waiting for ever.
TEST_F(WholeFileTest, APipeWithoutReaderIsRefusedWithoutWaiting)
{
    const std::string pipe = (dir / "pipe.png").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(test::withoutWaiting(pipe, [&] { return writeWholeFile(pipe, "bytes"); }), FileCause::NotRegularFile);

    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(writeWholeFile(pipe, "bytes"), FileCause::None);
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 5);
    EXPECT_EQ(std::string(got, 5), "bytes");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

} // namespace
} // namespace quivela::files
