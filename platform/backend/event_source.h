// The outside world of the message pump: the windowing system's input,
// exposure and resize events, which turn into messages as they are handled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

class EventSource {
public:
    // What the pump does for an event loop that is not its own (a context
    // menu's, a drag's) each time that loop is about to wait: it delivers one
    // due message and says so, or says how long the loop may sleep before a
    // timer falls due (no value: until an event comes).
    struct NestedRound {
        bool delivered;
        std::optional<std::int64_t> waitMs;
    };

    virtual ~EventSource() = default;
    // Handles whatever events are waiting, without blocking.
    virtual void ProcessPending() = 0;
    // Blocks until an event comes or `timeoutMs` has passed (no timeout: wait
    // for an event however long it takes).
    virtual void WaitForEvents(std::optional<std::int64_t> timeoutMs) = 0;
    // Loops that are not the pump's own run inside the handling of an event;
    // while one runs, the source calls `serve` each time it is about to wait,
    // goes round again after a delivery, and wakes it when the next timer is
    // due. Null: such loops deliver nothing of the pump's.
    virtual void ServeNestedLoops(std::function<NestedRound()> serve) = 0;
};

}  // namespace platform
