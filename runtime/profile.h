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
// - A leading UTF-8 byte-order mark (which some editors write) is no part of the first line;
//   a write keeps it.
// - A write replaces the file whole (runtime/files.h: ReplaceFile), so a crash or a failure
//   never leaves half a file, and a failed write leaves the old file as it was. The writes
//   of one ProfileBatch are committed together, in one replace: a crash leaves either all of
//   them or none. A file that is not a regular one, or one the user may not write, is left
//   alone; in a folder where no temporary file can be made the file is rewritten in place.
//
// Paths are file-system paths (runtime/files.h), never GBK; section and key names, values
// and the other bytes of the file are taken as bytes. No Qt here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/files.h"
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
// stays as it was. While a ProfileBatch is open the write goes into the batch (and the
// result says only whether it could be taken), and ReadProfileItem sees it there.
bool WriteProfileItem(std::string_view path, std::string_view section, std::string_view key,
                      std::string_view value);

// The writes of one save, committed as one replace of each file they touch:
//
//   rt::ProfileBatch save;
//   rt::WriteProfileItem(path, "id", "t", "51");   // ... and more, in memory until
//   rt::FileFailure failure = save.Commit();       // one replace, whole or not at all
//
// A batch that ends without Commit writes nothing. Batches do not nest: one opened while
// another is open takes the writes until it ends, then the outer one takes them again.
class ProfileBatch {
public:
    ProfileBatch();
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // Replaces every file that the writes changed and closes the batch; the first failure
    // (of reading a file or of replacing it), or None.
    FileFailure Commit();

private:
    friend Text ReadProfileItem(std::string_view, std::string_view, std::string_view, std::string_view);
    friend bool WriteProfileItem(std::string_view, std::string_view, std::string_view, std::string_view);

    // A file's content with the writes so far, read on its first access.
    struct PendingFile {
        FilePath Path;
        std::string Content;
        FileFailure ReadFailure = FileFailure::None;
        bool Changed = false;
    };
    PendingFile& FileAt(std::string_view path);
    static ProfileBatch* Open();

    std::vector<PendingFile> files_;
    ProfileBatch* outer_ = nullptr;
    bool open_ = true;
};

}  // namespace rt
