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
// and their ratios to the bare program are printed. A bare window stays open throughout, so
// that the shared libraries count as shared for both. Not a test: the figures depend on the
// machine and its load.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

    // A page of a shared library counts as private to a process while no other process maps
    // it, so the figures would swing with whatever else runs on the machine. A bare window
    // stays open meanwhile, as other Qt programs would on a desktop: what both programs
    // share with it is shared, and what Mirevo adds to it is its own.
    const Started companion = Start(bare, {"--stay"});
    ReadOutput(companion.Output, "\n");
    // One run of each first, not counted: files and fonts are then in the page cache for all.
    RunOnce(bare, {});
    RunOnce(mirevo, {"--questionnaire"});
    std::vector<Run> bareRuns, mirevoRuns;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) bareRuns.push_back(RunOnce(bare, {}));
        mirevoRuns.push_back(RunOnce(mirevo, {"--questionnaire"}));
        if (round % 2 == 1) bareRuns.push_back(RunOnce(bare, {}));
    }

    kill(companion.Pid, SIGTERM);
    waitpid(companion.Pid, nullptr, 0);

    auto column = [](const std::vector<Run>& runs, auto field) {
        std::vector<double> values;
        for (const Run& r : runs) values.push_back(static_cast<double>(r.*field));
        return Median(values);
    };
    const double bareMs = column(bareRuns, &Run::FrameMs), mirevoMs = column(mirevoRuns, &Run::FrameMs);
    const double bareKb = column(bareRuns, &Run::FrameKb), mirevoKb = column(mirevoRuns, &Run::FrameKb);
    const double answeredKb = column(mirevoRuns, &Run::QuestionnaireKb);
    std::printf("platform %s, %d rounds interleaved, medians\n", platform ? platform : "xcb (DISPLAY)", rounds);
    std::printf("%-40s %10s %10s %8s\n", "", "bare Qt", "Mirevo", "ratio");
    std::printf("%-40s %10.1f %10.1f %8.2f\n", "exec to first painted frame (ms)", bareMs, mirevoMs, mirevoMs / bareMs);
    std::printf("%-40s %10.0f %10.0f %8.2f\n", "private memory at the opening screen (kB)", bareKb, mirevoKb,
                mirevoKb / bareKb);
    std::printf("%-40s %10.0f %10.0f %8.2f\n", "private memory after 187 answers (kB)", bareKb, answeredKb,
                answeredKb / bareKb);
    return 0;
}
