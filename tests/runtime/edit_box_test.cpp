// The read-only edit box: text appended a character at a time breaks into the same lines
// as the whole text set at once, the end stays in view, the wheel scrolls back, a new
// width breaks the lines again, the screen shows each appended character before the next
// message pump, and the context menu copies all the box holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../gbk.h"
#include "runtime/messages.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime_fixture.h"

namespace {

class EditBoxTest : public RuntimeTest {};

// The characters of a GBK text as the program types them: a byte from 0x81 on begins a
// pair, and CR LF is one.
std::vector<Text> Characters(const Text& text) {
    std::vector<Text> characters;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool pair = i + 1 < text.size() &&
                          (static_cast<unsigned char>(text[i]) >= 0x81 || text.compare(i, 2, "\r\n") == 0);
        characters.push_back(text.substr(i, pair ? 2 : 1));
        if (pair) ++i;
    }
    return characters;
}

TEST_F(EditBoxTest, TextTypedCharacterByCharacterBreaksAsTheWholeTextDoes) {
    LoadTestWindow();
    const auto& box = test_window::编辑框1;
    const struct {
        const char* Name;
        const char* Utf8;
    } cases[] = {
        {"punctuation that may not begin a line",
         "人格测试的结果，由十六种因素组成。每一种因素都有高低两端，“高”与“低”并无好坏之分。"},
        {"words, and a word longer than a line",
         "Mirevo shows every page word by word, and averylongwordthatfitsonnolineatall wraps anywhere."},
        {"runs of spaces", "   spaces    run   here        and at the end      "},
        {"Chinese and Latin mixed", "测试ABC测试DEF，测试GHI。第二句abc def的结尾。"},
        {"paragraphs, an empty one, a lone CR and a lone LF",
         "第一段的文字比一行更长一些。\r\n\r\n第三段在空行之后\r单独的回车\n单独的换行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Text text = G(c.Utf8);
        rt::SetContent(box, text);
        const std::vector<Text> whole = rt::testing::LinesOf(box).Lines;
        const Text content = rt::GetContent(box);  // a lone CR or LF reads back as CR LF
        ASSERT_GT(whole.size(), 2u);
        rt::SetContent(box, "");
        for (const Text& character : Characters(text)) rt::AppendContent(box, character);
        EXPECT_EQ(rt::testing::LinesOf(box).Lines, whole);
        EXPECT_EQ(rt::GetContent(box), content);
    }
}

TEST_F(EditBoxTest, TheEndStaysInViewAndTheWheelScrollsBackToTheStart) {
    LoadTestWindow();
    const auto& box = test_window::编辑框1;
    rt::SetContent(box, "");
    for (int i = 0; i < 20; ++i) rt::AppendContent(box, i == 0 ? "line" : "\r\nline");
    rt::testing::BoxLines lines = rt::testing::LinesOf(box);
    ASSERT_EQ(lines.Lines.size(), 20u);
    ASSERT_GE(lines.Shown, 2);
    const int end = 20 - lines.Shown;
    EXPECT_EQ(lines.FirstShown, end);

    rt::testing::TurnWheel(box, 1);
    EXPECT_EQ(rt::testing::LinesOf(box).FirstShown, end - 3);
    rt::testing::TurnWheel(box, 100);
    EXPECT_EQ(rt::testing::LinesOf(box).FirstShown, 0);
    rt::testing::TurnWheel(box, -100);  // never past the end
    EXPECT_EQ(rt::testing::LinesOf(box).FirstShown, end);

    rt::SetContent(box, "a\r\nb\r\nc\r\nd\r\ne\r\nf");  // new content shows its start
    EXPECT_EQ(rt::testing::LinesOf(box).FirstShown, 0);
}

TEST_F(EditBoxTest, ANewWidthBreaksTheLinesAgain) {
    LoadTestWindow();
    const auto& box = test_window::编辑框1;
    rt::SetContent(box, G("每一种因素都有高低两端，高与低并无好坏之分，只是不同的倾向。"));
    const size_t narrow = rt::testing::LinesOf(box).Lines.size();
    rt::MoveUnit(box, std::nullopt, std::nullopt, rt::GetWidth(box) * 2, std::nullopt);
    const std::vector<Text> wide = rt::testing::LinesOf(box).Lines;
    EXPECT_LT(wide.size(), narrow);
    rt::SetContent(box, rt::GetContent(box));
    EXPECT_EQ(rt::testing::LinesOf(box).Lines, wide);
}

// The box's rectangle in a grab of the test window, row by row.
std::vector<rt::Colour> BoxPixels(const rt::Picture& grab, const rt::EditBoxRef& box) {
    std::vector<rt::Colour> pixels;
    for (int y = rt::GetTop(box); y < rt::GetTop(box) + rt::GetHeight(box); ++y)
        for (int x = rt::GetLeft(box); x < rt::GetLeft(box) + rt::GetWidth(box); ++x)
            pixels.push_back(rt::testing::PixelAt(grab, x, y));
    return pixels;
}

TEST_F(EditBoxTest, AnAppendedCharacterIsOnTheScreenBeforeTheNextPump) {
    // The typed text pauses after each character before it lets messages through: a
    // repaint left waiting for them would show the character a pause late.
    LoadTestWindow();
    const auto& box = test_window::编辑框1;
    rt::SetContent(box, "");
    rt::PumpMessages();
    // Enough lines that the box scrolls on the last ones.
    const std::vector<Text> characters =
        Characters(rt::ReplaceSubstrings(G("■字|第二行|三|四行|第五行|末■"), "|", "\r\n"));
    for (const Text& character : characters) {
        rt::AppendContent(box, character);
        const std::vector<rt::Colour> shown = BoxPixels(rt::testing::GrabScreen(test_window::Id), box);
        ASSERT_EQ(shown, BoxPixels(rt::testing::GrabWindow(test_window::Id), box))
            << "after " << rt::testing::LinesOf(box).Lines.size() << " lines";
    }
    EXPECT_GT(rt::testing::LinesOf(box).FirstShown, 0) << "the box should have scrolled";
}

TEST_F(EditBoxTest, TheContextMenuCopiesAllTheBoxHolds) {
    LoadTestWindow();
    const auto& box = test_window::编辑框1;
    rt::AppendContent(box, G("\r\n第三行"));
    rt::testing::ClickMouse(box, rt::testing::Button::Right, 20, 20);
    rt::PumpMessages();
    ASSERT_TRUE(rt::testing::ChooseContextMenuItem(G("复制(&C)")));
    EXPECT_EQ(rt::testing::ClipboardText(), G("ab\r\ncd\r\n第三行"));
    EXPECT_FALSE(rt::testing::IsContextMenuOpen());
}

}  // namespace
