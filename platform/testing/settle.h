// Every action of a test's hands ends by delivering what it caused: the
// window system's events, posted messages and paints, but no timer, which
// only the manual clock moves.
#pragma once

#include "platform/core/message_pump.h"

namespace platform::testing {

inline void Settle() {
    MessagePump::Instance().PumpUntilIdle();
}

}  // namespace platform::testing
