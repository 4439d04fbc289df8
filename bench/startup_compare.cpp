// Start-up and private memory of Mirevo against a bare Qt Widgets program built with the
// same flags (bench/bare_qt_window.cpp), both started the same way and interleaved, the
// order swapped every round:
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/default/bench/mirevo_startup_compare [rounds]
//   build/default/bench/mirevo_startup_compare [rounds]     (offscreen without a display)
//
// Each run is timed from just before its exec to its first painted frame (of the opening
// screen, for Mirevo); private memory (Private_Clean + Private_Dirty) is read by the
// process itself at that frame, and for Mirevo once more after all 187 answers. Medians
// and their ratios to the bare program are printed twice: as the machine maps the files,
// and with the files both map from outside the build tree (libraries, plug-ins, fonts) held
// mapped, so that they count as shared whatever else runs (see main). Not a test: the times
// depend on the machine and its load.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/first_frame.h"

extern char** environ;

namespace {

struct Run {
    double FrameMs = 0;
    long long FrameKb = 0;
    long long QuestionnaireKb = 0;
};

struct Started {
    pid_t Pid = 0;
    int Output = -1;  // its standard output
    long long Start = 0;
};

// Starts `program` with `args`, its standard output piped back; the time is taken right
// before the spawn.
Started Start(const std::string& program, const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Started started;
    started.Start = bench::MonotonicNanoseconds();
    if (posix_spawn(&started.Pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    started.Output = out[0];
    return started;
}

// Reads from `fd` until the end, or until `until` has been read.
std::string ReadOutput(int fd, std::string_view until = {}) {
    std::string text;
    char buffer[512];
    while (until.empty() || text.find(until) == std::string::npos) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

Run RunOnce(const std::string& program, const std::vector<std::string>& args) {
    const Started started = Start(program, args);
    const std::string text = ReadOutput(started.Output);
    close(started.Output);
    int status = 0;
    waitpid(started.Pid, &status, 0);
    const long long start = started.Start;
    Run run;
    bool framed = false;
    std::istringstream lines(text);
    std::string what;
    long long ns = 0, kb = 0;
    while (lines >> what >> ns >> kb) {
        if (what == "frame") {
            run.FrameMs = static_cast<double>(ns - start) / 1e6;
            run.FrameKb = kb;
            framed = true;
        } else if (what == "questionnaire") {
            run.QuestionnaireKb = kb;
        }
    }
    if (!framed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d and reported:\n%s\n", program.c_str(), status, text.c_str());
        std::exit(1);
    }
    return run;
}

void AddFilesMapped(pid_t pid, const std::filesystem::path& buildTree, std::set<std::string>& files) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find(" /");
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash + 1);
        struct stat info {};
        if (path.starts_with(buildTree.string()) || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        files.insert(path);
    }
}

// Waits until `started` has stopped itself after a report (the probe's --hold).
void AwaitStop(const Started& started) {
    int status = 0;
    waitpid(started.Pid, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) {
        std::fprintf(stderr, "the probe ended instead of stopping (status %d)\n", status);
        std::exit(1);
    }
}

// The files outside the build tree that the bare window and the probe map, by the time of
// each of their reports.
std::vector<std::string> FilesMappedOutside(const std::filesystem::path& buildTree, const std::string& bare,
                                            const std::string& mirevo) {
    std::set<std::string> files;
    const Started window = Start(bare, {"--stay"});
    ReadOutput(window.Output, "\n");
    AddFilesMapped(window.Pid, buildTree, files);
    kill(window.Pid, SIGTERM);
    waitpid(window.Pid, nullptr, 0);
    close(window.Output);

    const Started probe = Start(mirevo, {"--questionnaire", "--hold"});
    for (const char* report : {"frame", "questionnaire"}) {
        ReadOutput(probe.Output, report);
        AwaitStop(probe);
        AddFilesMapped(probe.Pid, buildTree, files);
        kill(probe.Pid, SIGCONT);
    }
    ReadOutput(probe.Output);
    waitpid(probe.Pid, nullptr, 0);
    close(probe.Output);
    return {files.begin(), files.end()};
}

// Maps each file whole and touches every page; the mappings stay until the process ends.
// Returns the kB held.
long long HoldPages(const std::vector<std::string>& files) {
    const long page = sysconf(_SC_PAGESIZE);
    long long held = 0;
    for (const std::string& file : files) {
        const int fd = open(file.c_str(), O_RDONLY);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || info.st_size == 0) {
            if (fd >= 0) close(fd);
            continue;
        }
        void* mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
        close(fd);
        if (mapped == MAP_FAILED) continue;
        const auto* bytes = static_cast<const volatile unsigned char*>(mapped);
        unsigned sum = 0;
        for (off_t at = 0; at < info.st_size; at += page) sum += bytes[at];
        (void)sum;
        held += info.st_size / 1024;
    }
    return held;
}

template <typename T>
double Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? static_cast<double>(values[n / 2]) : (static_cast<double>(values[n / 2 - 1]) + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string bare = (here / "bench_bare_qt_window").string();
    const std::string mirevo = (here / "mirevo_startup_probe").string();

    // One run of each first, not counted: files and fonts are then in the page cache for all.
    RunOnce(bare, {});
    RunOnce(mirevo, {"--questionnaire"});
    const auto measure = [&](const char* condition) {
        std::vector<Run> bareRuns, mirevoRuns;
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) bareRuns.push_back(RunOnce(bare, {}));
            mirevoRuns.push_back(RunOnce(mirevo, {"--questionnaire"}));
            if (round % 2 == 1) bareRuns.push_back(RunOnce(bare, {}));
        }
        auto column = [](const std::vector<Run>& runs, auto field) {
            std::vector<double> values;
            for (const Run& r : runs) values.push_back(static_cast<double>(r.*field));
            return Median(values);
        };
        const double bareMs = column(bareRuns, &Run::FrameMs), mirevoMs = column(mirevoRuns, &Run::FrameMs);
        const double bareKb = column(bareRuns, &Run::FrameKb), mirevoKb = column(mirevoRuns, &Run::FrameKb);
        const double answeredKb = column(mirevoRuns, &Run::QuestionnaireKb);
        std::printf("platform %s, %d rounds interleaved, medians; %s\n", platform ? platform : "xcb (DISPLAY)",
                    rounds, condition);
        std::printf("%-40s %10s %10s %8s\n", "", "bare Qt", "Mirevo", "ratio");
        std::printf("%-40s %10.1f %10.1f %8.2f\n", "exec to first painted frame (ms)", bareMs, mirevoMs,
                    mirevoMs / bareMs);
        std::printf("%-40s %10.0f %10.0f %8.2f\n", "private memory at the opening screen (kB)", bareKb, mirevoKb,
                    mirevoKb / bareKb);
        std::printf("%-40s %10.0f %10.0f %8.2f\n", "private memory after 187 answers (kB)", bareKb, answeredKb,
                    answeredKb / bareKb);
    };

    // First as each program finds the machine: a page of a library that no other process
    // maps counts as private, so the libraries only Mirevo uses (libjpeg, Boost.Regex, Qt's
    // text-edit code) count as its own.
    measure("files as the machine maps them");

    // Then with every page of every file from outside the build tree that either program
    // maps held mapped here, as a desktop's other programs would hold them: libraries,
    // plug-ins and fonts count as shared for both, and what counts is each program's own
    // memory and binary. The figures then no longer swing with whatever else runs (another
    // Qt program makes Qt's pages shared, another program that reads JPEGs libjpeg's).
    const std::vector<std::string> files = FilesMappedOutside(here.parent_path(), bare, mirevo);
    const long long heldKb = HoldPages(files);
    const std::string held = std::to_string(files.size()) + " files (" + std::to_string(heldKb) +
                             " kB) from outside the build tree held mapped";
    std::printf("\n");
    measure(held.c_str());
    return 0;
}
