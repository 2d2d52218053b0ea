// The message pump's view of the page: what the user did turns into
// messages, and a wait sleeps on the browser's event loop (the module is
// suspended meanwhile), woken by input or by the next timer's setTimeout.
#pragma once

#include "platform/backend/event_source.h"

namespace platform::web {

class EventSource final : public platform::EventSource {
public:
    void ProcessPending() override;
    void WaitForEvents(std::optional<std::int64_t> timeoutMs) override;
    // The page runs no event loop of its own inside the handling of an event.
    void ServeNestedLoops(std::function<NestedRound()>) override {}
};

}  // namespace platform::web
