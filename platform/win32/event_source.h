// The message pump's view of the thread's Windows message queue. Window
// messages go to the dialog manager first (IsDialogMessage), so every dialog
// has the platform's own keyboard. Its .cpp is on the API's side: it includes
// <windows.h>, and this header none of the framework's types.
#pragma once

#include <vector>

#include "platform/backend/event_source.h"

namespace platform::win32 {

class EventSource final : public platform::EventSource {
public:
    EventSource();
    ~EventSource() override;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    void ProcessPending() override;
    void WaitForEvents(std::optional<std::int64_t> timeoutMs) override;
    void ServeNestedLoops(std::function<NestedRound()> serve) override {
        serve_ = std::move(serve);
    }

    // A loop of the system's (a menu's, a move's) is running inside the
    // handling of a message: the pump delivers what is due.
    void ServeForeignLoop();

    // What a wait for the next timer sleeps on: a high-resolution waitable
    // timer where the system has one (Windows 10 1803 and later), which ends
    // the wait within a millisecond of its time instead of at the next tick
    // of the system's clock (every 15.6 ms by default); else a plain one.
    enum class WaitTimer { HighResolution, Plain, None };
    WaitTimer Timer() const { return timerKind_; }

private:
    // Hands one message to its window, through the dialog manager.
    void Dispatch(void* message);
    // The serving timer, due in `ms`; off.
    void Arm(unsigned ms);
    void Disarm();
    // The wait timer, due in `ms`; false if it cannot be set.
    bool ArmWaitTimer(std::int64_t ms);

    std::function<NestedRound()> serve_;
    void* servant_ = nullptr;  // a message-only window whose timer serves foreign loops
    bool armed_ = false;
    void* waitTimer_ = nullptr;
    WaitTimer timerKind_ = WaitTimer::None;
    // A wait that input ended left the wait timer set, for this time of the
    // steady clock: it may fire later.
    bool waitTimerLeft_ = false;
    std::int64_t waitTimerDueMs_ = 0;
    // What runs now, innermost last: true for the handling of a message,
    // false for the pump's own reading of the queue.
    std::vector<bool> running_;
};

}  // namespace platform::win32
