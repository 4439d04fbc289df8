// Texts of the program: GBK byte strings (code page 936) and the text operations that
// every subsystem uses. All positions count from 1, and a search never lets a match begin
// on the second byte of a double-byte character (every byte of 0x80 or above starts one).
// This file knows nothing of Qt; the conversions to UTF-16 and UTF-8 are for the display
// boundary and for tests.
//
// Index: Text · search · replace · numbers · comparison · lines · conversions
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/checked_array.h"

using Text = std::string;

namespace rt {

// --- search -------------------------------------------------------------------------
// Position (from 1) of the first occurrence of `find` in `text` at or after byte `start`,
// or -1. A start below 1 means 1; an empty `find` is never found.
int FindText(std::string_view text, std::string_view find, int start = 1);
bool ContainsText(std::string_view text, std::string_view find);

// --- replace ------------------------------------------------------------------------
// Replaces occurrences of `find` left to right, never overlapping and never searching an
// inserted replacement again. Where nothing matches, one whole character is copied.
// `count` limits the replacements (nullopt: all); bytes before `start` (from 1) are
// copied unchanged. Without case sensitivity ASCII letters compare without regard to case.
Text ReplaceSubstrings(std::string_view text, std::string_view find, std::string_view replacement,
                       std::optional<int> count = std::nullopt, int start = 1,
                       bool caseSensitive = true);

// --- numbers ------------------------------------------------------------------------
// Full-width ASCII forms are folded first, then leading white space is skipped, one sign
// taken and decimal digits read; no digits give 0; the value wraps in 32 bits.
int32_t TextToInt(std::string_view text);
Text IntToText(int32_t value);        // "%d"
Text DoubleToText(double value);      // "%.13g"

// --- comparison ---------------------------------------------------------------------
// Byte-wise comparison of unsigned bytes: 0 when equal, < 0 when `a` sorts first.
int CompareBytes(std::string_view a, std::string_view b);

// --- lines --------------------------------------------------------------------------
// The text split at every CR LF into lines numbered from 1. An empty text has no lines.
CheckedArray<Text> SplitLines(std::string_view text);

// --- conversions --------------------------------------------------------------------
// GBK to UTF-16 and back for display; a byte sequence that is not GBK becomes U+FFFD, a
// character that GBK cannot hold becomes '?'.
std::u16string GbkToUtf16(std::string_view gbk);
Text Utf16ToGbk(std::u16string_view utf16);
// UTF-8 and GBK, for the build's resource generator and for tests. Returns nullopt where
// the input holds a character that the target cannot represent.
std::optional<Text> Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

// True when byte `b` starts a double-byte GBK character.
constexpr bool IsLeadByte(unsigned char b) { return b >= 0x80; }

}  // namespace rt
