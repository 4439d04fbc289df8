// The message functions the program calls while it types text out, and waiting.
//
//   rt::Message message;
//   while (rt::PeekMessage(message)) { rt::TranslateMessage(message); rt::DispatchMessage(message); }
//
// Qt has no queue from which a single message could be taken out and held, so taking a
// message out delivers it: PeekMessage runs one round of the event dispatcher without
// waiting (input, paint, timers, posted events) and says whether anything was delivered;
// translating (keys to characters) is Qt's own input handling, and dispatching has nothing
// left to do. PumpMessages is that loop: it drains what waits and never blocks.
#pragma once

#include <optional>

namespace rt {

struct Message {
    bool Taken = false;
};

bool PeekMessage(Message& message);
void TranslateMessage(const Message& message);
void DispatchMessage(const Message& message);
void PumpMessages();
// How many times a routine bound to a window's event has been started, all windows
// together: a pump that started none ran none of the program's handlers.
unsigned long long RoutinesStarted();

// Waiting goes through a replaceable clock; tests put a virtual one in.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(int ms) = 0;
    // A clock with a time of its own (a test's virtual clock) also drives the timers of
    // the windows loaded while it is set: they tick as its time passes, never by real
    // time. The real clock has none.
    virtual std::optional<long long> Now() const { return std::nullopt; }
};
void Sleep(int ms);
void SetClock(Clock* clock);  // null: the real clock
Clock& CurrentClock();

}  // namespace rt
