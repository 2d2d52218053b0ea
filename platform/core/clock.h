// Where timers get their time from: a precise real clock in the program, a
// manual one in tests.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
};

}  // namespace platform
