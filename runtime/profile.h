// The private-profile file: an INI text of "[section]" headers and "key=value" lines, read
// and written one item at a time, as the classic Win32 functions do it. No file handle is
// kept between calls; every call reads the file afresh.
//
// - Section and key names match without regard to the case of ASCII letters; the first
//   section of a name and its first key of a name count.
// - Reading trims blanks around the name, the '=' and the value, and drops one pair of
//   matching single or double quotes around the value.
// - Writing keeps every other line as it was: an existing key keeps its place and gets the
//   new value, a missing key is added after the last line of its section, a missing
//   section is added at the end. New lines end as the file's first line does (CR LF in a
//   new file).
// - A write replaces the file atomically: the new content goes into a temporary file in
//   the same folder, is flushed to the disk and renamed over the old file, so a crash or a
//   failure never leaves half a file, and a failed write leaves the old file as it was.
//
// Paths are GBK, as the program's texts are; the bytes of the file are taken as bytes. No Qt
// here.
#pragma once

#include <string_view>

#include "runtime/text.h"

namespace rt {

// The most a read returns, in bytes: what fits in a buffer of 10,240 with its final zero.
inline constexpr size_t kProfileValueLimit = 10239;

// The value of `key` in `section` of the file at `path`, at most kProfileValueLimit bytes;
// `defaultValue` when the file, the section or the key is missing, and an empty text for a
// key with an empty value. Leading bytes up to 0x20 are skipped in the path, the section
// and the key (trailing blanks of the names too); if one of the three is then empty, the
// result is an empty text.
Text ReadProfileItem(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view defaultValue);

// Sets `key` of `section` to `value`, creating the file and the section when they are
// missing. False when a name is empty after the skip that ReadProfileItem does, or when the
// file cannot be read or replaced (a read-only folder, a full disk); the old file then
// stays as it was.
bool WriteProfileItem(std::string_view path, std::string_view section, std::string_view key,
                      std::string_view value);

}  // namespace rt
