#include "platform/headless/event_source.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/core/manual_clock.h"

namespace platform::headless {

void EventSource::WaitForEvents(std::optional<std::int64_t> timeoutMs) {
    if (manualClock_) {
        if (!timeoutMs) {
            // Nothing can ever come: a program waiting here would hang.
            std::fputs(
                "headless backend: the program waits for input, but nothing can come "
                "without a screen\n",
                stderr);
            std::abort();
        }
        OffscreenClock().Pass(*timeoutMs);
        return;
    }
    if (timeoutMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(*timeoutMs));
        return;
    }
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

}  // namespace platform::headless
