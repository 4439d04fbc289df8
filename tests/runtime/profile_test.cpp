// The private-profile file: reads of files written by hand (missing parts, blanks, quotes,
// letter case, a byte-order mark), the edits a write makes to a file (what keeps its place,
// where new lines go), the batch that commits the writes of a save in one replace (a kill
// at any moment leaves the old file or the new one), and the files that are read and
// replaced: links followed, special and read-only files left alone, a folder without room
// for a temporary file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/profile.h"

#include "gbk.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mirevo-profile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        rt::testing::SetReplaceHook(nullptr);
        fs::remove_all(folder_);
    }

    std::string Path(const std::string& name = "config.ini") const { return (folder_ / name).string(); }
    void Put(const std::string& content) const { std::ofstream(Path(), std::ios::binary) << content; }
    std::string Content() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
};

TEST_F(ProfileTest, ReadsFindTheValueOrGiveTheDefault) {
    struct Case {
        const char* what;
        std::string file;  // "-" for no file at all
        std::string section, key;
        std::string expected;
    };
    const std::string items = "[16pf]\r\na=3\r\nq4=5\r\n[id]\r\nt=51\r\np=0\r\n";
    const Case cases[] = {
        {"no file", "-", "id", "t", "0"},
        {"no such section", items, "idx", "t", "0"},
        {"no such key", items, "id", "q", "0"},
        {"the key of another section", items, "id", "a", "0"},
        {"a key before any section", "t=7\r\n[id]\r\np=1\r\n", "id", "t", "0"},
        {"found", items, "id", "t", "51"},
        {"found in the first section", items, "16pf", "q4", "5"},
        {"an empty value", "[id]\r\nt=\r\n", "id", "t", ""},
        {"an empty value with blanks", "[id]\r\nt=  \t\r\n", "id", "t", ""},
        {"letter case of the section", "[ID]\r\nt=4\r\n", "id", "t", "4"},
        {"letter case of the key", "[Id]\r\nQ4=9\r\n", "iD", "q4", "9"},
        {"blanks around the name, the '=' and the value", "  [id]  \r\n \t t \t= \t 51 x \t\r\n", "id", "t", "51 x"},
        {"blanks inside the brackets", "[ id ]\r\nt=2\r\n", "id", "t", "2"},
        {"quotes around the value", "[id]\r\nt=\"5 1\"\r\np='0'\r\n", "id", "t", "5 1"},
        {"unmatched quotes stay", "[id]\r\nt=\"51\r\n", "id", "t", "\"51"},
        {"line feeds alone", "[x]\nt=1\n[id]\nt=2\n", "id", "t", "2"},
        {"no line break at the end", "[id]\r\nt=8", "id", "t", "8"},
        {"the first of two sections", "[id]\r\nt=1\r\n[ID]\r\nt=2\r\n", "id", "t", "1"},
        {"the first of two keys", "[id]\r\nt=1\r\nT=2\r\n", "id", "t", "1"},
        {"a later section holds the key", "[id]\r\np=1\r\n[x]\r\n[ID]\r\nt=3\r\n", "id", "t", "0"},
        {"a line without '=' is no key", "[id]\r\nt\r\n", "id", "t", "0"},
        {"leading blanks and controls of the names skipped", items, " \t\x01id", "  t", "51"},
        {"trailing blanks of the names dropped", items, "id  ", "t\t", "51"},
        {"empty section after skipping", items, " \t ", "t", ""},
        {"empty key after skipping", items, "id", "   ", ""},
        // 0xB0 0x41 and 0xB0 0x61 are two different characters, not two letter cases.
        {"the second byte of a character is no letter", "[\xB0\x41]\r\nt=1\r\n", "\xB0\x61", "t", "0"},
        {"a double-byte section name", "[\xB4\xE6\xB5\xB5]\r\nt=6\r\n", "\xB4\xE6\xB5\xB5", "T", "6"},
        {"a byte-order mark before the first section", "\xEF\xBB\xBF[16pf]\r\na=3\r\n", "16pf", "a", "3"},
        {"a byte-order mark only at the start", "[x]\r\n\xEF\xBB\xBF[id]\r\nt=5\r\n", "id", "t", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Path());
        if (c.file != "-") Put(c.file);
        EXPECT_EQ(rt::ReadProfileItem(Path(), c.section, c.key, "0"), c.expected);
    }
}

TEST_F(ProfileTest, AReadSkipsLeadingBlanksOfThePathAndGivesNothingForAnEmptyOne) {
    Put("[id]\r\nt=51\r\n");
    EXPECT_EQ(rt::ReadProfileItem("  \t" + Path(), "id", "t", "0"), "51");
    EXPECT_EQ(rt::ReadProfileItem(" \t ", "id", "t", "0"), "");
    EXPECT_EQ(rt::ReadProfileItem(folder_.string(), "id", "t", "0"), "0");  // a folder reads as no file
}

TEST_F(ProfileTest, AReadReturnsAtMostTheBufferLessItsFinalZero) {
    Put("[id]\r\nt=" + std::string(20000, '7') + "\r\n");
    EXPECT_EQ(rt::ReadProfileItem(Path(), "id", "t", "0"), std::string(rt::kProfileValueLimit, '7'));
    EXPECT_EQ(rt::ReadProfileItem(Path(), "id", "p", std::string(10240, 'd')).size(), rt::kProfileValueLimit);
}

TEST_F(ProfileTest, WritesIntoAnEmptyFolderGiveSectionsAndKeysInTheirOrderOfWriting) {
    const char* const writes[][3] = {
        {"16pf", "a", "3"}, {"16pf", "b", "0"}, {"16pf", "q4", "5"}, {"id", "t", "51"}, {"id", "p", "0"},
    };
    for (const auto& w : writes) EXPECT_TRUE(rt::WriteProfileItem(Path(), w[0], w[1], w[2]));
    EXPECT_EQ(Content(), "[16pf]\r\na=3\r\nb=0\r\nq4=5\r\n[id]\r\nt=51\r\np=0\r\n");
    for (const auto& w : writes) EXPECT_EQ(rt::ReadProfileItem(Path(), w[0], w[1], "x"), w[2]);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"config.ini"});  // no temporary file left behind
}

TEST_F(ProfileTest, AWriteChangesOnlyTheItemItWrites) {
    struct Case {
        const char* what;
        std::string before;
        std::string section, key, value;
        std::string after;
    };
    const Case cases[] = {
        {"an existing key keeps its place and its spelling; other lines and sections stay",
         "; kept\r\n[ID]\r\n  T = 1  \r\np=2\r\nstray text\r\n[other]\r\nt=9\r\n", "id", "t", "51",
         "; kept\r\n[ID]\r\n  T=51\r\np=2\r\nstray text\r\n[other]\r\nt=9\r\n"},
        {"an empty value", "[id]\r\nt=5\r\n", "id", "t", "", "[id]\r\nt=\r\n"},
        {"a new key follows the last line of its section, before the blank lines",
         "[id]\r\nt=1\r\n\r\n[x]\r\ny=2\r\n", "id", "p", "0", "[id]\r\nt=1\r\np=0\r\n\r\n[x]\r\ny=2\r\n"},
        {"a new key in a section without keys", "[id]\r\n[x]\r\n", "id", "t", "4", "[id]\r\nt=4\r\n[x]\r\n"},
        {"a new key after a last line without a break", "[id]\r\nt=1", "id", "p", "0", "[id]\r\nt=1\r\np=0\r\n"},
        {"a new section goes at the end", "[16pf]\r\na=3\r\n", "id", "t", "51", "[16pf]\r\na=3\r\n[id]\r\nt=51\r\n"},
        {"a new section after a last line without a break", "x=1", "id", "t", "2", "x=1\r\n[id]\r\nt=2\r\n"},
        {"new lines follow the file's line feeds", "[a]\nx=1\n", "id", "t", "2", "[a]\nx=1\n[id]\nt=2\n"},
        {"only the first of two keys", "[id]\r\nt=1\r\nt=2\r\n", "id", "T", "3", "[id]\r\nt=3\r\nt=2\r\n"},
        {"leading blanks of the names skipped", "[id]\r\nt=1\r\n", " \tid", "\x01 t", "7", "[id]\r\nt=7\r\n"},
        {"a byte-order mark stays, and the first section is the one written to",
         "\xEF\xBB\xBF[16pf]\r\na=3\r\n", "16pf", "b", "0", "\xEF\xBB\xBF[16pf]\r\na=3\r\nb=0\r\n"},
        {"a file of a byte-order mark alone", "\xEF\xBB\xBF", "id", "t", "1", "\xEF\xBB\xBF[id]\r\nt=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.before);
        EXPECT_TRUE(rt::WriteProfileItem(Path(), c.section, c.key, c.value));
        EXPECT_EQ(Content(), c.after);
        EXPECT_EQ(rt::ReadProfileItem(Path(), c.section, c.key, "default"), c.value);
    }
}

TEST_F(ProfileTest, AWriteWithAnEmptyNameOrPathWritesNothing) {
    EXPECT_FALSE(rt::WriteProfileItem(Path(), " ", "t", "1"));
    EXPECT_FALSE(rt::WriteProfileItem(Path(), "id", "\t", "1"));
    EXPECT_FALSE(rt::WriteProfileItem("  ", "id", "t", "1"));
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(ProfileTest, AWriteThatCannotCreateTheFileFails) {
    EXPECT_FALSE(rt::WriteProfileItem(Path("no such folder/config.ini"), "id", "t", "1"));
    fs::create_directory(Path("a folder"));
    EXPECT_FALSE(rt::WriteProfileItem(Path("a folder"), "id", "t", "1"));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a folder"});
}

TEST_F(ProfileTest, TheReplacedFileKeepsItsPermissions) {
    Put("[id]\r\nt=1\r\n");
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(rt::WriteProfileItem(Path(), "id", "t", "2"));
    EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    // The file-size limit stops the write of the new content part of the way, as a full
    // disk would. It runs in a child process, which keeps the limit to itself and checks
    // its own folder: exit code 0 when the write failed and left the old file alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string old = "[16pf]\r\na=3\r\n[id]\r\nt=51\r\np=0\r\n";
    const auto failHalfWay = [&] {
        Put(old);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(old.size());
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int code = 0;
        if (rt::WriteProfileItem(Path(), "id", "t", std::string(200, '9'))) code |= 1;
        if (Content() != old) code |= 2;
        if (FolderEntries() != std::vector<std::string>{"config.ini"}) code |= 4;
        fs::remove_all(folder_);
        std::_Exit(code);
    };
    EXPECT_EXIT(failHalfWay(), ::testing::ExitedWithCode(0), "");
}

// --- batches -----------------------------------------------------------------------------

const std::string kOldSave = "[16pf]\r\na=3\r\nb=0\r\n[id]\r\nt=51\r\np=0\r\n";
const std::string kNewSave = "[16pf]\r\na=4\r\nb=1\r\n[id]\r\nt=52\r\np=0\r\n";
const char* const kNewWrites[][3] = {{"16pf", "a", "4"}, {"16pf", "b", "1"}, {"id", "t", "52"}, {"id", "p", "0"}};

// The writes of a batch reach the disk only at its commit, all in one replace; reads in
// between see them; a batch that ends without a commit writes nothing.
TEST_F(ProfileTest, ABatchKeepsItsWritesUntilItsCommitReplacesTheFileOnce) {
    Put(kOldSave);
    int renames = 0;
    rt::testing::SetReplaceHook([&](rt::testing::ReplaceStep step) {
        renames += step == rt::testing::ReplaceStep::Rename;
        return 0;
    });
    {
        rt::ProfileBatch dropped;
        EXPECT_TRUE(rt::WriteProfileItem(Path(), "id", "t", "99"));
    }
    EXPECT_EQ(Content(), kOldSave);
    {
        rt::ProfileBatch save;
        for (const auto& w : kNewWrites) {
            EXPECT_TRUE(rt::WriteProfileItem(Path(), w[0], w[1], w[2]));
            EXPECT_EQ(Content(), kOldSave) << "on the disk before the commit";
            EXPECT_EQ(rt::ReadProfileItem(Path(), w[0], w[1], "x"), w[2]);
        }
        EXPECT_EQ(save.Commit(), rt::FileFailure::None);
        EXPECT_EQ(Content(), kNewSave);
        // After the commit writes go to the disk again, one by one.
        EXPECT_TRUE(rt::WriteProfileItem(Path(), "id", "p", "3"));
        EXPECT_EQ(rt::ReadProfileItem(Path(), "id", "p", "x"), "3");
    }
    rt::testing::SetReplaceHook(nullptr);
    EXPECT_EQ(renames, 2);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"config.ini"});
}

// A save killed at any moment, between two of its writes or at any step of the commit,
// leaves exactly the old file or exactly the new one, and at most the one temporary file of
// ours; the next save leaves the file alone in its folder.
TEST_F(ProfileTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    using rt::testing::ReplaceStep;
    const struct {
        int WritesBeforeKill;  // 4 or more: killed in the commit, at `Step`
        ReplaceStep Step;
        const std::string& Left;
    } rows[] = {
        {1, {}, kOldSave},
        {3, {}, kOldSave},
        {4, ReplaceStep::CreateTemporary, kOldSave},
        {4, ReplaceStep::Write, kOldSave},
        {4, ReplaceStep::Sync, kOldSave},
        {4, ReplaceStep::Rename, kOldSave},
        {4, ReplaceStep::SyncFolder, kNewSave},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.WritesBeforeKill << " writes, step " << static_cast<int>(row.Step));
        Put(kOldSave);
        const int code = RunInChild([&] {
            rt::testing::SetReplaceHook([&](ReplaceStep step) {
                if (step == row.Step) ::_exit(9);
                return 0;
            });
            rt::ProfileBatch save;
            for (int i = 0; i < 4; ++i) {
                if (i == row.WritesBeforeKill) ::_exit(9);
                rt::WriteProfileItem(Path(), kNewWrites[i][0], kNewWrites[i][1], kNewWrites[i][2]);
            }
            save.Commit();
        });
        EXPECT_EQ(code, 9);
        EXPECT_EQ(Content(), row.Left);
        EXPECT_LE(FolderEntries().size(), 2u);
        EXPECT_TRUE(rt::WriteProfileItem(Path(), "id", "t", "53"));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"config.ini"});
    }
}

// --- the files read and replaced ------------------------------------------------------------

// A linked config.ini is read and written through the link: its target, in its own folder,
// gets the new content, and the link stays.
TEST_F(ProfileTest, ALinkedFileIsReadAndWrittenThroughToItsTarget) {
    fs::create_directory(Path("elsewhere"));
    std::ofstream(Path("elsewhere/real.ini"), std::ios::binary) << kOldSave;
    fs::create_symlink("elsewhere/real.ini", Path());
    EXPECT_EQ(rt::ReadProfileItem(Path(), "id", "t", "0"), "51");
    EXPECT_TRUE(rt::WriteProfileItem(Path(), "id", "t", "52"));
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_EQ(rt::ReadProfileItem(Path("elsewhere/real.ini"), "id", "t", "0"), "52");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"config.ini", "elsewhere"}));
}

// A FIFO, a device or a file far larger than any config.ini is never waited on nor read
// (it reads as no file) and is left as it is by a write, which fails.
TEST_F(ProfileTest, WhatIsNotAnOrdinaryFileReadsAsNoFileAndIsLeftAlone) {
    const struct {
        const char* What;
        std::function<void()> Make;
    } rows[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(Path().c_str(), 0644), 0); }},
        {"a link to a device without end", [&] { fs::create_symlink("/dev/zero", Path()); }},
        {"a folder", [&] { fs::create_directory(Path()); }},
        {"a file of 17 MB", [&] { Put("[id]\r\nt=5\r\n" + std::string(17 << 20, ';')); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        fs::remove_all(Path());
        row.Make();
        const auto before = fs::symlink_status(Path()).type();
        EXPECT_EQ(rt::ReadProfileItem(Path(), "id", "t", "0"), "0");
        EXPECT_FALSE(rt::WriteProfileItem(Path(), "id", "t", "6"));
        rt::ProfileBatch save;
        rt::WriteProfileItem(Path(), "id", "t", "6");
        EXPECT_EQ(save.Commit(), rt::FileFailure::NotAFile);
        EXPECT_EQ(fs::symlink_status(Path()).type(), before);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"config.ini"});
    }
    EXPECT_EQ(fs::file_size(Path()), 11u + (17u << 20));
}

// A file that has no write permission for anyone is not replaced, by the administrator
// either (the system would let the administrator write it; its owner made it read-only).
TEST_F(ProfileTest, AReadOnlyFileIsNotReplaced) {
    Put(kOldSave);
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    rt::ProfileBatch save;
    rt::WriteProfileItem(Path(), "id", "t", "52");
    EXPECT_EQ(save.Commit(), rt::FileFailure::NoPermission);
    EXPECT_EQ(Content(), kOldSave);
    EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"config.ini"});
}

// A folder the user may not write to, holding a config.ini the user may write: no
// temporary file can be made, so the file is rewritten in place. Run as a user whom the
// folder's permissions bind (another user when the tests run as the administrator).
TEST_F(ProfileTest, AFolderWithoutRoomForATemporaryFileGetsTheFileRewrittenInPlace) {
    Put(kOldSave);
    if (RunningAsAdministrator()) {
        ASSERT_EQ(::chown(Path().c_str(), kOtherUser, kOtherUser), 0);
    }
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int code = RunInChild([&] {
        if (RunningAsAdministrator() && (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) ::_exit(3);
        if (::access(folder_.c_str(), W_OK) == 0) ::_exit(4);  // the folder must refuse new files
        rt::ProfileBatch save;
        for (const auto& w : kNewWrites) rt::WriteProfileItem(Path(), w[0], w[1], w[2]);
        ::_exit(save.Commit() == rt::FileFailure::None ? 0 : 1);
    });
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Content(), kNewSave);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"config.ini"});
}

// A temporary file of ours that a killed save left is taken over by the next save: at most
// one can ever be there, and none after a save that went through. Those that earlier
// versions left under their own names go too, unless their process still runs; files of
// other names stay.
TEST_F(ProfileTest, ATemporaryFileLeftByAKilledSaveIsGoneAfterTheNextSave) {
    Put(kOldSave);
    const std::string running = ".config.ini." + std::to_string(::getpid()) + "-1.tmp";
    for (const std::string name : {".config.ini.mirevo.tmp", ".config.ini.2147483646-1.tmp",
                                   ".config.ini.2147483646-27.tmp", running.c_str(), ".config.ini.old-1.tmp",
                                   ".other.ini.2147483646-1.tmp"})
        std::ofstream(Path(name), std::ios::binary) << "[16pf]\r\na=9";
    EXPECT_TRUE(rt::WriteProfileItem(Path(), "id", "t", "52"));
    EXPECT_EQ(rt::ReadProfileItem(Path(), "id", "t", "0"), "52");
    EXPECT_EQ(rt::ReadProfileItem(Path(), "16pf", "a", "0"), "3");
    std::vector<std::string> left = FolderEntries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{running, ".config.ini.old-1.tmp", ".other.ini.2147483646-1.tmp",
                                              "config.ini"}));
}

}  // namespace
