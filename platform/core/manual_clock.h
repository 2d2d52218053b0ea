// A clock that moves only when told: the clock of sessions without a screen
// (OffscreenSession), on which programs that render their own frames and
// tests run the timers.
#pragma once

#include <cstdint>

#include "platform/core/clock.h"

namespace platform {

class ManualClock : public Clock {
public:
    std::int64_t NowMs() const override { return now_; }

    // Moves time on by `ms`, delivering every timer expiry on the way, in
    // order, each after any pending paint, as a running program would.
    void Advance(std::int64_t ms);
    // Moves time on by `ms` and delivers nothing itself: whatever loop runs
    // delivers what fell due, as it would when that much time had passed.
    void Pass(std::int64_t ms);

private:
    std::int64_t now_ = 0;
};

// The clock of sessions without a screen.
ManualClock& OffscreenClock();

}  // namespace platform
