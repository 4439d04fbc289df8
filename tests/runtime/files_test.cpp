// Whole-file writes (the share picture): created, replaced whole or not at all, names that
// GBK cannot hold, links, special and protected files and the reason of each failure; and
// the program's folder that the progress file's path starts with.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/testing.h"

#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::vector<unsigned char> kBytes = {'B', 'M', 0, 1, 2, 0xFF, '\r', '\n', 0};
const std::string kOld(5000, 'x');

std::string AsString(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { rt::testing::SetReplaceHook(nullptr); }
    ScratchFolder folder_;
};

TEST_F(FilesTest, AWriteCreatesTheFileOrReplacesItEntirely) {
    EXPECT_EQ(rt::WriteFile(folder_ / "share.jpg", kBytes), rt::FileFailure::None);
    EXPECT_EQ(FileText(folder_ / "share.jpg"), AsString(kBytes));
    PutFile(folder_ / "share.jpg", kOld);
    EXPECT_EQ(rt::WriteFile(folder_ / "share.jpg", kBytes), rt::FileFailure::None);
    EXPECT_EQ(FileText(folder_ / "share.jpg"), AsString(kBytes));
    EXPECT_EQ(rt::WriteFile(folder_ / "share.jpg", {}), rt::FileFailure::None);  // an empty snapshot: an empty file
    EXPECT_EQ(fs::file_size(folder_ / "share.jpg"), 0u);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"share.jpg"});
}

// Names are the file system's own: Chinese, Hangul and an emoji alike.
TEST_F(FilesTest, ANameIsTheFileSystemsOwnWhateverItsCharacters) {
    for (const char* name : {"我的结果.bmp", "진행.bmp", "ñ😀.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rt::WriteFile(folder_ / name, kBytes), rt::FileFailure::None);
        EXPECT_EQ(FileText(folder_ / name), AsString(kBytes));
    }
    EXPECT_EQ(rt::PathFromText("\xCE\xD2.jpg"), "我.jpg");  // a name the program writes, GBK
}

// Whatever stops a write, the file that was there stays as it was, none is left half
// written, and no temporary file remains; the failure says why.
TEST_F(FilesTest, AWriteThatCannotBeMadeLeavesEverythingAsItWasAndSaysWhy) {
    fs::create_directory(folder_.Path() / "a folder");
    ::mkfifo((folder_ / "a fifo").c_str(), 0644);
    fs::create_symlink("/dev/full", folder_.Path() / "a device");
    PutFile(folder_ / "read-only.jpg", kOld);
    fs::permissions(folder_ / "read-only.jpg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    PutFile(folder_ / "old.jpg", kOld);
    const struct {
        const char* What;
        std::string Name;
        rt::FileFailure Failure;
        int FailedWrite = 0;  // an error the system gives while the bytes are written
    } rows[] = {
        {"an empty name", "", rt::FileFailure::Other},
        {"a folder that does not exist", folder_ / "no such folder/share.jpg", rt::FileFailure::FolderMissing},
        {"the name of a folder", folder_ / "a folder", rt::FileFailure::NotAFile},
        {"a FIFO, never waited on", folder_ / "a fifo", rt::FileFailure::NotAFile},
        {"a link to a device", folder_ / "a device", rt::FileFailure::NotAFile},
        {"a file without write permission", folder_ / "read-only.jpg", rt::FileFailure::NoPermission},
        {"a full disk", folder_ / "old.jpg", rt::FileFailure::NoSpace, ENOSPC},
        {"a full disk for a new file", folder_ / "new.jpg", rt::FileFailure::NoSpace, ENOSPC},
        {"a disk that refuses", folder_ / "old.jpg", rt::FileFailure::Other, EIO},
    };
    const std::vector<std::string> entries = folder_.Entries();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        rt::testing::SetReplaceHook(
            [&](rt::testing::ReplaceStep step) { return step == rt::testing::ReplaceStep::Write ? row.FailedWrite : 0; });
        EXPECT_EQ(rt::WriteFile(row.Name, kBytes), row.Failure);
        EXPECT_EQ(folder_.Entries(), entries);
        EXPECT_EQ(FileText(folder_ / "read-only.jpg"), kOld);
        EXPECT_EQ(FileText(folder_ / "old.jpg"), kOld);
    }
    EXPECT_TRUE(fs::is_fifo(folder_ / "a fifo"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "a device"));
}

// A real disk that fills up half way through the picture (the file-size limit stops the
// write there, as a full disk does), in a child process that keeps the limit to itself.
TEST_F(FilesTest, AWriteThatTheDiskStopsHalfWayLeavesTheOldPictureWhole) {
    PutFile(folder_ / "share.jpg", "old picture");
    const std::vector<unsigned char> big(100000, 7);
    const int code = RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int verdict = 0;
        if (rt::WriteFile(folder_ / "share.jpg", big) != rt::FileFailure::NoSpace) verdict |= 1;
        if (rt::WriteFile(folder_ / "new.jpg", big) != rt::FileFailure::NoSpace) verdict |= 2;
        ::_exit(verdict);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(FileText(folder_ / "share.jpg"), "old picture");
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"share.jpg"});  // no new file cut at the limit
}

// A link is written through: its target gets the bytes, in the target's own folder, and
// the link stays a link. A link whose target is missing makes the target.
TEST_F(FilesTest, AWriteThroughALinkReplacesItsTarget) {
    fs::create_directory(folder_.Path() / "pictures");
    PutFile(folder_ / "pictures/real.jpg", kOld);
    fs::create_symlink("pictures/real.jpg", folder_.Path() / "share.jpg");
    fs::create_symlink("pictures/later.jpg", folder_.Path() / "dangling.jpg");
    EXPECT_EQ(rt::WriteFile(folder_ / "share.jpg", kBytes), rt::FileFailure::None);
    EXPECT_EQ(rt::WriteFile(folder_ / "dangling.jpg", kBytes), rt::FileFailure::None);
    EXPECT_TRUE(fs::is_symlink(folder_ / "share.jpg"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.jpg"));
    EXPECT_EQ(FileText(folder_ / "pictures/real.jpg"), AsString(kBytes));
    EXPECT_EQ(FileText(folder_ / "pictures/later.jpg"), AsString(kBytes));
    EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"dangling.jpg", "pictures", "share.jpg"}));
    EXPECT_EQ(FolderEntries(folder_.Path() / "pictures"), (std::vector<std::string>{"later.jpg", "real.jpg"}));
}

// A process killed at any step of a replace leaves the old file or the new one, whole, and
// at most the one temporary file of ours, which the next replace takes over.
TEST_F(FilesTest, AKillAtAnyStepLeavesTheOldFileOrTheNewOneAndOneTemporaryAtMost) {
    using rt::testing::ReplaceStep;
    const struct {
        ReplaceStep Step;
        const char* Left;
    } rows[] = {
        {ReplaceStep::CreateTemporary, "old"}, {ReplaceStep::Write, "old"},      {ReplaceStep::Sync, "old"},
        {ReplaceStep::Rename, "old"},          {ReplaceStep::SyncFolder, "new"},
    };
    const std::string path = folder_ / "share.jpg";
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.Step));
        PutFile(path, "old");
        const int code = RunInChild([&] {
            rt::testing::SetReplaceHook([&](ReplaceStep step) {
                if (step == row.Step) ::_exit(9);  // killed here
                return 0;
            });
            rt::ReplaceFile(path, "new");
        });
        EXPECT_EQ(code, 9);
        EXPECT_EQ(FileText(path), row.Left);
        EXPECT_LE(folder_.Entries().size(), 2u);
        EXPECT_EQ(rt::ReplaceFile(path, "newer"), rt::FileFailure::None);
        EXPECT_EQ(FileText(path), "newer");
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"share.jpg"});
    }
}

// The progress file's path is "<folder>/config.ini": the folder absolute and without a
// trailing separator.
TEST(ProgramFolderTest, IsTheAbsoluteFolderOfTheExecutable) {
    rt::testing::EnsureApplication();
    const rt::FilePath folder = rt::ProgramFolder();
    EXPECT_EQ(folder, fs::canonical("/proc/self/exe").parent_path().string());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
}

// This test program, started again from a folder named in Hangul, runs the test above
// there: the folder comes back as the file system names it, not through GBK.
TEST(ProgramFolderTest, AFolderNamedOutsideGbkIsGivenAsTheFileSystemNamesIt) {
    const fs::path self = fs::canonical("/proc/self/exe");
    ScratchFolder folder("진행 ñ😀");
    const fs::path copy = folder.Path() / self.filename();
    std::error_code linked;
    fs::create_hard_link(self, copy, linked);
    if (linked) fs::copy_file(self, copy);
    const int code = RunInChild([&] {
        ::execl(copy.c_str(), copy.c_str(), "--gtest_filter=ProgramFolderTest.IsTheAbsoluteFolderOfTheExecutable",
                static_cast<char*>(nullptr));
        ::_exit(127);
    });
    EXPECT_EQ(code, 0);
}

}  // namespace
