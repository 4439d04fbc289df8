// Writing and reading the progress file through the private-profile operations, one item
// per call, the path formed anew each time. The writes of one save are one batch, committed
// in one replace of the file; a save that fails says so in a box.
//
// Two points beyond the file's plain layout:
// - The file does not tell raw totals from converted scores; the page last opened does
//   (4, the scoring page, or later: scores). A user who went back from the scoring page or
//   later to the opening pages leaves converted scores with a page below 4, so then the
//   key "s" = 1 of section "id" says that they are converted. The key is written only in
//   that case, or to reset an "s" that an earlier save left, so every other file stays as
//   it always was; a file without it reads as before.
// - A restore that finds nothing to continue changes nothing, so that a close afterwards
//   cannot write the refused values back as a test to continue.
#include "questionnaire/progress.h"

#include <array>
#include <string_view>

#include "evaluation/result_pages.h"
#include "presentation/item_display.h"
#include "presentation/module_state.h"
#include "presentation/test_lifecycle.h"
#include "questionnaire/question_bank.h"
#include "res/questionnaire.h"
#include "resources/windows/main_window.h"
#include "runtime/application.h"
#include "runtime/files.h"
#include "runtime/message_box.h"
#include "runtime/profile.h"
#include "runtime/units.h"

namespace {

constexpr std::string_view kFileName = "/config.ini";
constexpr std::string_view kScoresSection = "16pf";
constexpr std::string_view kStateSection = "id";
constexpr std::string_view kItemKey = "t";
constexpr std::string_view kPageKey = "p";
constexpr std::string_view kConvertedKey = "s";
constexpr std::string_view kDefault = "0";
// The keys of the sixteen factors: their codes in lower case, in FactorCodes order.
constexpr std::array<std::string_view, kFactorCount> kFactorKeys = {
    "a", "b", "c", "e", "f", "g", "h", "i", "l", "m", "n", "o", "q1", "q2", "q3", "q4"};

constexpr int32_t kScoringPage = 4;
constexpr int32_t kFinishedItem = kItemCount + 1;
// A saved page above this one is the last page, after which nothing is left to continue.
constexpr int32_t kLastContinuablePage = kLastResultPage - 1;

// Shows that the progress could not be saved and why; at the end of the session nobody is
// there to read it, and the program ends at once.
void ReportSaveFailure(rt::FileFailure failure) {
    if (failure == rt::FileFailure::None || rt::EndingSession()) return;
    rt::ShowMessageBox(rt::ReplaceSubstrings(res::ProgressSaveFailedText, "%1", rt::FileFailureReason(failure)),
                       rt::kMbOk | rt::kMbTaskModal, res::SaveFailedCaption, MainWindow::Id);
}

void Write(std::string_view section, std::string_view key, std::string_view value) {
    rt::WriteProfileItem(ProgressFilePath(), section, key, value);
}

int32_t ReadNumber(std::string_view section, std::string_view key) {
    return rt::TextToInt(rt::ReadProfileItem(ProgressFilePath(), section, key, kDefault));
}

}  // namespace

rt::FilePath ProgressFilePath() { return rt::ProgramFolder() + rt::FilePath(kFileName); }

std::optional<bool> SaveProgress() {
    if (ProgressBegun == 0) return std::nullopt;
    // The writes below are collected and committed as one replace of the file, so that a
    // kill at any moment leaves the old state or the new one, never a mix.
    rt::ProfileBatch save;
    for (int i = 1; i <= kFactorCount; ++i)
        Write(kScoresSection, kFactorKeys[static_cast<size_t>(i - 1)], rt::IntToText(FactorScores[i]));
    Write(kStateSection, kItemKey, rt::IntToText(CurrentItemNumber));
    // A page index of 0 or below (a hand-edited "p") is saved as 0, which a restore takes
    // alike, and never overflows.
    const int32_t lastPage = ResultPageIndex <= 0 ? 0 : ResultPageIndex - 1;
    Write(kStateSection, kPageKey, rt::DoubleToText(lastPage));

    // Only a test on its result pages holds converted scores; after the goodbye the totals
    // are zeros, whatever was converted before.
    const bool convertedBeforeScoringPage =
        ScoresRestored == 1 && CurrentItemNumber >= kFinishedItem && lastPage < kScoringPage;
    if (convertedBeforeScoringPage ||
        !rt::ReadProfileItem(ProgressFilePath(), kStateSection, kConvertedKey, "").empty())
        Write(kStateSection, kConvertedKey, convertedBeforeScoringPage ? "1" : "0");
    ReportSaveFailure(save.Commit());
    return std::nullopt;
}

void RestoreProgress() {
    const int32_t item = ReadNumber(kStateSection, kItemKey);
    const int32_t page = ReadNumber(kStateSection, kPageKey);
    // A negative item, which only a hand-edited file holds, is no test either.
    if (item <= 0 || page > kLastContinuablePage) {
        rt::ShowMessageBox(res::NoSavedTestText, rt::kMbOk | rt::kMbTaskModal, res::NoSavedTestCaption,
                           MainWindow::Id);
        return;
    }
    CurrentItemNumber = item;
    ResultPageIndex = page;
    ProgressBegun = 1;
    for (int i = 1; i <= kFactorCount; ++i)
        FactorScores[i] = ReadNumber(kScoresSection, kFactorKeys[static_cast<size_t>(i - 1)]);

    if (CurrentItemNumber >= kFinishedItem) {
        if (ResultPageIndex >= kScoringPage || ReadNumber(kStateSection, kConvertedKey) == 1) ScoresRestored = 1;
        // The result panel lies above the opening panel, which stays as it is.
        FinishTest();
        return;
    }
    rt::SetVisible(MainWindow::外形_开启界面, false);
    ShowQuestionCard();
    ParseQuestionBank(Text(res::QuestionBank));
    ShowItem(CurrentItemNumber);
}
