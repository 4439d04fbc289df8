// The typed-out text: preparing a page (line-break marks and quotation marks), cutting it
// into GBK characters and typing them one by one with a pause after each, pumping messages
// in between. It does not decide which page is typed where: its callers do.
//
// Index: pacing · TypeTextIntoEditBox · ReplaceTexts · SplitIntoCharacters · PumpMessages
#include "presentation/typed_text.h"

#include <algorithm>
#include <chrono>

#include "presentation/module_state.h"
#include "res/typing.h"
#include "resources/windows/main_window.h"
#include "runtime/messages.h"
#include "runtime/units.h"
#include "runtime/windows.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// --- pacing -------------------------------------------------------------------------------

// Microseconds on the clock that rt::Sleep waits on: a clock with a time of its own (a
// test's virtual clock) is asked for it, the real one is read from the steady clock.
long long NowMicroseconds() {
    if (const std::optional<long long> ms = rt::CurrentClock().Now()) return *ms * 1000;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A page takes its characters times the delay, plus what the program's handlers run by
// the pumps take. So the pause after one character is the delay less the typing's own
// work for it (its append and the pump before it, where the box is painted), and the
// whole delay when that pump ran a handler: the handler's time comes on top and is never
// made up. A pause is never longer than the delay and never below 0. rt::Sleep waits whole
// milliseconds and may wake a little late; the part of a millisecond that one pause
// rounds away is carried over to the next, and the next character's work counts from when
// the pause was due to end, or both would add up over a page.
class Pacer {
public:
    explicit Pacer(int delayMs) : delayUs_(static_cast<long long>(delayMs) * 1000) {}

    // The first character's work begins now.
    void Start() {
        workStart_ = NowMicroseconds();
        routinesAtStart_ = rt::RoutinesStarted();
    }

    // The whole milliseconds to wait after a character's work.
    int NextPause() {
        const long long now = NowMicroseconds();
        const bool handlersRan = rt::RoutinesStarted() != routinesAtStart_;
        const long long wanted = handlersRan ? delayUs_ : delayUs_ - (now - workStart_) + carryUs_;
        long long ms = 0;
        carryUs_ = 0;
        if (wanted >= delayUs_) {
            ms = delayUs_ / 1000;
        } else if (wanted > 0) {
            ms = (wanted + 500) / 1000;
            carryUs_ = wanted - ms * 1000;
        }
        pauseEnd_ = now + ms * 1000;
        return static_cast<int>(ms);
    }

    // The pause is over; the next character's work begins.
    void PauseOver() {
        workStart_ = std::min(NowMicroseconds(), pauseEnd_);
        routinesAtStart_ = rt::RoutinesStarted();
    }

private:
    long long delayUs_;
    long long workStart_ = 0;
    long long pauseEnd_ = 0;
    long long carryUs_ = 0;
    unsigned long long routinesAtStart_ = 0;
};

}  // namespace

// --- TypeTextIntoEditBox ---------------------------------------------------------------------

int32_t TypeTextIntoEditBox(const rt::EditBoxRef& box, const Text& text, int32_t delay) {
    if (TypingBusy == 1) return 0;
    rt::SetContent(box, {});
    rt::SetFocus(box);

    CheckedArray<Text> characters;
    {
        const Text prepared = ReplaceTexts(text, std::nullopt, std::nullopt, true, res::TypingLineBreakMark,
                                           kLineBreak, res::TypingLeftSingleQuote, res::TypingLeftDoubleQuote,
                                           res::TypingRightSingleQuote, res::TypingRightDoubleQuote);
        SplitIntoCharacters(prepared, characters);
    }

    // A nested handler may close the box's window (the close box of MainWindow): the window
    // is then gone, or another load of it has another handle, and the output ends there.
    const rt::WindowHandle window = rt::GetWindowHandle(box.Window);
    const auto windowGone = [&] { return window == 0 || rt::GetWindowHandle(box.Window) != window; };

    Pacer pacer(std::max(delay, 0));
    pacer.Start();
    bool stopped = false;
    for (int i = 1; i <= characters.Count(); ++i) {
        TypingBusy = 1;
        // At the end of the box, the caret after it, scrolled into view, not undoable.
        rt::AppendContent(box, characters[i]);
        rt::Sleep(pacer.NextPause());
        pacer.PauseOver();
        PumpMessages();
        if (windowGone()) {
            stopped = true;
            break;
        }
    }
    TypingBusy = 0;
    if (!stopped) rt::SetFocus(MainWindow::Self);
    return 1;
}

bool IsTypingText() { return TypingBusy == 1; }

// --- ReplaceTexts ----------------------------------------------------------------------------

Text ReplaceTexts(const Text& text, std::optional<int32_t> count, std::optional<int32_t> start, bool caseSensitive,
                  std::string_view find1, std::string_view replacement1, std::string_view find2,
                  std::string_view replacement2, std::string_view find3, std::string_view replacement3,
                  std::string_view find4, std::string_view replacement4, std::string_view find5,
                  std::string_view replacement5) {
    const int from = std::max(start.value_or(1), 1);
    Text result = text;
    const std::string_view pairs[][2] = {
        {find1, replacement1}, {find2, replacement2}, {find3, replacement3}, {find4, replacement4},
        {find5, replacement5}};
    for (const auto& [find, replacement] : pairs)
        result = rt::ReplaceSubstrings(result, find, replacement, count, from, caseSensitive);
    return result;
}

// --- SplitIntoCharacters ---------------------------------------------------------------------

int32_t SplitIntoCharacters(const Text& text, CheckedArray<Text>& characters) {
    characters.Clear();
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const size_t length = text.size();
    for (size_t i = 0; i < length;) {
        size_t step = 1;
        if (i + 1 < length && (byte(i) > 0x80 || (byte(i) == 0x0D && byte(i + 1) == 0x0A))) step = 2;
        characters.Append(text.substr(i, step));
        i += step;
    }
    return characters.Count();
}

// --- PumpMessages ----------------------------------------------------------------------------

void PumpMessages() {
    rt::Message message{};
    while (rt::PeekMessage(message)) {
        rt::TranslateMessage(message);
        rt::DispatchMessage(message);
    }
}
