/*
 * Records runtime events as text in one shared log, so a test can compare what happened, and in
 * which order, with what it expected. Routines are registered under names that the event tables of
 * the window descriptions repeat, and this is done before the descriptions are loaded. Some
 * routines also hand back an answer that the test has set beforehand. Log, answers and hook are
 * process-wide, so the fixture clears them before a test and resets the runtime after it.
 */
#include "runtime_fixture.h"

#include "runtime/messages.h"

namespace {

void Note(std::string entry) { Log().push_back(std::move(entry)); }

// Mouse("LabelLeftDown", 3, 4, 1) gives "LabelLeftDown(3,4,1)", the exact text a test has to
// expect.
std::string Mouse(const char* name, int x, int y, int keys) {
    return std::string(name) + "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(keys) + ")";
}

void TestCreated() {
    // Logged before the hook runs, so entries the hook causes come after "Created".
    Note("Created");
    if (OnTestCreated) OnTestCreated();
}
void TestFirstActivated() { Note("FirstActivated"); }
void TestActivated() { Note("Activated"); }
void TestMoved() { Note("Moved"); }
std::optional<bool> TestMayClose() {
    Note("MayClose");
    return NextAnswers().MayClose;
}
std::optional<bool> TestWindowLeftUp(int x, int y, int keys) {
    Note(Mouse("WindowLeftUp", x, y, keys));
    return std::nullopt;
}
std::optional<bool> TestLabelLeftDown(int x, int y, int keys) {
    Note(Mouse("LabelLeftDown", x, y, keys));
    return NextAnswers().LabelLeftDown;
}
std::optional<bool> TestLabelLeftUp(int x, int y, int keys) {
    Note(Mouse("LabelLeftUp", x, y, keys));
    return std::nullopt;
}
std::optional<bool> TestEditRightUp(int x, int y, int keys) {
    Note(Mouse("EditRightUp", x, y, keys));
    return NextAnswers().EditRightUp;
}
void TestEditFocus() { Note("EditFocus"); }
void TestButtonClick() { Note("ButtonClick"); }
void TestTick() { Note("Tick"); }
void LayerCreated() { Note("LayerCreated"); }
std::optional<bool> LayerLabelLeftUp(int x, int y, int keys) {
    Note(Mouse("LayerLabelLeftUp", x, y, keys));
    return std::nullopt;
}

}  // namespace

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

Answers& NextAnswers() {
    static Answers answers;
    return answers;
}

void (*OnTestCreated)() = nullptr;

void RuntimeTest::SetUpTestSuite() {
    rt::testing::EnsureApplication();
    rt::RegisterRoutine("TestCreated", &TestCreated);
    rt::RegisterRoutine("TestFirstActivated", &TestFirstActivated);
    rt::RegisterRoutine("TestActivated", &TestActivated);
    rt::RegisterRoutine("TestMoved", &TestMoved);
    rt::RegisterRoutine("TestMayClose", &TestMayClose);
    rt::RegisterRoutine("TestWindowLeftUp", &TestWindowLeftUp);
    rt::RegisterRoutine("TestLabelLeftDown", &TestLabelLeftDown);
    rt::RegisterRoutine("TestLabelLeftUp", &TestLabelLeftUp);
    rt::RegisterRoutine("TestEditRightUp", &TestEditRightUp);
    rt::RegisterRoutine("TestEditFocus", &TestEditFocus);
    rt::RegisterRoutine("TestButtonClick", &TestButtonClick);
    rt::RegisterRoutine("TestTick", &TestTick);
    rt::RegisterRoutine("LayerCreated", &LayerCreated);
    rt::RegisterRoutine("LayerLabelLeftUp", &LayerLabelLeftUp);
    const rt::WindowDescription* descriptions[] = {&test_window::Description, &layer_window::Description,
                                                   &layer_window::ThroughDescription};
    rt::LoadWindowDescriptions(descriptions);
}

void RuntimeTest::SetUp() {
    // Set for each test because GoogleTest restores its flags when a test ends. In this style a
    // death test runs in a freshly started process, not merely a forked one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Log().clear();
    NextAnswers() = {};
    OnTestCreated = nullptr;
}

void RuntimeTest::TearDown() { rt::testing::ResetRuntime(); }

void RuntimeTest::LoadTestWindow() {
    // A failed load returns from this helper only, before any message is pumped; the calling test
    // body runs on.
    ASSERT_TRUE(rt::LoadWindow(test_window::Id));
    rt::PumpMessages();
}
