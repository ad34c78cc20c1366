#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_binary.h"

namespace quivela::test {
namespace {

namespace fs = std::filesystem;

// The guide window reads its pages from the folder of the program file: the
// built program has every shipped page beside it, as it stands in the sources.
TEST(GuidePages, EveryShippedPageLiesBesideTheProgram)
{
    const fs::path program = fs::path(QUIVELA_BINARY).parent_path();
    for (const fs::directory_entry& page : fs::directory_iterator(fs::path(QUIVELA_SOURCE_DIR) / "resources" / "guide")) {
        if (page.path().extension() != ".htm") {
            continue;
        }
        const fs::path copy = program / page.path().filename();
        ASSERT_TRUE(fs::exists(copy)) << copy;
        EXPECT_EQ(readWholeFile(copy.string()), readWholeFile(page.path().string())) << copy;
    }
    for (const char* start : {"guida.htm", "enguide.htm", "frguide.htm"}) {
        EXPECT_TRUE(fs::exists(program / start)) << start;
    }
}

} // namespace
} // namespace quivela::test
