#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "files/whole_file.h"

namespace quivela::files {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("quivela-whole-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

// What a name stands for stays what it is: a folder is refused, a device
// (here behind a link, so that a fault could never replace the real one) is
// written into, and a link keeps pointing at the file that now holds the bytes.
TEST_F(WholeFileTest, FoldersDevicesAndLinksStayWhatTheyAre)
{
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(writeWholeFile((dir / "folder").string(), "x"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));

    fs::create_symlink("/dev/null", dir / "null");
    EXPECT_TRUE(writeWholeFile((dir / "null").string(), "x"));
    EXPECT_TRUE(fs::is_symlink(dir / "null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary left";
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    std::ofstream(dir / "target.png") << "old";
    fs::create_symlink(dir / "target.png", dir / "link.png");
    EXPECT_TRUE(writeWholeFile((dir / "link.png").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_EQ(contents(dir / "target.png"), "new");
}

// A replaced file keeps its permissions and nothing is left beside it.
TEST_F(WholeFileTest, AReplacedFileKeepsItsPermissions)
{
    const fs::path path = dir / "private.qvl";
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeWholeFile(path.string(), "new"));
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

} // namespace
} // namespace quivela::files
