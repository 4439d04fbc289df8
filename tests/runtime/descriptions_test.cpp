// Checking and loading window descriptions, and the fatal errors of the runtime.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "runtime/checked_array.h"
#include "runtime/fatal.h"
#include "runtime_fixture.h"

namespace {

using rt::ControlDescription;
using rt::ControlKind;
using rt::Event;
using rt::EventBinding;

class DescriptionsTest : public RuntimeTest {};

constexpr ControlDescription kShape{.Kind = ControlKind::ShapeBox, .Name = "外形"};
constexpr ControlDescription kLabel{.Kind = ControlKind::TransLabel, .Name = "标签"};
constexpr ControlDescription kLabelInShape{.Kind = ControlKind::TransLabel, .Name = "标签", .Parent = "外形"};
constexpr ControlDescription kLabelInLabel{.Kind = ControlKind::TransLabel, .Name = "标签2", .Parent = "标签"};
constexpr ControlDescription kLabelInNothing{.Kind = ControlKind::TransLabel, .Name = "标签", .Parent = "无"};
constexpr ControlDescription kTimer{.Kind = ControlKind::Timer, .Name = "时钟"};

constexpr std::array kShapeAndLabel = {kShape, kLabelInShape};
// Both entries are valid by themselves and 外形 is in the table, so the order is the one mistake:
// the child at index 0 names a parent at index 1.
constexpr std::array kLabelBeforeItsShape = {kLabelInShape, kShape};
// The parent exists and comes first here, but it is a TransLabel, which isolates the rule about
// the parent's kind.
constexpr std::array kLabelInALabel = {kLabel, kLabelInLabel};
constexpr std::array kParentMissing = {kLabelInNothing};
constexpr std::array kTwice = {kLabel, kLabel};
constexpr std::array kLabelAndTimer = {kLabel, kTimer};

// A binding without a Control belongs to the window itself, as with Created here. R and M must
// later be registered with the signatures these events expect.
constexpr std::array kGoodEvents = {EventBinding{.On = Event::Created, .Routine = "R"},
                                    EventBinding{.Control = "标签", .On = Event::LeftUp, .Routine = "M"},
                                    EventBinding{.Control = "时钟", .On = Event::Tick, .Routine = "R"}};
// This binding and the next two name a routine and, where they give a control, one from the table.
// What is wrong is the pairing: Tick suits the timer but not a label, Created suits the window but
// not a label, and the window has no Click.
constexpr std::array kTickOnALabel = {EventBinding{.Control = "标签", .On = Event::Tick, .Routine = "R"}};
constexpr std::array kCreatedOnAControl = {EventBinding{.Control = "标签", .On = Event::Created, .Routine = "R"}};
constexpr std::array kClickOnTheWindow = {EventBinding{.On = Event::Click, .Routine = "R"}};
constexpr std::array kUnknownControl = {EventBinding{.Control = "按钮", .On = Event::LeftUp, .Routine = "M"}};
constexpr std::array kNoRoutine = {EventBinding{.On = Event::Created}};
// The routines differ on purpose: a unit and event pair may appear once, whatever routine it
// names.
constexpr std::array kBoundTwice = {EventBinding{.On = Event::Created, .Routine = "R"},
                                    EventBinding{.On = Event::Created, .Routine = "S"}};

// It has to stay constexpr, since static_assert and the constexpr tables below call it. The
// default id 120 is the one the loading tests pass to LoadWindow.
constexpr rt::WindowDescription Window(std::span<const ControlDescription> controls,
                                       std::span<const EventBinding> events = {}, rt::WindowId id = 120) {
    return {.Id = id, .Name = "Checked", .Controls = controls, .Events = events};
}

TEST_F(DescriptionsTest, WhatTheDescriptionAloneShowsIsFoundAtCompileTimeAndAtLoad) {
    // An empty result means no problem was found. These two also show that the controls and events
    // reused below are valid, so each case fails through what it changes, such as the id 0 in the
    // first one.
    static_assert(rt::DescriptionProblem(Window(kShapeAndLabel)).empty());
    static_assert(rt::DescriptionProblem(Window(kLabelAndTimer, kGoodEvents)).empty());
    struct Case {
        rt::WindowDescription Description;
        std::string_view Problem;
    };
    const Case cases[] = {
        {Window(kShapeAndLabel, {}, 0), "window id must be positive"},
        {Window(kLabelBeforeItsShape), "a parent must come before its children"},
        {Window(kLabelInALabel), "a parent must be a shape box"},
        {Window(kParentMissing), "a parent is not in the control table"},
        {Window(kTwice), "a control name is given twice"},
        {Window(kLabelAndTimer, kTickOnALabel), "an event is bound to a unit that does not have it"},
        {Window(kLabelAndTimer, kCreatedOnAControl), "an event is bound to a unit that does not have it"},
        {Window(kLabelAndTimer, kClickOnTheWindow), "an event is bound to a unit that does not have it"},
        {Window(kLabelAndTimer, kUnknownControl), "an event is bound to a control that is not in the table"},
        {Window(kLabelAndTimer, kNoRoutine), "an event binding names no routine"},
        {Window(kLabelAndTimer, kBoundTwice), "an event is bound twice"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::DescriptionProblem(c.Description), c.Problem);
}

void PlainRoutine() {}
// Its signature differs from PlainRoutine's, which lets kWrongSignature bind a registered routine
// to an event that cannot take it.
std::optional<bool> MouseRoutine(int, int, int) { return std::nullopt; }

TEST_F(DescriptionsTest, ADamagedDescriptionIsFatalWhenLoaded) {
    rt::RegisterRoutine("R", &PlainRoutine);
    rt::RegisterRoutine("M", &MouseRoutine);
    static constexpr auto kGood = Window(kLabelAndTimer, kGoodEvents);
    const rt::WindowDescription* good[] = {&kGood};
    rt::LoadWindowDescriptions(good);  // fine: both routines are registered with their signatures
    // Success here shows that kGood and both registrations work, so the exits below come from the
    // damaged entry added to the list.
    ASSERT_TRUE(rt::LoadWindow(120));

    // These arrays are static because the constexpr kDamaged refers to them, and a constant may
    // point just at static storage.
    static constexpr std::array kUnregistered = {EventBinding{.On = Event::Created, .Routine = "未登记"}};
    static constexpr std::array kWrongSignature = {EventBinding{.On = Event::Created, .Routine = "M"}};
    static constexpr rt::WindowDescription kDamaged[] = {
        Window(kParentMissing),
        Window(kLabelAndTimer, kUnregistered),
        Window(kLabelAndTimer, kWrongSignature),
    };
    // The first description fails on its control table alone. The other two have sound tables and
    // fail because of what is registered: 未登记 is not, and M has the mouse signature.
    for (const rt::WindowDescription& damaged : kDamaged) {
        const rt::WindowDescription* list[] = {&kGood, &damaged};
        EXPECT_EXIT(rt::LoadWindowDescriptions(list), ::testing::ExitedWithCode(255),
                    "运行时出错!\r?\n\r?\n错误信息：载入窗口模板数据段出错!");
    }
}

// Pictures are decoded when their window is loaded, not at start-up: a picture that does
// not decode lets the descriptions load and ends the program when its window is loaded.
TEST_F(DescriptionsTest, APictureThatDoesNotDecodeIsFatalWhenItsWindowIsLoaded) {
    static constexpr unsigned char kNotAPicture[] = {0xFF, 0xD8, 0xFF, 0x00, 0x01};
    static constexpr std::array kBadPicture = {
        ControlDescription{.Kind = ControlKind::PicBox, .Name = "图片框", .Picture = kNotAPicture}};
    // The normal picture is a good one, so a failure here can come from HotPicture alone.
    static constexpr std::array kBadHotPicture = {ControlDescription{
        .Kind = ControlKind::PicBtn, .Name = "按钮", .Picture = res::button_new_png, .HotPicture = kNotAPicture}};
    static constexpr rt::WindowDescription kDamaged[] = {Window(kBadPicture), Window(kBadHotPicture)};
    for (const rt::WindowDescription& damaged : kDamaged) {
        const rt::WindowDescription* list[] = {&damaged};
        // Exit code 7 is reached when LoadWindowDescriptions returns; a fatal error inside it
        // would give 255.
        EXPECT_EXIT(
            {
                rt::LoadWindowDescriptions(list);
                std::_Exit(7);
            },
            ::testing::ExitedWithCode(7), "");
        // EXPECT_EXIT ran its statement in a child process, so the descriptions must be loaded
        // again here before LoadWindow can find the window.
        rt::LoadWindowDescriptions(list);
        EXPECT_EXIT(rt::LoadWindow(damaged.Id), ::testing::ExitedWithCode(255),
                    "运行时出错!\r?\n\r?\n错误信息：载入窗口模板数据段出错!");
    }
}

void EndWithNine() { std::_Exit(9); }

TEST_F(DescriptionsTest, FatalErrorsShowTheErrorAndEndWithMinusOneWithoutTheExitRoutines) {
    // An exit routine that ran would end the process with 9 instead.
    rt::RegisterExitRoutine(&EndWithNine);
    EXPECT_EXIT(rt::LoadStartWindow(999), ::testing::ExitedWithCode(255), "错误信息：载入启动窗口失败");
    EXPECT_EXIT(
        {
            CheckedArray<int> array({1, 2});
            (void)array[3];
        },
        ::testing::ExitedWithCode(255), "运行时出错!.*错误代码：1，下标：3，成员数：2");
    // An array with no members reports code 4, unlike the index past the end above, which reports
    // code 1 and the member count.
    EXPECT_EXIT(
        {
            CheckedArray<int> array;
            (void)array[0];
        },
        ::testing::ExitedWithCode(255), "错误代码：4，下标：0");
    // With a window loaded and the loop running, from inside a handler.
    EXPECT_EXIT(
        {
            LoadTestWindow();
            rt::testing::CallLater([] { rt::FatalError("\xB2\xE2\xCA\xD4"); });  // 测试
            rt::RunMessageLoop();
        },
        ::testing::ExitedWithCode(255), "错误信息：测试");
}

// This runs in the child process while the fatal box is open. It reports through stderr because
// that is the text EXPECT_EXIT matches.
void ReportTheFatalBox() {
    const auto dialog = rt::testing::CurrentDialog();
    std::fprintf(stderr, "[report %d]", dialog.has_value());
    if (!dialog) return;
    // The message is GBK and the expected pattern is UTF-8, so it is converted before printing.
    std::fprintf(stderr, "[box: %s, %s, %s]", dialog->ErrorIcon ? "error icon" : "other icon",
                 dialog->HasOwner ? "owner" : "no owner", rt::GbkToUtf8(dialog->Message).c_str());
    // The box has to be closed for FatalError to go on and end the process.
    rt::testing::PressDialogButton("\xC8\xB7\xB6\xA8");  // 确定
}

TEST_F(DescriptionsTest, TheFatalBoxHasAnErrorIconAndNoOwner) {
    // The test window is loaded first so that an owner would be available, and CallLater comes
    // before FatalError because that call does not return.
    EXPECT_EXIT(
        {
            LoadTestWindow();
            rt::SetDialogMode(rt::DialogMode::Always);
            rt::testing::CallLater(&ReportTheFatalBox);
            rt::FatalError("x");
        },
        ::testing::ExitedWithCode(255), "\\[box: error icon, no owner, 运行时出错!\r?\n\r?\n错误信息：x");
}

TEST_F(DescriptionsTest, AFailedAllocationIsFatal) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reports a failed allocation itself";
#else
    rt::RegisterExitRoutine(&EndWithNine);
    // The size is 2 to the power 62, the number in the expected message. Volatile keeps it from
    // being folded at compile time, and the write to block gives the allocation a use.
    EXPECT_EXIT(
        {
            volatile size_t huge = size_t(1) << 62;
            char* block = new char[huge];
            block[0] = 1;
        },
        ::testing::ExitedWithCode(255), "错误信息：分配 4611686018427387904 字节内存失败!");
#endif
}

TEST_F(DescriptionsTest, JoinedLinesPutsCrLfBetweenLines) {
    // Three lines need two separators, and the empty one keeps its place, giving two CR LF pairs
    // in a row between a and bc.
    static constexpr std::array<std::string_view, 3> kLines = {"a", "", "bc"};
    static constexpr std::array<std::string_view, 0> kNone = {};
    static_assert(rt::JoinedLines<kLines>::View == "a\r\n\r\nbc");
    static_assert(rt::JoinedLines<kNone>::View.empty());
    SUCCEED();
}

}  // namespace
