// Test helper for file tests: a fresh folder of the test's own (removed afterwards, whatever
// permissions a test gave it), whole-file reads and writes, and a child process for what a
// kill or another user must not do to the test process itself.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

class ScratchFolder {
public:
    // A new folder under the system's temporary folder; `inner`, when given, is a folder
    // made inside it (a name in Hangul, say) and is what Path() gives.
    explicit ScratchFolder(const std::string& inner = "") {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirevo-files-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        path_ = inner.empty() ? root_ : root_ / std::filesystem::path(inner);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, error))
            if (entry.is_directory(error)) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(root_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / std::filesystem::path(name)).string(); }
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path root_, path_;
};

// The names in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
inline std::vector<std::string> ScratchFolder::Entries() const { return FolderEntries(path_); }

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void PutFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The system lets the administrator write any file and create files in any folder, so that
// permission tests run their work as another user there.
inline bool RunningAsAdministrator() { return ::geteuid() == 0; }
constexpr uid_t kOtherUser = 65534;  // "nobody"

// Runs `work` in a child process and returns its exit code (-1 when a signal ended it).
// `work` ends the child itself (with its verdict, or as a kill would, by _exit); returning
// from it ends the child with 0.
inline int RunInChild(const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
