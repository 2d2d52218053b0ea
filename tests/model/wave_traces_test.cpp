#include "model/wave_traces.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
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

// A tick draws frame n and erases it again one tick later; the erasing must
// find exactly the pixels drawn, whatever was computed in between.
TEST(WaveTraces, ErasingFindsTheDrawnRows) {
    for (double dGamma : {0.21875, -149.0, -kInfinity}) {
        std::array<TraceRows, TRACE_COLUMN_COUNT> drawn{};
        for (int nFrame = 0; nFrame <= 300; ++nFrame) {
            if (nFrame > 0) {
                for (int x = LAST_TRACE_COLUMN; x >= FIRST_TRACE_COLUMN; --x) {
                    ASSERT_EQ(ComputeTraceRows(nFrame - 1, dGamma, x),
                              drawn[x - FIRST_TRACE_COLUMN]);
                }
            }
            for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
                drawn[x - FIRST_TRACE_COLUMN] = ComputeTraceRows(nFrame, dGamma, x);
            }
        }
    }
}

// A plain restatement of the row formulas, written apart from the model.
int ReferenceRow(double dValue) {
    return std::isfinite(dValue) ? static_cast<int>(std::trunc(dValue)) : 0;
}

// Every frame the animation reaches, in every column, for reflections inside
// and outside [-1, 1] and infinite ones. The sines do not depend on Gamma, so
// the reference takes them once for all.
TEST(WaveTraces, EveryFrameMatchesAPlainRecomputation) {
    const double gammas[] = {0.21875, 0.0066225165562913907, 151.0, -149.0, kInfinity, -kInfinity};
    for (int nFrame = 0; nFrame <= kLastFrame; ++nFrame) {
        const double dPhi = nFrame * 0.34159;
        for (int x = 25; x <= 424; ++x) {
            const double dU = (4 * (x - 25)) * 0.007853975;
            const double dIncident = std::sin(dPhi - dU) * 25.0 + 100.0;
            const double dReflectedSine = std::sin(dU + dPhi);
            for (double dGamma : gammas) {
                const double dReflected = dReflectedSine * dGamma * 25.0 + 225.0;
                const TraceRows expected{ReferenceRow(dIncident), ReferenceRow(dReflected),
                                         ReferenceRow(dReflected + dIncident + 25.0)};
                const TraceRows rows = ComputeTraceRows(nFrame, dGamma, x);
                if (!(rows == expected)) {
                    FAIL() << "frame " << nFrame << ", gamma " << dGamma << ", column " << x << ": "
                           << testing::PrintToString(rows) << " instead of "
                           << testing::PrintToString(expected);
                }
            }
        }
    }
}

}  // namespace
