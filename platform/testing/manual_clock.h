// Tests move time with the manual clock of sessions without a screen.
#pragma once

#include "platform/core/manual_clock.h"

namespace platform::testing {

using platform::ManualClock;

inline ManualClock& Clock() {
    return OffscreenClock();
}

}  // namespace platform::testing
