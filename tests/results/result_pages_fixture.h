// Shared by the result-page suites: MainWindow loaded with its real bindings, the result
// panel laid over its client area as at the end of the test, pages asked for as the page
// steps ask for them, and the page text as the edit box shows it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "evaluation/result_pages.h"
#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "presentation/typed_text.h"
#include "res/typing.h"
#include "resources/windows/main_window.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

// A built-in text as the edit box shows it once typed: line-break marks as CR LF, single
// quotation marks as double ones.
inline Text AsShown(std::string_view text) {
    Text shown = rt::ReplaceSubstrings(text, res::TypingLineBreakMark, "\r\n");
    shown = rt::ReplaceSubstrings(shown, res::TypingLeftSingleQuote, res::TypingLeftDoubleQuote);
    return rt::ReplaceSubstrings(shown, res::TypingRightSingleQuote, res::TypingRightDoubleQuote);
}

inline Text PageText() { return rt::GetContent(MainWindow::编辑框2); }

class ResultPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::testing::EnsureApplication();
        SetUpWindows();
    }
    void SetUp() override {
        InitGlobals();
        // The integers keep their values from test to test; the program starts with zeros.
        TypingBusy = 0;
        ScoresRestored = 0;
        GroupLineIndex = 0;
        SectionLineIndex = 0;
        ResultTypingDone = 0;
        rt::SetClock(&clock_);
        ASSERT_TRUE(rt::LoadWindow(MainWindow::Id));
        PumpMessages();
        // The result panel over the client area, as at the end of the test.
        rt::SetLineStyle(MainWindow::外形_结果, 0);
        rt::MoveUnit(MainWindow::外形_结果, 0, 0, rt::GetClientWidth(MainWindow::Self),
                     rt::GetClientHeight(MainWindow::Self));
        rt::SetVisible(MainWindow::外形_结果, true);
        ResultPageIndex = 1;
    }
    void TearDown() override { rt::testing::ResetRuntime(); }

    // The next page, as a forward click asks for it.
    void Forward() { ShowResultPage(ResultPageIndex); }
    void Back() {
        ResultPageIndex -= 2;
        ShowResultPage(ResultPageIndex);
    }
    void ForwardTo(int32_t page) {
        while (ResultPageIndex <= page) Forward();
    }

    rt::testing::VirtualClock clock_;
};
