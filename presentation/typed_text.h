// The typed-out text: a page appears in an edit box one character at a time, with a pause
// after every character, while the windows stay responsive. TypeTextIntoEditBox is the one
// operation for callers; the other three are its steps, kept callable for their own sake.
//
// Everything runs on the GUI thread inside the handler that asked for the text: between two
// characters PumpMessages hands every waiting event to its handler, so other handlers (and
// a second typing request, which is refused) may run nested in the output. TypingBusy
// (module state) is 1 while characters are being typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/checked_array.h"
#include "runtime/control_ref.h"
#include "runtime/text.h"

// The pause after each character when the caller gives none.
inline constexpr int32_t kDefaultTypingPause = 150;

// Clears `box`, gives it the focus and types `text` into it character by character, waiting
// `delay` ms (a negative delay: 0) after each character and then letting every waiting
// event through; at the end the focus goes to MainWindow. `text` is read before the first
// event is let through and never again, so a nested handler may replace it freely.
// Returns 1 once the text is out (an empty one included), or at once 0, doing nothing, when
// another text is still being typed. If the box's window is closed meanwhile, the output
// stops there, without touching the box again, and 1 is returned.
int32_t TypeTextIntoEditBox(const rt::EditBoxRef& box, const Text& text, int32_t delay = kDefaultTypingPause);

// True while a text is being typed, that is between its first character and the end of
// its last pause and pump.
bool IsTypingText();

// A new text made of `text` with up to five replacements applied one after the other, each
// to the result of the one before: pair k replaces `findK` by `replacementK`, at most
// `count` times (nullopt: every occurrence), from byte `start` on (below 1 or nullopt: 1).
// A pair with an empty find text changes nothing.
Text ReplaceTexts(const Text& text, std::optional<int32_t> count, std::optional<int32_t> start, bool caseSensitive,
                  std::string_view find1, std::string_view replacement1, std::string_view find2 = {},
                  std::string_view replacement2 = {}, std::string_view find3 = {},
                  std::string_view replacement3 = {}, std::string_view find4 = {},
                  std::string_view replacement4 = {}, std::string_view find5 = {},
                  std::string_view replacement5 = {});

// Replaces the elements of `characters` by the characters of `text` in order and returns
// their number. A byte of 0x81 to 0xFF starts a two-byte character whatever follows it,
// unless it is the last byte; CR LF is one character; every other byte (0x80 included) is a
// character of its own.
int32_t SplitIntoCharacters(const Text& text, CheckedArray<Text>& characters);

// Takes out and dispatches every message that waits for the thread's windows, until none is
// left; never waits for one to arrive.
void PumpMessages();
