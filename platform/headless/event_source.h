// The headless backend's outside world: no window system sends it anything,
// as input comes straight from whoever plays the user. A wait is time
// passing: on the manual clock of a session without a screen it moves that
// clock on to the next timer; on the real clock it sleeps.
#pragma once

#include "platform/backend/event_source.h"

namespace platform::headless {

class EventSource final : public platform::EventSource {
public:
    explicit EventSource(bool manualClock) : manualClock_(manualClock) {}

    void ProcessPending() override {}
    void WaitForEvents(std::optional<std::int64_t> timeoutMs) override;
    // No event loop but the pump's own ever runs.
    void ServeNestedLoops(std::function<NestedRound()>) override {}

private:
    bool manualClock_;
};

}  // namespace platform::headless
