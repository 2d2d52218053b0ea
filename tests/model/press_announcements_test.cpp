#include "model/press_announcements.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whole texts, as a screen reader speaks them: the numbers are the readouts'
// for the load, infinities and loads outside the usual range included.
TEST(PressAnnouncements, StartAndStopSayTheStateAndTheReadouts) {
    struct Case {
        bool bRunning;
        std::int32_t nLoad;
        std::string said;
    };
    const Case cases[] = {
        {true, 100, "Started. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429."},
        {false, 100, "Stopped. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429."},
        {true, 75, "Started. Reflection coefficient 0.0000, Vmin 1.0000, Vmax 1.0000."},
        {true, 0, "Started. Reflection coefficient -1.0000, Vmin 0.0000, Vmax 2.0000."},
        {false, -50, "Stopped. Reflection coefficient -5.0000, Vmin -4.0000, Vmax 6.0000."},
        {true, -75, "Started. Reflection coefficient -1.#INF, Vmin -1.#INF, Vmax 1.#INF."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLoad);
        EXPECT_EQ(AnnounceStartStop(c.bRunning, ComputeLineParameters(c.nLoad)), c.said);
    }
}

TEST(PressAnnouncements, AccumulateSaysWhichWayItWent) {
    EXPECT_EQ(AnnounceAccumulate(true), "Accumulate on.");
    EXPECT_EQ(AnnounceAccumulate(false), "Accumulate off.");
}

}  // namespace
