#pragma once
// A fixture with a folder of its own under the temporary folder, emptied
// before each test and removed after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quivela::test {

class TempFolderTest : public ::testing::Test {
protected:
    explicit TempFolderTest(const char* prefix) : prefix_(prefix) {}
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / (prefix_ + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string at(const char* name) const { return (dir / name).string(); }

    std::filesystem::path dir;

private:
    std::string prefix_;
};

} // namespace quivela::test
