/*
 * Tests the one-byte settings file that holds the print size: loadSettings fills a Lab's printSize
 * and storedPrintSize from it, and saveSettingsIfChanged writes only when the two differ, then
 * makes them equal. Each test works in a fresh temporary folder from TempFolderTest, with path set
 * in SetUp to Quivela.cfg inside it. Damaged contents leave the default of 8 in place, and
 * whatever else stands at the path (a link, a folder, a pipe or another file) is neither loaded
 * nor replaced, with the refusal's cause reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/settings_file.h"
#include "files/file_messages.h"
#include "support/temp_folder.h"
#include "support/temporaries.h"
#include "support/without_waiting.h"

namespace quivela::files {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public test::TempFolderTest {
protected:
    SettingsFileTest() : TempFolderTest("quivela-settings-") {}
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // path is built from dir after the base SetUp has run, so it points inside this test's own
        // folder.
        path = (dir / "Quivela.cfg").string();
    }

    void writeFile(const std::string& bytes) const
    {
        // Writes raw bytes and truncates any earlier file; binary mode keeps bytes such as zero or
        // 0xff unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readFile() const { return readFile(path); }
    static std::string readFile(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        // Reads the whole file as bytes; a missing file yields an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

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
    // A missing file is reported as Missing, not Damaged, and both sizes stay at the default 8.
    EXPECT_EQ(loadSettings(lab, path), SettingsFileState::Missing);
    EXPECT_EQ(lab.printSize, 8);
    EXPECT_EQ(lab.storedPrintSize, 8);
    EXPECT_FALSE(saveSettingsIfChanged(lab, path).written);
    EXPECT_FALSE(fs::exists(path));

    lab.printSize = 12;
    EXPECT_TRUE(saveSettingsIfChanged(lab, path).written);
    // The file holds exactly one byte, the print size itself: 12 is written as byte 0x0c.
    EXPECT_EQ(readFile(), std::string(1, '\x0c'));
    EXPECT_EQ(lab.storedPrintSize, 12);
    // No temporary file may be left beside the settings file after the write.
    EXPECT_FALSE(test::temporaryLeftBeside(path));
    // Written once: a second close with the same size leaves the file alone.
    fs::remove(path);
    EXPECT_FALSE(saveSettingsIfChanged(lab, path).written);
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
    EXPECT_TRUE(saveSettingsIfChanged(lab, path).written);
    // 16 is stored as byte 0x10, and a new Lab below reads it back.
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
    // Each parameter is content other than a single byte in the accepted range: nothing, two
    // bytes, 0, 17 or 0xff, whereas 3, 12 and 16 load in the tests above.
    EXPECT_EQ(loadSettings(lab, path), SettingsFileState::Damaged);
    EXPECT_EQ(lab.printSize, 8);
    EXPECT_EQ(lab.storedPrintSize, 8);
    // The damaged file is only replaced when the user changes the print size.
    EXPECT_FALSE(saveSettingsIfChanged(lab, path).written);
    EXPECT_EQ(readFile(), GetParam().bytes);
}

// The last argument names each instance after its case, so a failure shows the case, e.g. the one
// ending in zero.
INSTANTIATE_TEST_SUITE_P(Bytes, DamagedSettingsTest,
                         ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"two", "\x03\x03"},
                                           DamagedCase{"zero", std::string(1, '\0')},
                                           DamagedCase{"seventeen", std::string(1, '\x11')},
                                           DamagedCase{"highByte", std::string(1, '\xff')}),
                         [](const auto& param) { return std::string(param.param.name); });

// Only our own one-byte file is ever replaced: whatever else stands under the
// name is left as it is, and the cause says why the print size was not kept.
TEST_F(SettingsFileTest, ALinkAFolderAPipeOrAnotherFileIsLeftAlone)
{
    const fs::path victim = dir / "victim";
    struct Case {
        const char* name;
        std::function<void()> make;
        FileCause cause;
    };
    const Case cases[] = {
        {"link to a file", [&] { std::ofstream(victim) << "precious"; fs::create_symlink(victim, path); },
         FileCause::IsLink},
        {"dangling link", [&] { fs::create_symlink(victim, path); }, FileCause::IsLink},
        {"folder", [&] { fs::create_directory(path); }, FileCause::IsFolder},
        {"pipe", [&] { ::mkfifo(path.c_str(), 0600); }, FileCause::NotRegularFile},
        {"empty file", [&] { writeFile(""); }, FileCause::NotSettingsFile},
        {"longer file", [&] { writeFile("precious"); }, FileCause::NotSettingsFile},
    };
    for (const Case& c : cases) {
        // Each case starts with nothing at the path or the victim; remove_all also removes a
        // folder left by the previous case, and removing a link leaves its target alone.
        fs::remove_all(path);
        fs::remove_all(victim);
        c.make();
        // symlink_status looks at the path itself rather than a link's target, so the later
        // comparison proves that a link is still a link.
        const auto before = fs::symlink_status(path).type();
        Lab lab;
        // Reading never waits, whatever stands there.
        EXPECT_NE(test::withoutWaiting(path, [&] { return loadSettings(lab, path); }), SettingsFileState::Loaded)
            << c.name;
        // The size is changed to 5 so that a save is due; it must still be refused.
        lab.printSize = 5;
        const SettingsSave save = saveSettingsIfChanged(lab, path);
        EXPECT_FALSE(save.written) << c.name;
        EXPECT_EQ(save.refused, c.cause) << c.name;
        EXPECT_EQ(fs::symlink_status(path).type(), before) << c.name;
        EXPECT_FALSE(test::temporaryLeftBeside(path)) << c.name;
        // In the link-to-a-file case the victim must still hold its text; in every other case no
        // victim may have been created through the path.
        if (fs::is_regular_file(fs::symlink_status(victim))) {
            EXPECT_EQ(readFile(victim.string()), "precious") << c.name;
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(victim))) << c.name;
        }
        if (fs::is_regular_file(fs::symlink_status(path))) {
            // A regular file at the path must not have been overwritten with the new size byte 5.
            EXPECT_NE(readFile(), std::string(1, '\x05')) << c.name;
        }
    }
}

TEST_F(SettingsFileTest, TheMessageSaysWhyThePrintSizeWasNotKept)
{
    // The message has two lines: a title in the chosen language, then the file name joined to the
    // cause.
    const MessageLines it = settingsNotKeptMessage("Quivela.cfg", FileCause::IsLink, Italian);
    EXPECT_EQ(it.first, "Dimensione delle stampe non salvata");
    EXPECT_EQ(it.second, "Quivela.cfg: è un collegamento");
    const MessageLines fr = settingsNotKeptMessage("Quivela.cfg", FileCause::DiskFull, French);
    EXPECT_EQ(fr.first, "Taille d'impression non gardée");
    EXPECT_EQ(fr.second, "Quivela.cfg: disque plein");
}

} // namespace
} // namespace quivela::files
