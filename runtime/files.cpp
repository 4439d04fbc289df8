// The program's folder, reading a regular file without blocking, and the one routine that
// replaces a file whole (the progress file and the share picture both go through it).
//
// Index: paths · failures · reading · links and permissions · the temporary file ·
//        replacing · test seams
#include "runtime/files.h"

#include <QCoreApplication>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "runtime/qt_support.h"
#include "runtime_texts.h"

namespace rt {
namespace {

std::optional<FilePath> g_folderForTests;
std::function<int(testing::ReplaceStep)> g_replaceHook;

// 0 to go on with the step, else the error number it fails with.
int Hook(testing::ReplaceStep step) { return g_replaceHook ? g_replaceHook(step) : 0; }

}  // namespace

// --- paths ------------------------------------------------------------------------------

FilePath ProgramFolder() {
    if (g_folderForTests) return *g_folderForTests;
    if (!QCoreApplication::instance()) return FilePath();
    return internal::FromQPath(QCoreApplication::applicationDirPath());
}

FilePath PathFromText(std::string_view gbk) { return GbkToUtf8(gbk); }

// --- failures ---------------------------------------------------------------------------

FileFailure FailureOfError(int error) {
    switch (error) {
    case 0: return FileFailure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return FileFailure::NoPermission;
    case ENOENT:
    case ENOTDIR: return FileFailure::FolderMissing;
    case EISDIR:
    case ENXIO:
    case ENODEV: return FileFailure::NotAFile;
    default: return FileFailure::Other;
    }
}

Text FileFailureReason(FileFailure failure) {
    switch (failure) {
    case FileFailure::None: return Text();
    case FileFailure::NoSpace: return Text(runtime_texts::FileFailureNoSpace);
    case FileFailure::NoPermission: return Text(runtime_texts::FileFailureNoPermission);
    case FileFailure::FolderMissing: return Text(runtime_texts::FileFailureFolderMissing);
    case FileFailure::NotAFile: return Text(runtime_texts::FileFailureNotAFile);
    case FileFailure::Other: break;
    }
    return Text(runtime_texts::FileFailureOther);
}

// --- reading ----------------------------------------------------------------------------

FileContent ReadRegularFile(const FilePath& path) {
    FileContent content;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            content.Exists = true;
            content.Failure = FailureOfError(errno);
        }
        return content;
    }
    content.Exists = true;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        content.Failure = FileFailure::NotAFile;
        return content;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            content.Failure = FailureOfError(errno);
            break;
        }
        if (got == 0) break;
        if (content.Bytes.size() + static_cast<size_t>(got) > kFileReadLimit) {
            content.Failure = FileFailure::NotAFile;  // no file the program reads is this large
            break;
        }
        content.Bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    if (content.Failure != FileFailure::None) content.Bytes.clear();
    return content;
}

namespace {

// --- links and permissions --------------------------------------------------------------

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a name stands for: symbolic links followed to their last target, which need not
// exist yet (a link whose target is missing creates the target). Empty with errno ELOOP for
// a circle of links.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length < 0) return path;
        const std::string link(target, static_cast<size_t>(length));
        path = link.starts_with('/') ? link : FolderOf(path) + link;
    }
    errno = ELOOP;
    return std::string();
}

// Whether the user may write the existing file: the system's own answer; and a file with no
// write bit at all counts as read-only for everyone, the administrator included (whom the
// system lets write anything), as a person who made it read-only means it.
bool MayWrite(const std::string& path, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    if (const int error = Hook(testing::ReplaceStep::Write)) {
        errno = error;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        if (put == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

bool Sync(int fd) {
    if (const int error = Hook(testing::ReplaceStep::Sync)) {
        errno = error;
        return false;
    }
    return ::fsync(fd) == 0;
}

// --- the temporary file -----------------------------------------------------------------

// The one temporary file of ours beside `target`, opened for writing and locked, empty. A
// stale one that a save cut short left is taken over; one that another save of this
// program holds right now is waited for, and once that save has renamed it away a new one
// is made. -1 with errno set when it cannot be made.
int OpenTemporary(const std::string& temporary) {
    if (const int error = Hook(testing::ReplaceStep::CreateTemporary)) {
        errno = error;
        return -1;
    }
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        struct stat byHandle, byName;
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &byHandle) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        if (!S_ISREG(byHandle.st_mode)) {
            ::close(fd);
            errno = EEXIST;
            return -1;
        }
        // Still under its name, or renamed away by the save that held it: then try again.
        if (::stat(temporary.c_str(), &byName) == 0 && byName.st_dev == byHandle.st_dev &&
            byName.st_ino == byHandle.st_ino) {
            if (::ftruncate(fd, 0) == 0) return fd;
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

// Rewrites the file itself, for a folder where no temporary file can be made: not whole or
// nothing, but the file gets written.
FileFailure WriteInPlace(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FailureOfError(errno);
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) errno = EISDIR;
    ok = ok && ::ftruncate(fd, 0) == 0 && WriteAll(fd, bytes) && Sync(fd);
    const int error = errno;
    ::close(fd);
    return ok ? FileFailure::None : FailureOfError(error);
}

// Earlier versions of the program named their temporary files ".<name>.<pid>-<n>.tmp", and a
// save cut short left one behind for good. Those of a process that has ended are removed;
// one whose process still runs may be another save under way and is left.
void RemoveStaleTemporaries(const std::string& folder, std::string_view name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const std::string prefix = "." + std::string(name) + ".";
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view rest(entry->d_name);
        if (!rest.starts_with(prefix) || !rest.ends_with(".tmp")) continue;
        rest = rest.substr(prefix.size(), rest.size() - prefix.size() - 4);
        const size_t dash = rest.find('-');
        const std::string_view pid = rest.substr(0, dash), counter = dash == rest.npos ? "" : rest.substr(dash + 1);
        const auto digits = [](std::string_view s) {
            return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == s.npos;
        };
        if (!digits(pid) || !digits(counter)) continue;
        if (::kill(static_cast<pid_t>(std::stoll(std::string(pid))), 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
    if (Hook(testing::ReplaceStep::SyncFolder) != 0) return;
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename has happened; a folder that cannot be synced changes nothing
    ::close(fd);
}

}  // namespace

// --- replacing --------------------------------------------------------------------------

FileFailure ReplaceFile(const FilePath& path, std::string_view bytes, WhenNoTemporary whenNoTemporary) {
    if (path.empty()) return FileFailure::Other;
    const std::string target = FollowLinks(path);
    if (target.empty()) return FailureOfError(errno);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return FailureOfError(errno);
    if (exists && !S_ISREG(old.st_mode)) return FileFailure::NotAFile;
    if (exists && !MayWrite(target, old)) return FailureOfError(errno);

    const std::string folder = FolderOf(target);
    const std::string temporary = folder + "." + target.substr(folder.size()) + ".mirevo.tmp";
    const int fd = OpenTemporary(temporary);
    if (fd < 0) {
        const int error = errno;
        if (exists && whenNoTemporary == WhenNoTemporary::WriteInPlace && (error == EACCES || error == EPERM))
            return WriteInPlace(target, bytes);
        return FailureOfError(error);
    }
    // The new file keeps the permissions of the old one; a new one gets what the umask allows.
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    bool ok = WriteAll(fd, bytes) && Sync(fd);
    int error = errno;
    if (ok) {
        if (const int hooked = Hook(testing::ReplaceStep::Rename)) {
            ok = false;
            error = hooked;
        } else if (::rename(temporary.c_str(), target.c_str()) != 0) {
            ok = false;
            error = errno;
        }
    }
    if (!ok) ::unlink(temporary.c_str());
    ::close(fd);  // after the rename or the removal: the lock covers the name until then
    if (!ok) return FailureOfError(error);
    RemoveStaleTemporaries(folder, target.substr(folder.size()));
    SyncFolder(folder);
    return FileFailure::None;
}

FileFailure WriteFile(const FilePath& name, Bytes bytes) {
    if (name.empty()) return FileFailure::Other;
    return ReplaceFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// --- test seams -------------------------------------------------------------------------

namespace testing {

void SetProgramFolder(std::optional<FilePath> folder) { g_folderForTests = std::move(folder); }

void SetReplaceHook(std::function<int(ReplaceStep)> hook) { g_replaceHook = std::move(hook); }

}  // namespace testing

}  // namespace rt
