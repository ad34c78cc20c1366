#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "errors.h"
#include "files/settings_file.h"
#include "support/temporaries.h"

namespace quivela::files {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("quivela-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "Quivela.cfg").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void writeFile(const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readFile() const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
    std::string path;
};

TEST_F(SettingsFileTest, NameFollowsTheTitleInEveryLanguage)
{
    EXPECT_EQ(settingsFileName(0), "Quivela.cfg");
    EXPECT_EQ(settingsFileName(1), "Quivela.cfg");
    EXPECT_EQ(settingsFileName(2), "Quivela.cfg");
}

TEST_F(SettingsFileTest, AbsentFileKeepsTheDefaultAndNothingIsWrittenUnlessChanged)
{
    Lab lab;
    EXPECT_EQ(loadSettings(lab, path), SettingsFileState::Missing);
    EXPECT_EQ(lab.printSize, 8);
    EXPECT_EQ(lab.storedPrintSize, 8);
    EXPECT_FALSE(saveSettingsIfChanged(lab, path));
    EXPECT_FALSE(fs::exists(path));

    lab.printSize = 12;
    EXPECT_TRUE(saveSettingsIfChanged(lab, path));
    EXPECT_EQ(readFile(), std::string(1, '\x0c'));
    EXPECT_EQ(lab.storedPrintSize, 12);
    EXPECT_FALSE(test::temporaryLeftBeside(path));
    // Written once: a second close with the same size leaves the file alone.
    fs::remove(path);
    EXPECT_FALSE(saveSettingsIfChanged(lab, path));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SettingsFileTest, StoredByteIsThePrintSizeAndARewriteReplacesIt)
{
    writeFile(std::string(1, '\x03'));
    Lab lab;
    EXPECT_EQ(loadSettings(lab, path), SettingsFileState::Loaded);
    EXPECT_EQ(lab.printSize, 3);
    EXPECT_EQ(lab.storedPrintSize, 3);
    lab.printSize = 16;
    EXPECT_TRUE(saveSettingsIfChanged(lab, path));
    EXPECT_EQ(readFile(), std::string(1, '\x10'));

    Lab again;
    EXPECT_EQ(loadSettings(again, path), SettingsFileState::Loaded);
    EXPECT_EQ(again.printSize, 16);
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

class DamagedSettingsTest : public SettingsFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, KeepsTheDefaultAndGoesOn)
{
    writeFile(GetParam().bytes);
    Lab lab;
    EXPECT_EQ(loadSettings(lab, path), SettingsFileState::Damaged);
    EXPECT_EQ(lab.printSize, 8);
    EXPECT_EQ(lab.storedPrintSize, 8);
    // The damaged file is only replaced when the user changes the print size.
    EXPECT_FALSE(saveSettingsIfChanged(lab, path));
    EXPECT_EQ(readFile(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Bytes, DamagedSettingsTest,
                         ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"zero", std::string(1, '\0')},
                                           DamagedCase{"seventeen", std::string(1, '\x11')},
                                           DamagedCase{"highByte", std::string(1, '\xff')}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SettingsFileTest, ADirectoryInTheWayIsDamagedAtStartAndAnIoErrorAtClose)
{
    fs::create_directory(path);
    Lab lab;
    EXPECT_EQ(loadSettings(lab, path), SettingsFileState::Damaged);
    EXPECT_EQ(lab.printSize, 8);
    lab.printSize = 5;
    EXPECT_THROW(saveSettingsIfChanged(lab, path), IoError);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(test::temporaryLeftBeside(path));
}

} // namespace
} // namespace quivela::files
