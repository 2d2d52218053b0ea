// The outside world of the message pump: the windowing system's input,
// exposure and resize events, which turn into messages as they are handled.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class EventSource {
public:
    virtual ~EventSource() = default;
    // Handles whatever events are waiting, without blocking.
    virtual void ProcessPending() = 0;
    // Blocks until an event comes or `timeoutMs` has passed (no timeout: wait
    // for an event however long it takes).
    virtual void WaitForEvents(std::optional<std::int64_t> timeoutMs) = 0;
};

}  // namespace platform
