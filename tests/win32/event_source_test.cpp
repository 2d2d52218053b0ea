// The event source's wait: a message ends it, with or without a timeout, and
// a timeout ends it with no message, also after a wait that a message cut
// short. How soon after its time a timed wait ends is measured
// (bench/measure_windows.sh), not tested.
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "counting_window.h"
#include "platform/win32/event_source.h"

namespace {

using platform::win32::EventSource;

const char* KindName(EventSource::WaitTimer kind) {
    switch (kind) {
        case EventSource::WaitTimer::HighResolution:
            return "high-resolution";
        case EventSource::WaitTimer::Plain:
            return "plain";
        case EventSource::WaitTimer::None:
            break;
    }
    return "none";
}

TEST(EventSourceTest, WaitsForTimersOnAWaitableTimer) {
    EventSource source;
    std::printf("wait timer: %s\n", KindName(source.Timer()));
    EXPECT_NE(source.Timer(), EventSource::WaitTimer::None);
}

TEST(EventSourceTest, AMessageEndsAWaitWithoutTimeout) {
    EventSource source;
    probe::CountingWindow window;
    std::thread poster([&window] { window.Post(); });
    source.WaitForEvents(std::nullopt);
    poster.join();
    // Posted before the wait began or during it: handled either way.
    source.ProcessPending();
    EXPECT_EQ(window.Count(), 1);
}

TEST(EventSourceTest, ATimeoutEndsAWaitWithoutMessages) {
    EventSource source;
    probe::CountingWindow window;
    for (int i = 0; i < 3; ++i) {
        source.WaitForEvents(5);
    }
    EXPECT_EQ(window.Count(), 0);
}

TEST(EventSourceTest, AMessageEndsATimedWaitAndTheNextWaitStillEnds) {
    EventSource source;
    probe::CountingWindow window;
    window.Post();
    source.WaitForEvents(60'000);  // the message ends it long before its time
    EXPECT_EQ(window.Count(), 1);
    // Its timer, still set, is set anew for this one.
    source.WaitForEvents(5);
    source.WaitForEvents(5);
    EXPECT_EQ(window.Count(), 1);
}

}  // namespace
