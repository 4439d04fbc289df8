// The common dialog on the test window's save dialog 对话框1: next answers that confirm or
// cancel and what the dialog was opened with, and the real file dialog answered from the
// event loop (its filter, the folder and name it proposes, the full path it returns, names
// that GBK cannot hold included).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../gbk.h"
#include "runtime/common_dialog.h"
#include "runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

const rt::CommonDlgRef& Dialog() { return test_window::对话框1; }

class CommonDialogTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        LoadTestWindow();
        rt::SetFileName(Dialog(), "share.jpg");
    }
    void TearDown() override {
        rt::TakeShownCommonDialogs();
        RuntimeTest::TearDown();
    }
};

TEST_F(CommonDialogTest, AConfirmedAnswerBecomesTheFileName) {
    rt::SetNextCommonDialogAnswer("/home/user/share.jpg");
    EXPECT_TRUE(rt::ShowCommonDialog(Dialog()));
    EXPECT_EQ(rt::GetFileName(Dialog()), "/home/user/share.jpg");
    const std::vector<rt::ShownCommonDialog> shown = rt::TakeShownCommonDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Kind, rt::DialogKind::Save);
    EXPECT_EQ(shown[0].Filter, "jpg(*.jpg)|*.jpg");
    EXPECT_EQ(shown[0].FileName, "share.jpg");
    EXPECT_EQ(shown[0].Owner, test_window::Id);
}

TEST_F(CommonDialogTest, ACancelKeepsTheFileNameAndSoDoesNoAnswerWhereNoDialogCanShow) {
    rt::SetNextCommonDialogAnswer(std::nullopt);
    EXPECT_FALSE(rt::ShowCommonDialog(Dialog()));
    EXPECT_EQ(rt::GetFileName(Dialog()), "share.jpg");
    // The answer is used once: the next opening has none, and nobody can answer on the
    // offscreen platform.
    EXPECT_FALSE(rt::ShowCommonDialog(Dialog()));
    EXPECT_EQ(rt::TakeShownCommonDialogs().size(), 2u);
}

TEST_F(CommonDialogTest, NothingOpensForAWindowThatIsNotLoaded) {
    rt::DestroyWindow(test_window::Id);
    rt::SetNextCommonDialogAnswer("/tmp/x.jpg");
    EXPECT_FALSE(rt::ShowCommonDialog(Dialog()));
    EXPECT_TRUE(rt::TakeShownCommonDialogs().empty());
}

class RealFileDialogTest : public CommonDialogTest {
protected:
    void SetUp() override {
        CommonDialogTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "mirevo-dialog-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        rt::SetDialogMode(rt::DialogMode::Always);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        CommonDialogTest::TearDown();
    }
    // Opens the dialog and answers it from the event loop with `answer` (a name, or
    // cancel), noting what it showed.
    bool OpenAndAnswer(std::optional<std::string> answer) {
        rt::testing::CallLater([this, answer] {
            seen_ = rt::testing::CurrentFileDialog();
            if (!rt::testing::AnswerFileDialog(answer ? std::optional<std::string_view>(*answer) : std::nullopt))
                ADD_FAILURE() << "no file dialog was waiting";
        });
        return rt::ShowCommonDialog(Dialog());
    }

    fs::path folder_;
    std::optional<rt::testing::WaitingFileDialog> seen_;
};

TEST_F(RealFileDialogTest, TheDialogProposesTheNameInItsFolderAndReturnsTheFullPath) {
    rt::SetFileName(Dialog(), (folder_ / "share.jpg").string());
    EXPECT_TRUE(OpenAndAnswer("share.jpg"));
    ASSERT_TRUE(seen_.has_value());
    EXPECT_TRUE(seen_->Saving);
    EXPECT_FALSE(seen_->AsksBeforeReplacing);  // an existing file is replaced without a question
    EXPECT_EQ(seen_->NameFilters, std::vector<Text>{"jpg(*.jpg) (*.jpg)"});
    EXPECT_EQ(seen_->Folder, folder_.string());
    EXPECT_EQ(seen_->ProposedName, "share.jpg");
    EXPECT_EQ(rt::GetFileName(Dialog()), (folder_ / "share.jpg").string());
}

// A folder named with characters that GBK cannot hold: the dialog shows it and returns the
// path as the file system names it.
TEST_F(RealFileDialogTest, AFolderNamedOutsideGbkComesBackAsTheFileSystemNamesIt) {
    const fs::path hangul = folder_ / "진행 ñ";
    fs::create_directory(hangul);
    rt::SetFileName(Dialog(), (hangul / "share.jpg").string());
    EXPECT_TRUE(OpenAndAnswer("결과.jpg"));
    ASSERT_TRUE(seen_.has_value());
    EXPECT_EQ(seen_->Folder, hangul.string());
    EXPECT_EQ(seen_->ProposedName, "share.jpg");
    EXPECT_EQ(rt::GetFileName(Dialog()), (hangul / "결과.jpg").string());
}

TEST_F(RealFileDialogTest, CancellingTheDialogKeepsTheFileName) {
    EXPECT_FALSE(OpenAndAnswer(std::nullopt));
    ASSERT_TRUE(seen_.has_value());
    EXPECT_EQ(seen_->ProposedName, "share.jpg");
    EXPECT_EQ(rt::GetFileName(Dialog()), "share.jpg");
}

}  // namespace

namespace {

// Where Debian's qt6-translations-l10n puts Qt's own Chinese texts.
constexpr const char* kQtChineseTexts = "/usr/share/qt6/translations/qtbase_zh_CN.qm";

// Made of Chinese characters and punctuation (two-byte GBK) alone, but for a key mnemonic
// such as "(&N)".
bool IsChinese(const Text& label) {
    if (label.empty()) return false;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label.compare(i, 2, "(&") == 0 && i + 3 < label.size() && label[i + 3] == ')') {
            i += 3;
            continue;
        }
        if (static_cast<unsigned char>(label[i]) < 0x81 || i + 1 == label.size()) return false;
        ++i;
    }
    return true;
}

TEST_F(RealFileDialogTest, TheSaveDialogSpeaksChineseWhereQtsChineseTextsAreInstalled) {
    if (!fs::exists(kQtChineseTexts)) GTEST_SKIP() << kQtChineseTexts << " is not installed";
    EXPECT_FALSE(OpenAndAnswer(std::nullopt));
    ASSERT_TRUE(seen_.has_value());
    // No title in the description: the title a Chinese desktop gives a save dialog.
    EXPECT_EQ(seen_->Title, G("另存为"));
    for (const Text& label : {seen_->LookInLabel, seen_->FileNameLabel, seen_->FileTypeLabel, seen_->AcceptLabel,
                              seen_->RejectLabel})
        EXPECT_TRUE(IsChinese(label)) << U(label);
    EXPECT_EQ(seen_->AcceptLabel.substr(0, 4), G("保存"));
    EXPECT_EQ(seen_->RejectLabel.substr(0, 4), G("取消"));
    // What the program gave it stays.
    EXPECT_EQ(seen_->NameFilters, std::vector<Text>{"jpg(*.jpg) (*.jpg)"});
    EXPECT_EQ(seen_->ProposedName, "share.jpg");
}

}  // namespace
