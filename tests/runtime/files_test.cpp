// Whole-file writes (created, replaced entirely, GBK names, errors) and the program's
// folder that the progress file's path starts with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/testing.h"

#include "gbk.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mirevo-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A path in the test's folder, GBK as the program holds it (the folder itself is ASCII).
    Text Name(std::string_view utf8) const { return G((folder_ / std::string(utf8)).string()); }
    static std::string Content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

const std::vector<unsigned char> kBytes = {'B', 'M', 0, 1, 2, 0xFF, '\r', '\n', 0};

std::string AsString(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST_F(FilesTest, AWriteCreatesTheFileWithTheBytes) {
    EXPECT_TRUE(rt::WriteFile(Name("share.jpg"), kBytes));
    EXPECT_EQ(Content(folder_ / "share.jpg"), AsString(kBytes));
}

TEST_F(FilesTest, AWriteReplacesWhatTheFileHeldEntirely) {
    std::ofstream(folder_ / "share.jpg", std::ios::binary) << std::string(5000, 'x');
    EXPECT_TRUE(rt::WriteFile(Name("share.jpg"), kBytes));
    EXPECT_EQ(Content(folder_ / "share.jpg"), AsString(kBytes));
    EXPECT_TRUE(rt::WriteFile(Name("share.jpg"), {}));  // an empty snapshot leaves an empty file
    EXPECT_EQ(fs::file_size(folder_ / "share.jpg"), 0u);
}

TEST_F(FilesTest, AGbkNameNamesTheFileByItsCharacters) {
    EXPECT_TRUE(rt::WriteFile(Name("我的结果.bmp"), kBytes));
    EXPECT_EQ(Content(folder_ / fs::path(u8"我的结果.bmp")), AsString(kBytes));
}

TEST_F(FilesTest, AWriteFailsForAnEmptyNameAndAPathThatCannotBeWritten) {
    EXPECT_FALSE(rt::WriteFile("", kBytes));
    EXPECT_FALSE(rt::WriteFile(Name("no such folder/share.jpg"), kBytes));
    fs::create_directory(folder_ / "a folder");
    EXPECT_FALSE(rt::WriteFile(Name("a folder"), kBytes));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// The progress file's path is "<folder>/config.ini": the folder absolute and without a
// trailing separator.
TEST(ProgramFolderTest, IsTheAbsoluteFolderOfTheExecutable) {
    rt::testing::EnsureApplication();
    const Text folder = rt::ProgramFolder();
    EXPECT_EQ(folder, fs::canonical("/proc/self/exe").parent_path().string());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
}

}  // namespace
