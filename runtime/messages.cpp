// The message functions over Qt's event dispatcher, and the clock behind Sleep.
#include "runtime/messages.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <thread>

#include "runtime/qt_windows.h"

namespace rt {
namespace {

// A guard against a source that never stops delivering (a timer of interval 0): the
// pump then returns after this many rounds instead of hanging.
constexpr int kMaxRoundsPerPump = 100000;

class RealClock final : public Clock {
public:
    void Sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

Clock* g_clock = nullptr;

}  // namespace

bool PeekMessage(Message& message) {
    message.Taken = false;
    if (!QCoreApplication::instance()) return false;
    const unsigned long long before = internal::DeliveredEventCount();
    QCoreApplication::sendPostedEvents();
    bool dispatched = false;
    if (QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher())
        dispatched = dispatcher->processEvents(QEventLoop::AllEvents);
    message.Taken = dispatched || internal::DeliveredEventCount() != before;
    return message.Taken;
}

void TranslateMessage(const Message&) {}

void DispatchMessage(const Message&) {}

void PumpMessages() {
    Message message;
    for (int round = 0; round < kMaxRoundsPerPump && PeekMessage(message); ++round) {
        TranslateMessage(message);
        DispatchMessage(message);
    }
}

void Sleep(int ms) { CurrentClock().Sleep(ms); }

void SetClock(Clock* clock) { g_clock = clock; }

Clock& CurrentClock() {
    static RealClock real;
    return g_clock ? *g_clock : real;
}

}  // namespace rt
