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

private:
    // Hands one message to its window, through the dialog manager.
    void Dispatch(void* message);
    // The serving timer, due in `ms`; off.
    void Arm(unsigned ms);
    void Disarm();

    std::function<NestedRound()> serve_;
    void* servant_ = nullptr;  // a message-only window whose timer serves foreign loops
    bool armed_ = false;
    // What runs now, innermost last: true for the handling of a message,
    // false for the pump's own reading of the queue.
    std::vector<bool> running_;
};

}  // namespace platform::win32
