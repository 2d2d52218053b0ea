// Tests move time with the headless session's manual clock.
#pragma once

#include "platform/headless/manual_clock.h"

namespace platform::testing {

using headless::Clock;
using headless::ManualClock;

}  // namespace platform::testing
