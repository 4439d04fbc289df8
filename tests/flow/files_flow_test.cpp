// The program's files as a user meets them, with the program in a folder named in Hangul:
// config.ini kept and continued there, the share written there; hand-edited files (a
// byte-order mark, a page below zero), special files under the name config.ini; saves and
// shares that cannot be written, said in a box; and the end of the session while a box or
// the save dialog waits.
#include "flow_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/common_dialog.h"
#include "runtime/files.h"
#include "runtime/interaction.h"

#include "gbk.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The file of a test interrupted after item 50, answered A, B, C in turn.
const std::string kItem51 =
    "[16pf]\r\na=3\r\nb=0\r\nc=6\r\ne=5\r\nf=1\r\ng=2\r\nh=3\r\ni=5\r\nl=3\r\nm=5\r\nn=2\r\no=3\r\n"
    "q1=5\r\nq2=1\r\nq3=3\r\nq4=5\r\n[id]\r\nt=51\r\np=0\r\n";
const std::string kZeros =
    "[16pf]\r\na=0\r\nb=0\r\nc=0\r\ne=0\r\nf=0\r\ng=0\r\nh=0\r\ni=0\r\nl=0\r\nm=0\r\nn=0\r\no=0\r\n"
    "q1=0\r\nq2=0\r\nq3=0\r\nq4=0\r\n[id]\r\nt=0\r\np=0\r\n";

class FilesFlowTest : public ProgramFlowTest {
protected:
    void SetUp() override {
        rt::testing::SetProgramFolder(folder_.Path().string());
        ProgramFlowTest::SetUp();
    }
    void TearDown() override {
        ProgramFlowTest::TearDown();
        rt::testing::SetProgramFolder(std::nullopt);
        rt::testing::SetReplaceHook(nullptr);
        fs::current_path(startFolder_);
    }

    std::string Config() const { return folder_ / "config.ini"; }
    // The one box shown since the last look, as "caption|text" (UTF-8), checked to be an OK
    // box owned by MainWindow; "none" when none was shown.
    static std::string TheBox() {
        const std::vector<rt::ShownMessageBox> boxes = rt::TakeShownMessageBoxes();
        if (boxes.empty()) return "none";
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, MainWindow::Id);
        EXPECT_EQ(boxes[0].flags & 0xF, rt::kMbOk);
        return U(boxes[0].caption) + "|" + U(boxes[0].text);
    }

    ScratchFolder folder_{"진행"};
    fs::path startFolder_ = fs::current_path();
};

TEST_F(FilesFlowTest, AProgramInAFolderNamedInHangulKeepsItsTestAndItsShareThere) {
    StartProgram();
    StartNewTest();  // the first intro page
    CloseMainWindow();
    EXPECT_EQ(FileText(Config()), kZeros);

    RestartProgram();
    StartQuestionnaire();
    AnswerInTurnUpTo(3);
    std::vector<int32_t> totals;
    for (int i = 1; i <= kFactorCount; ++i) totals.push_back(FactorScores[i]);
    int replaces = 0;
    rt::testing::SetReplaceHook([&](rt::testing::ReplaceStep step) {
        replaces += step == rt::testing::ReplaceStep::Rename;
        return 0;
    });
    CloseMainWindow();
    EXPECT_EQ(replaces, 1) << "the eighteen writes of a save replace the file once";
    RestartProgram();
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(CurrentItemNumber, 4);
    for (int i = 1; i <= kFactorCount; ++i) EXPECT_EQ(FactorScores[i], totals[static_cast<size_t>(i - 1)]) << i;

    // The save dialog shows the program's folder (the current one) and the share lands in
    // it under the name confirmed there.
    WriteProgressFile("[id]\r\nt=188\r\np=4\r\n");
    RestartProgram();
    fs::current_path(folder_.Path());  // as the runtime makes the program's folder current
    Click(MainWindow::按钮_继续);  // the scoring page, with the share button
    ASSERT_TRUE(rt::IsVisible(MainWindow::按钮_分享));
    rt::SetDialogMode(rt::DialogMode::Always);
    std::optional<rt::testing::WaitingFileDialog> seen;
    rt::testing::CallLater([&] {
        seen = rt::testing::CurrentFileDialog();
        EXPECT_TRUE(rt::testing::AnswerFileDialog("share.jpg"));
    });
    Click(MainWindow::按钮_分享);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->Folder, folder_.Path().string());
    EXPECT_EQ(FileText(folder_ / "share.jpg").substr(0, 2), "BM");
    EXPECT_EQ(TheBox(), "none");
}

TEST_F(FilesFlowTest, AFileEditedByHandKeepsItsTest) {
    // A byte-order mark before the first section: the totals are read, and the save
    // writes them back into the one section there is.
    PutFile(Config(), "\xEF\xBB\xBF" + kItem51);
    StartProgram();
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(CurrentItemNumber, 51);
    EXPECT_EQ(FactorScores[3], 6);
    EXPECT_EQ(FactorScores[16], 5);
    CloseMainWindow();
    EXPECT_EQ(FileText(Config()), "\xEF\xBB\xBF" + kItem51);

    // The lowest page number: saved as 0, and the test goes on at its item next time.
    PutFile(Config(), "[id]\r\nt=50\r\np=-2147483648\r\n");
    RestartProgram();
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(CurrentItemNumber, 50);
    CloseMainWindow();
    EXPECT_NE(FileText(Config()).find("\r\nt=50\r\np=0\r\n"), std::string::npos) << FileText(Config());
    RestartProgram();
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(CurrentItemNumber, 50);
    EXPECT_EQ(TheBox(), "none");
}

// A FIFO or a device under the name config.ini is never waited on: the continue finds no
// saved test at once, the program still closes, and the name is left as it was.
TEST_F(FilesFlowTest, AConfigIniThatIsNoFileReadsAsNothingSavedAndTheProgramStillCloses) {
    const struct {
        const char* What;
        std::function<void()> Make;
    } rows[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(Config().c_str(), 0644), 0); }},
        {"a link to a device without end", [&] { fs::create_symlink("/dev/zero", Config()); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        fs::remove(Config());
        row.Make();
        RestartProgram();
        Click(MainWindow::按钮_继续);
        EXPECT_EQ(TheBox(), "提示|暂无存档");
        CloseMainWindow();
        EXPECT_FALSE(rt::IsWindowLoaded(MainWindow::Id));
        EXPECT_EQ(TheBox(), "none");
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(Config())));
    }
}

// A close that cannot save says so and why, and the window closes as before; the file keeps
// what it held. At the end of the session nobody is asked: no box.
TEST_F(FilesFlowTest, ACloseThatCannotSaveSaysWhyAndTheWindowStillCloses) {
    const std::string saved = "[id]\r\nt=5\r\np=0\r\n";
    const struct {
        const char* What;
        std::function<void()> Spoil;  // after the continue
        const char* Reason;
    } rows[] = {
        {"a read-only config.ini",
         [&] { fs::permissions(Config(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); },
         "没有写入权限"},
        {"a FIFO put in its place",
         [&] {
             fs::remove(Config());
             ::mkfifo(Config().c_str(), 0644);
         },
         "这个名字不是一个普通文件"},
        {"the program's folder gone", [&] { fs::remove_all(folder_.Path()); }, "文件夹不存在"},
        {"a disk that fails", [] { rt::testing::SetReplaceHook([](rt::testing::ReplaceStep) { return EIO; }); },
         "系统拒绝写入这个文件"},
    };
    for (bool sessionEnds : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.What) + (sessionEnds ? ", at the end of the session" : ""));
            fs::create_directories(folder_.Path());
            fs::remove(Config());
            PutFile(Config(), saved);
            RestartProgram();
            Click(MainWindow::按钮_继续);
            ASSERT_EQ(CurrentItemNumber, 5);
            LeftRelease(MainWindow::画板A);  // item 6
            row.Spoil();
            if (sessionEnds) {
                std::raise(SIGTERM);
                for (int round = 0; round < 10 && rt::IsWindowLoaded(MainWindow::Id); ++round) PumpMessages();
            } else {
                CloseMainWindow();
            }
            rt::testing::SetReplaceHook(nullptr);
            EXPECT_FALSE(rt::IsWindowLoaded(MainWindow::Id));
            EXPECT_EQ(TheBox(), sessionEnds ? std::string("none")
                                            : std::string("提示|测试进度未能保存（") + row.Reason + "），这次的回答没有留下。");
            if (fs::is_regular_file(Config())) {
                EXPECT_EQ(FileText(Config()), saved);
            }
            if (fs::exists(folder_.Path())) {
                EXPECT_LE(folder_.Entries().size(), 1u);
            }
        }
    }
}

// A disk that fills up during the save of a close (the file-size limit stops it there, in a
// child process that keeps the limit to itself). Every write of this save makes the file
// longer, so a save written key by key would stop after the first few keys and leave new
// totals with the old item; as one replace it leaves the old file exactly.
TEST_F(FilesFlowTest, ACloseOntoAFullDiskKeepsTheOldStateWholeAndSaysSo) {
    const std::string old = "[id]\r\nt=5\r\np=0\r\n[16pf]\r\n";
    const auto closeOntoAFullDisk = [&] {
        PutFile(Config(), old);
        StartProgram();
        Click(MainWindow::按钮_继续);
        LeftRelease(MainWindow::画板A);  // item 6
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(old.size() + 12);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CloseMainWindow();
        int verdict = 0;
        if (FileText(Config()) != old) verdict |= 1;
        if (TheBox() != "提示|测试进度未能保存（磁盘空间不足），这次的回答没有留下。") verdict |= 2;
        if (rt::IsWindowLoaded(MainWindow::Id)) verdict |= 4;
        if (folder_.Entries() != std::vector<std::string>{"config.ini"}) verdict |= 8;
        std::_Exit(verdict);
    };
    EXPECT_EXIT(closeOntoAFullDisk(), ::testing::ExitedWithCode(0), "");
}

// The goodbye button that cannot save its cleared state says so, then ends the program as
// before, with exit code 0.
TEST_F(FilesFlowTest, AGoodbyeThatCannotSaveSaysWhyAndEndsTheProgram) {
    const auto goodbye = [&] {
        PutFile(Config(), "[id]\r\nt=188\r\np=41\r\n");
        StartProgram();
        Click(MainWindow::按钮_继续);
        LeftRelease(MainWindow::编辑框2);  // page 42: the goodbye button shows
        fs::permissions(Config(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        rt::RegisterExitRoutine([] { std::fprintf(stderr, "[%s]\n", TheBox().c_str()); });
        Click(MainWindow::按钮_再见);
        std::_Exit(1);
    };
    EXPECT_EXIT(goodbye(), ::testing::ExitedWithCode(0), "\\[提示\\|测试进度未能保存（没有写入权限），这次的回答没有留下。\\]");
}

// A share that cannot be written says why; the file that was there stays as it was and no
// file is left half written. A cancel and a share that goes through say nothing.
TEST_F(FilesFlowTest, AShareThatCannotBeWrittenSaysWhyAndLeavesTheOldPicture) {
    fs::create_directory(folder_.Path() / "a folder");
    fs::create_symlink("/dev/full", folder_.Path() / "full.jpg");
    PutFile(folder_ / "old.jpg", "old picture");
    PutFile(folder_ / "read-only.jpg", "old picture");
    fs::permissions(folder_ / "read-only.jpg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const struct {
        const char* What;
        std::optional<std::string> Answer;
        const char* Reason;  // nullptr: no box
        int FailedWrite = 0;
    } rows[] = {
        {"a folder that does not exist", folder_ / "no such folder/share.jpg", "文件夹不存在"},
        {"the name of a folder", folder_ / "a folder", "这个名字不是一个普通文件"},
        {"a link to a device", folder_ / "full.jpg", "这个名字不是一个普通文件"},
        {"a file without write permission", folder_ / "read-only.jpg", "没有写入权限"},
        {"a full disk", folder_ / "old.jpg", "磁盘空间不足", ENOSPC},
        {"cancelled", std::nullopt, nullptr},
    };
    WriteProgressFile("[id]\r\nt=188\r\np=4\r\n");
    StartProgram();
    Click(MainWindow::按钮_继续);  // the scoring page, with the share button
    ASSERT_TRUE(rt::IsVisible(MainWindow::按钮_分享));
    const std::vector<std::string> entries = folder_.Entries();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        rt::TakeShownMessageBoxes();
        rt::testing::SetReplaceHook(
            [&](rt::testing::ReplaceStep step) { return step == rt::testing::ReplaceStep::Write ? row.FailedWrite : 0; });
        rt::SetNextCommonDialogAnswer(row.Answer ? std::optional<std::string_view>(*row.Answer) : std::nullopt);
        Click(MainWindow::按钮_分享);
        EXPECT_EQ(TheBox(), row.Reason ? std::string("提示|图片未能保存（") + row.Reason + "）。" : "none");
        EXPECT_EQ(folder_.Entries(), entries);
        EXPECT_EQ(FileText(folder_ / "old.jpg"), "old picture");
        EXPECT_EQ(FileText(folder_ / "read-only.jpg"), "old picture");
        ASSERT_TRUE(rt::IsWindowLoaded(MainWindow::Id));
    }
    rt::testing::SetReplaceHook(nullptr);
    rt::SetNextCommonDialogAnswer(folder_ / "old.jpg");
    Click(MainWindow::按钮_分享);
    EXPECT_EQ(TheBox(), "none");
    EXPECT_EQ(FileText(folder_ / "old.jpg").substr(0, 2), "BM");
}

// The end of the session (SIGTERM) while a box or the save dialog waits for the user: the
// box or dialog ends as cancelled, the progress is saved, no share is written, and the
// program ends with 0 right after. Each case in a child process that is the program.
TEST_F(FilesFlowTest, TheEndOfTheSessionEndsAWaitingBoxOrDialogAndTheProgramWithZero) {
    const struct {
        const char* What;
        std::string File;
        const rt::PicBtnRef& Button;
        std::string Saved;  // what config.ini then holds ("" for no file)
    } rows[] = {
        {"the box that nothing is saved", "", MainWindow::按钮_继续, ""},
        {"the save dialog", "[id]\r\nt=188\r\np=4\r\n", MainWindow::按钮_分享, "t=188\r\np=4\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        const auto endTheSessionWhileItWaits = [&] {
            ::alarm(30);  // a box left waiting would keep the process alive for good
            if (!row.File.empty()) PutFile(Config(), row.File);
            StartProgram();
            fs::current_path(folder_.Path());
            if (!row.File.empty()) Click(MainWindow::按钮_继续);
            rt::SetDialogMode(rt::DialogMode::Always);
            rt::testing::CallLater([] { std::raise(SIGTERM); });
            Click(row.Button);
            int verdict = 0;
            if (rt::IsWindowLoaded(MainWindow::Id)) verdict |= 1;
            if (rt::testing::CurrentDialog() || rt::testing::CurrentFileDialog()) verdict |= 2;
            if (row.Saved.empty() ? fs::exists(Config()) : FileText(Config()).find(row.Saved) == std::string::npos)
                verdict |= 4;
            if (fs::exists(folder_ / "share.jpg")) verdict |= 8;
            rt::RunMessageLoop();  // returns at once: the program ends here
            std::_Exit(verdict);
        };
        EXPECT_EXIT(endTheSessionWhileItWaits(), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
