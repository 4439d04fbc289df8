// Files of the program: its own folder, reading a regular file, and replacing a file whole.
//
// Names of files and folders are not texts: a FilePath holds the bytes the file system
// takes (UTF-8 on this platform), as the system gave them, so that a folder named with
// characters GBK cannot hold ("진행", "ñ", an emoji) still works. Only a name the program
// itself writes (the proposed "share.jpg") starts as a GBK text and becomes a path by
// PathFromText.
//
// Index: paths · failures · reading · replacing · test seams
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"
#include "runtime/window_description.h"

namespace rt {

// --- paths ------------------------------------------------------------------------------
using FilePath = std::string;

// The folder that holds the program's executable: absolute, without a trailing separator.
// The runtime makes it the current directory at start-up.
FilePath ProgramFolder();
// The file name that a text of the program (GBK) stands for.
FilePath PathFromText(std::string_view gbk);

// --- failures ---------------------------------------------------------------------------
// Why a file could not be read or written, in the terms a user understands.
enum class FileFailure { None, NoSpace, NoPermission, FolderMissing, NotAFile, Other };
// The failure that the system's error number `error` stands for.
FileFailure FailureOfError(int error);
// The reason in a few words of plain Chinese (GBK), for a box that reports the failure.
Text FileFailureReason(FileFailure failure);

// --- reading ----------------------------------------------------------------------------
// The most a read takes: far above any file the program writes or a person edits.
inline constexpr size_t kFileReadLimit = 16 * 1024 * 1024;

struct FileContent {
    std::string Bytes;
    bool Exists = false;                        // false: no such file (Bytes empty)
    FileFailure Failure = FileFailure::None;    // set when it exists but cannot be read
};
// The bytes of the file at `path`, symbolic links followed. Only a regular file of at most
// kFileReadLimit bytes is read; it is opened without blocking, so that a FIFO or a device
// under the name is never waited on nor read (Failure NotAFile).
FileContent ReadRegularFile(const FilePath& path);

// --- replacing --------------------------------------------------------------------------
// What a replace does when the folder does not let it make its temporary file although the
// file itself may be written (a folder the user may not write to).
enum class WhenNoTemporary { Fail, WriteInPlace };

// Replaces the file at `path` by `bytes`, whole or not at all: the bytes go into the one
// temporary file of ours beside it (".<name>.mirevo.tmp", taken over when a save cut short
// left it), are flushed to the disk and renamed over the file, and the folder is synced.
// A symbolic link is followed: its target is replaced in the target's folder and the link
// stays. A name that is not a regular file, and a file the user may not write, are left as
// they are. On failure the temporary file is removed and the old file stays as it was,
// except that WriteInPlace rewrites the file itself (truncate, write, sync) when the
// temporary file cannot be made for lack of permission.
FileFailure ReplaceFile(const FilePath& path, std::string_view bytes,
                        WhenNoTemporary whenNoTemporary = WhenNoTemporary::Fail);

// The share picture: `bytes` written as the whole file `name`, through ReplaceFile.
// Other (nothing done) for an empty name.
FileFailure WriteFile(const FilePath& name, Bytes bytes);

}  // namespace rt

// --- test seams -------------------------------------------------------------------------
namespace rt::testing {

// The folder ProgramFolder gives instead of the executable's, nullopt for the executable's.
void SetProgramFolder(std::optional<FilePath> folder);

// The steps of a replace. The hook is called before each; a result other than 0 fails that
// step with that error number, as the system would, and a hook may also end the process
// there, as a kill would. An empty hook removes it.
enum class ReplaceStep { CreateTemporary, Write, Sync, Rename, SyncFolder };
void SetReplaceHook(std::function<int(ReplaceStep)> hook);

}  // namespace rt::testing
