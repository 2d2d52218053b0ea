// The real clock of a running program: milliseconds of a monotonic clock,
// which the message pump's timers use unless a session sets another.
#pragma once

#include "platform/core/clock.h"

namespace platform {

class SteadyClock final : public Clock {
public:
    std::int64_t NowMs() const override;
};

}  // namespace platform
