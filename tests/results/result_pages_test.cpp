// The 42 result pages on MainWindow's result panel: what each page shows and types, where
// the text box stands, how the page counter moves, and the scoring page's one conversion.
#include "result_pages_fixture.h"

#include <gmock/gmock.h>

#include <string_view>

#include "evaluation/factor_interpretation.h"
#include "evaluation/secondary_scores.h"
#include "res/results.h"
#include "resources/windows/overlay_window.h"

#include "gbk.h"

namespace {

struct Place {
    int Left, Top, Width, Height;
    bool operator==(const Place&) const = default;
};
// Makes a failed comparison print the four numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "(" << p.Left << ", " << p.Top << ", " << p.Width << ", " << p.Height << ")";
}
// Reads the control as it stands now, so it has to be called after the page has been shown.
Place PlaceOf(const rt::ControlRef& unit) {
    return {rt::GetLeft(unit), rt::GetTop(unit), rt::GetWidth(unit), rt::GetHeight(unit)};
}

// The box of pages 1 to 3.
constexpr Place kOpeningPlace{32, 64, 312, 302};
// The box of the linking and closing pages: 21 to 27, 32 and 38 to 42.
constexpr Place kMiddlePlace{24, 200, 336, 280};
// The box of the long pages with a score's interpretation: 5 to 20, and 28 to 37 without 32.
constexpr Place kFullPlace{8, 24, 360, 552};

TEST_F(ResultPagesTest, MainWindowTakesItsCopyOfTheFactorDescriptionsWhenCreated) {
    ASSERT_EQ(FactorDescriptions.Count(), 16);
    // The program's array counts from 1, the resource texts from 0.
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(FactorDescriptions[i], res::FactorDescriptionTexts[i - 1]);
}

TEST_F(ResultPagesTest, APageNumberOfZeroOrLessShowsPageOne) {
    for (int32_t n : {0, -3}) {
        // Leftover text, to show that the page replaces the content instead of adding to it.
        rt::SetContent(MainWindow::编辑框2, "old");
        ShowResultPage(n);
        EXPECT_EQ(ResultPageIndex, 2) << n;
        EXPECT_EQ(PageText(), AsShown(res::ResultOpeningTexts[0])) << n;
        EXPECT_EQ(PlaceOf(MainWindow::编辑框2), kOpeningPlace);
        EXPECT_TRUE(rt::IsVisible(MainWindow::编辑框2));
        EXPECT_EQ(rt::GetBorder(MainWindow::编辑框2), 0);
    }
    EXPECT_EQ(ResultTypingDone, 1);
    // Ten milliseconds after every character.
    EXPECT_THAT(clock_.Pauses, ::testing::Each(10));
}

// Walks forward from page 1 to the end, so the conversion on page 4 has run before the pages that
// interpret the scores.
TEST_F(ResultPagesTest, EveryPageShowsItsTextInItsPlace) {
    for (int i = 1; i <= 16; ++i) FactorScores[i] = 0;  // every standard score becomes 1
    struct Expected {
        int32_t page;
        Place place;
        Text text;
    };
    std::vector<Expected> pages;
    for (int n = 1; n <= 3; ++n) pages.push_back({n, kOpeningPlace, AsShown(res::ResultOpeningTexts[n - 1])});
    for (int n = 21; n <= 27; ++n) pages.push_back({n, kMiddlePlace, AsShown(res::ResultBridgeTexts[n - 21])});
    pages.push_back({32, kMiddlePlace, AsShown(res::ApplicationLeadInText)});
    for (int n = 38; n <= 42; ++n) pages.push_back({n, kMiddlePlace, AsShown(res::ResultClosingTexts[n - 38])});

    int checked = 0;
    while (ResultPageIndex <= kLastResultPage) {
        // Kept because Forward moves the counter on; afterwards ResultPageIndex names the next
        // page to show.
        const int32_t page = ResultPageIndex;
        Forward();
        if (page == kPageWithoutSection) {
            EXPECT_EQ(ResultPageIndex, page + 2) << "page 33 is passed over";
            continue;
        }
        EXPECT_EQ(ResultPageIndex, page + 1) << page;
        // The scoring page hides this text box and fills the summary box; it has a test of its
        // own.
        if (page == 4) continue;
        const Text shown = PageText();
        if (page >= 5 && page <= 20) {
            // Page 5 is factor 1, page 20 factor 16.
            const int i = page - 4;
            EXPECT_EQ(PlaceOf(MainWindow::编辑框2), kFullPlace) << page;
            EXPECT_EQ(shown, AsShown(res::FactorDescriptionTexts[i - 1]) + AsShown(FactorInterpretation(i))) << page;
            ++checked;
        } else if (page >= 28 && page <= 37 && page != 32) {
            // Page 32 interrupts the eight sections: 28 to 31 are sections 1 to 4, 34 to 37 are 5
            // to 8. The shift is therefore 27 before it and 29 after it, as page 33 has no
            // section.
            const int k = page <= 31 ? page - 27 : page - 29;
            EXPECT_EQ(PlaceOf(MainWindow::编辑框2), kFullPlace) << page;
            EXPECT_EQ(shown, AsShown(res::SecondarySectionTexts[k - 1]) + AsShown(SecondaryInterpretation(k)))
                << page;
            ++checked;
        }
        for (const Expected& e : pages) {
            if (e.page != page) continue;
            EXPECT_EQ(PlaceOf(MainWindow::编辑框2), e.place) << page;
            EXPECT_EQ(shown, e.text) << page;
            ++checked;
        }
    }
    // Page 34 is shown for the request of page 33, which is passed over.
    EXPECT_EQ(checked, 16 + 7 + static_cast<int>(pages.size()));
    // One past the last page, the value at which the walk stops.
    EXPECT_EQ(ResultPageIndex, 43);
}

// Takes the first and last page of both runs of sections, where a wrong shift between page and
// section would show.
TEST_F(ResultPagesTest, SecondaryPagesPairEachHeadingWithItsOwnScore) {
    const std::pair<int32_t, std::string_view> cases[] = {
        {28, "【适应与焦虑型】"}, {31, "【怯懦与果敢型】"}, {34, "【心理健康因素】"}, {37, "【在新环境中有成长能力的人格因素】"}};
    for (const auto& [page, heading] : cases) {
        ResultPageIndex = page;
        Forward();
        const Text shown = PageText();
        // The heading is measured in GBK bytes, as the page text is.
        EXPECT_EQ(shown.substr(0, G(heading).size()), G(heading)) << page;
        const int k = page <= 31 ? page - 27 : page - 29;
        const Text interpretation = AsShown(SecondaryInterpretation(k));
        EXPECT_EQ(shown.substr(shown.size() - interpretation.size()), interpretation) << page;
    }
}

TEST_F(ResultPagesTest, TheScoringPageConvertsOnceAndShowsTheSummary) {
    for (int i = 1; i <= 16; ++i) FactorScores[i] = 10;  // raw 10: a different score per factor
    // Leaves the counter on 4, with page 4 not yet shown.
    ForwardTo(3);
    ASSERT_EQ(ResultPageIndex, 4);
    Forward();
    EXPECT_EQ(ResultPageIndex, 5);
    // The conversion raises this flag, which keeps later visits to the page from converting again.
    EXPECT_EQ(ScoresRestored, 1);
    EXPECT_EQ(FactorScores[1], 6) << "A: raw 10 lies in the band of 6";
    EXPECT_FALSE(rt::IsVisible(MainWindow::编辑框2));
    EXPECT_TRUE(rt::IsVisible(MainWindow::编辑框_汇总));
    EXPECT_TRUE(rt::IsVisible(MainWindow::透明标签2));
    EXPECT_TRUE(rt::IsVisible(MainWindow::按钮_分享));
    EXPECT_EQ(PlaceOf(MainWindow::按钮_分享), (Place{144, 480, 89, 40}));
    // Kept for the visits below: a second conversion would read standard scores as raw ones and
    // change them.
    const CheckedArray<int32_t> converted = FactorScores;
    const Text summary = rt::GetContent(MainWindow::编辑框_汇总);

    Forward();  // page 5
    EXPECT_TRUE(rt::IsVisible(MainWindow::编辑框2));
    EXPECT_EQ(rt::GetBorder(MainWindow::编辑框2), 0);
    EXPECT_FALSE(rt::IsVisible(MainWindow::编辑框_汇总));
    EXPECT_FALSE(rt::IsVisible(MainWindow::按钮_分享));
    EXPECT_FALSE(rt::IsVisible(MainWindow::透明标签2));
    EXPECT_FALSE(rt::IsVisible(MainWindow::按钮_再见));

    // The counter is 6 here; Back takes off 2 and shows page 4, which leaves it at 5. The next
    // Back shows page 3 in the same way.
    Back();  // page 4 again, from page 5
    EXPECT_EQ(FactorScores, converted);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框_汇总), summary);
    Back();  // page 3
    Forward();  // page 4 again, from page 3
    EXPECT_EQ(FactorScores, converted);
}

// With the flag already set, as for scores that were loaded and not just earned, page 4 has to
// take them as they are and still fill the summary.
TEST_F(ResultPagesTest, RestoredScoresAreNotConvertedAgain) {
    for (int i = 1; i <= 16; ++i) FactorScores[i] = 7;
    ScoresRestored = 1;
    ResultPageIndex = 4;
    Forward();
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(FactorScores[i], 7);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框_汇总).empty(), false);
}

// Page 41 is shown first, to prove that the button and the overlay come with page 42 and not
// before.
TEST_F(ResultPagesTest, TheLastPageBringsTheGoodbyeButtonAndTheOverlay) {
    ResultPageIndex = 41;
    Forward();
    EXPECT_FALSE(rt::IsVisible(MainWindow::按钮_再见));
    EXPECT_FALSE(rt::IsWindowLoaded(OverlayWindow::Id));
    Forward();
    EXPECT_EQ(ResultPageIndex, 43);
    EXPECT_TRUE(rt::IsVisible(MainWindow::按钮_再见));
    EXPECT_EQ(PlaceOf(MainWindow::按钮_再见), (Place{144, 400, 89, 40}));
    EXPECT_TRUE(rt::IsWindowLoaded(OverlayWindow::Id));

    // Past the last page a forward request changes nothing.
    const Text shown = PageText();
    // The counter is 43, beyond the last page, and must not run on, or Back would no longer lead
    // to page 41.
    Forward();
    EXPECT_EQ(ResultPageIndex, 43);
    EXPECT_EQ(PageText(), shown);

    // Back shows page 41 and hides the button; forward types page 42 again.
    Back();
    EXPECT_EQ(ResultPageIndex, 42);
    EXPECT_EQ(PageText(), AsShown(res::ResultClosingTexts[3]));
    EXPECT_FALSE(rt::IsVisible(MainWindow::按钮_再见));
    // Removed so that the check below proves that page 42 loads the overlay anew; one left from
    // the first visit would satisfy it too.
    rt::DestroyWindow(OverlayWindow::Id);
    Forward();
    EXPECT_TRUE(rt::IsVisible(MainWindow::按钮_再见));
    EXPECT_TRUE(rt::IsWindowLoaded(OverlayWindow::Id));
}

TEST_F(ResultPagesTest, PageThirtyThreeIsPassedOver) {
    ResultPageIndex = 33;
    Forward();
    // Page 34 is shown in place of 33, so the counter moves on by two.
    EXPECT_EQ(ResultPageIndex, 35);
    EXPECT_EQ(SectionLineIndex, 7);
    const Text heading = G("【心理健康因素】");
    EXPECT_EQ(PageText().substr(0, heading.size()), heading);
}

TEST_F(ResultPagesTest, AFactorPageEndsWithTheFactorsInterpretation) {
    FactorScores[kFactorCount] = 9;  // Q4, taken as a standard score
    // Page 20 is opened without passing page 4; the flag marks the 9 as a standard score already.
    ScoresRestored = 1;
    ResultPageIndex = 20;
    Forward();
    const Text interpretation = FactorInterpretation(16);
    const Text shown = PageText();
    EXPECT_EQ(shown.substr(shown.size() - interpretation.size()), AsShown(interpretation));
    // The closing bracket takes two bytes in GBK, hence the last two.
    EXPECT_EQ(shown.substr(shown.size() - 2), G("）"));
    ResultPageIndex = 21;
    Forward();
    // Page 21 follows a full-size page, so the box has to be moved and shrunk again.
    EXPECT_EQ(PlaceOf(MainWindow::编辑框2), kMiddlePlace);
}

}  // namespace
