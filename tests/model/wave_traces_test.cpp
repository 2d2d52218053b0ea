#include "model/wave_traces.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>

// Lets failures show the three rows.
static void PrintTo(const TraceRows& rows, std::ostream* out) {
    *out << "{" << rows.nIncident << ", " << rows.nReflected << ", " << rows.nTotal << "}";
}

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kLastFrame = 20002;

struct RowsCase {
    int nFrame;
    double dGamma;
    int x;
    TraceRows expected;
};

TEST(WaveTraces, KnownRows) {
    const RowsCase cases[] = {
        // Frame 0 in the first column: both sines are 0.
        {0, 0.21875, 25, {100, 225, 350}},
        {0, -149.0, 25, {100, 225, 350}},
        {0, 1e300, 25, {100, 225, 350}},
        {1, 1.0, 25, {108, 233, 366}},
        {1, 0.21875, 25, {108, 226, 360}},
        {1, -1.0, 25, {108, 216, 350}},  // the total is exactly 350.0
        {5, -1.0, 100, {84, 244, 354}},
        // 124.99999999999935 is row 124, not 125.
        {3981, 0.0, 261, {124, 225, 374}},
        // The grouping shows: sin x (Gamma x 25) would give 229.0 here, and
        // yR + (yI + 25) would give 330.0, one row more each.
        {1, 0.4776324002410726, 25, {108, 228, 362}},
        {1, -3.388162001205378, 25, {108, 196, 329}},
        // |Gamma| > 1 leaves the strips, and negative rows truncate toward zero.
        {7, 151.0, 200, {99, 3997, 4121}},
        {3, -149.0, 30, {119, -3221, -3077}},
        {kLastFrame, 0.5, 424, {110, 231, 366}},
        {kLastFrame, -149.0, 300, {107, 3778, 3911}},
        // The sine of the full phase: 210.00000000000082 lies 29 units in the
        // last place above 210, where a sine routine one unit off moves it by
        // a tenth of a unit; a phase reduced to one period first, off by
        // 2.7e-13 rad after 1087 periods, gives row 209.
        {kLastFrame, 0.9523885474362183, 62, {124, 210, 359}},
        // No finite row for an infinite reflection; the incident wave is untouched.
        {1, -kInfinity, 25, {108, 0, 0}},
        {0, kInfinity, 25, {100, 0, 0}},  // sin 0 x infinity is not a number
        {1, std::numeric_limits<double>::quiet_NaN(), 25, {108, 0, 0}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "frame " << c.nFrame << ", gamma " << c.dGamma << ", column " << c.x);
        EXPECT_EQ(ComputeTraceRows(c.nFrame, c.dGamma, c.x), c.expected);
    }
}

TEST(WaveTraces, AxesAreWhereAZeroWaveLands) {
    const TraceRows axes{INCIDENT_AXIS_ROW, REFLECTED_AXIS_ROW, TOTAL_AXIS_ROW};
    EXPECT_EQ(axes, (TraceRows{100, 225, 350}));
    EXPECT_EQ(ComputeTraceRows(0, -0.7241, FIRST_TRACE_COLUMN), axes);
    EXPECT_EQ(TRACE_COLUMN_COUNT, 400);
}

// Colours go to the platform as 0x00BBGGRR: red sits in the low byte.
TEST(WaveTraces, ColoursAreInBlueGreenRedLayout) {
    const auto Layout = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
        return r | (g << 8) | (b << 16);
    };
    EXPECT_EQ(INCIDENT_COLOR, Layout(255, 0, 0));
    EXPECT_EQ(REFLECTED_COLOR, Layout(255, 0, 255));
    EXPECT_EQ(TOTAL_COLOR, Layout(0, 0, 255));
    EXPECT_EQ(ERASE_COLOR, Layout(255, 255, 255));
}

TEST(WaveTraces, HugeReflectionSaturatesInsteadOfOverflowing) {
    const TraceRows rows = ComputeTraceRows(1, 1e300, 25);
    EXPECT_EQ(rows.nIncident, 108);
    EXPECT_EQ(rows.nReflected, std::numeric_limits<int>::max());
    EXPECT_EQ(rows.nTotal, std::numeric_limits<int>::max());
    EXPECT_EQ(ComputeTraceRows(1, -1e300, 25).nReflected, std::numeric_limits<int>::min());
    // Columns far off the plot stay defined too.
    for (int x : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        const int nIncident = ComputeTraceRows(std::numeric_limits<int>::max(), 1.0, x).nIncident;
        EXPECT_GE(nIncident, 75);
        EXPECT_LE(nIncident, 125);
    }
}

TEST(WaveTraces, MatchedLoadKeepsTheReflectedTraceOnItsAxis) {
    for (int nFrame = 0; nFrame <= kLastFrame; nFrame += 7) {
        for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
            ASSERT_EQ(ComputeTraceRows(nFrame, 0.0, x).nReflected, REFLECTED_AXIS_ROW);
        }
    }
}

// Rows worked out apart from the program: the phases in IEEE doubles, each
// sine of the exact double phase to 60 digits and rounded once, then the
// rows' arithmetic in doubles. Every value lies at least 0.009 away from a
// whole number, so no sine routine within a few units in the last place can
// move a row. Frames from the first ticks to the last before the wrap,
// columns across the plot, and the reflections of typed loads, both rows
// beyond the strips and a total below zero among them.
TEST(WaveTraces, RowsAcrossFramesColumnsAndLoads) {
    const RowsCase cases[] = {
        {2, 0.21875, 25, {115, 228, 369}},                // ZL 117
        {2, 0.21875, 424, {116, 228, 369}},               // ZL 117
        {3, -0.2, 137, {84, 229, 339}},                   // ZL 50
        {9, -1.0, 62, {123, 247, 395}},                   // ZL 0
        {17, 0.9998500112491563, 200, {107, 201, 333}},   // ZL 1000000
        {18, 0.006622516556291391, 318, {97, 225, 347}},  // ZL 76
        {100, -149.0, 90, {116, 3940, 4081}},             // ZL -74
        {151, 0.21875, 251, {111, 229, 366}},
        {202, -0.2, 399, {116, 229, 370}},
        {1000, 151.0, 175, {83, 2734, 2842}},  // ZL -76
        {2718, -1.0, 300, {115, 205, 346}},
        {5000, 0.9998500112491563, 33, {75, 206, 307}},
        {7000, 151.0, 245, {106, -2964, -2833}},  // -2964.35 truncates up
        {9999, -5.0, 412, {78, 254, 357}},        // ZL -50
        {12345, 0.21875, 129, {82, 220, 327}},
        {15000, 0.006622516556291391, 226, {102, 225, 352}},
        {19999, -0.2, 357, {85, 227, 337}},
        {20001, -149.0, 71, {119, 2397, 2541}},
        {kLastFrame, 0.21875, 424, {110, 227, 363}},
        {kLastFrame, -1.0, 26, {112, 214, 351}},
        {kLastFrame, 0.9998500112491563, 263, {124, 208, 358}},
    };
    // The rows depend on the arguments alone: the same cases the other way
    // round, after everything else was computed, give the same rows.
    for (int nPass = 0; nPass < 2; ++nPass) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const RowsCase& c = cases[nPass == 0 ? i : std::size(cases) - 1 - i];
            SCOPED_TRACE(testing::Message()
                         << "frame " << c.nFrame << ", gamma " << c.dGamma << ", column " << c.x);
            EXPECT_EQ(ComputeTraceRows(c.nFrame, c.dGamma, c.x), c.expected);
        }
    }
}

}  // namespace
