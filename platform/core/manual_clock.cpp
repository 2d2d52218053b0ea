#include "platform/core/manual_clock.h"

#include <algorithm>

#include "platform/core/message_pump.h"

namespace platform {

void ManualClock::Advance(std::int64_t ms) {
    MessagePump& pump = MessagePump::Instance();
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    // As in the running program's loop: before each timer, the window
    // system's events, posted messages and paints; after the last one, what it
    // posted and invalidated, so that the caller sees its effect at once.
    pump.PumpUntilIdle();
    for (;;) {
        const std::optional<std::int64_t> due = pump.NextTimerDueMs();
        if (!due || *due > target) {
            break;
        }
        now_ = std::max(now_, *due);
        pump.DeliverTimerDueBy(now_);
        const std::optional<std::int64_t> next = pump.NextTimerDueMs();
        if (next && *next <= target) {
            pump.PumpUntilIdle();
        } else {
            pump.DeliverPendingMessages();
        }
    }
    // A step run inside this advance may have moved time further already.
    now_ = std::max(now_, target);
}

void ManualClock::Pass(std::int64_t ms) {
    now_ += std::max<std::int64_t>(ms, 0);
}

ManualClock& OffscreenClock() {
    static ManualClock clock;
    return clock;
}

}  // namespace platform
