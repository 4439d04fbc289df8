// Shared by the two programs that the start-up comparison runs (the bare Qt window and the
// Mirevo probe), so that both report alike: once the screen that counts is up, the first
// frame painted is noted on standard output as "frame <monotonic ns> <private kB>", where
// the private memory is Private_Clean + Private_Dirty of /proc/self/smaps_rollup.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace bench {

inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Private_Clean + Private_Dirty of the process, in kB.
inline long long PrivateKilobytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    long long total = 0;
    for (std::string line; std::getline(rollup, line);) {
        long long kilobytes = 0;
        if (std::sscanf(line.c_str(), "Private_Clean: %lld", &kilobytes) == 1 ||
            std::sscanf(line.c_str(), "Private_Dirty: %lld", &kilobytes) == 1)
            total += kilobytes;
    }
    return total;
}

inline void ReportLine(const char* what, long long nanoseconds, long long kilobytes) {
    std::printf("%s %lld %lld\n", what, nanoseconds, kilobytes);
    std::fflush(stdout);
}

// Watches every event of the application. The first paint that happens while `ready` holds
// arms a zero-time call, which runs once that repaint has been flushed to the platform: that
// is the first painted frame. `then` runs after the report.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(std::function<bool()> ready, std::function<void()> then)
        : QObject(QCoreApplication::instance()), ready_(std::move(ready)), then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (armed_ || e->type() != QEvent::Paint || !ready_()) return false;
        armed_ = true;
        QTimer::singleShot(0, this, [this] {
            ReportLine("frame", MonotonicNanoseconds(), PrivateKilobytes());
            QCoreApplication::instance()->removeEventFilter(this);
            then_();
        });
        return false;
    }

private:
    std::function<bool()> ready_;
    std::function<void()> then_;
    bool armed_ = false;
};

}  // namespace bench
