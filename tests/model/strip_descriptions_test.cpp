#include "model/strip_descriptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "model/line_parameters.h"

namespace {

double GammaFor(std::int32_t nLoad) {
    return ComputeLineParameters(nLoad).dGamma;
}

// Whole texts, as a screen reader reads them, for a few loads and states.
TEST(StripDescriptions, WorkedExamples) {
    const StripDescriptions running = DescribeStrips(GammaFor(100), StripState::Running, false);
    EXPECT_EQ(running.sIncident, "Incident wave of amplitude 1, travelling towards the load.");
    EXPECT_EQ(running.sReflected,
              "Reflected wave of amplitude 0.1429, upright (reflection coefficient 0.1429), "
              "travelling back from the load.");
    EXPECT_EQ(running.sTotal,
              "Total of both waves, whose amplitude along the line lies between Vmin 0.8571 "
              "and Vmax 1.1429.");

    const StripDescriptions stopped = DescribeStrips(GammaFor(50), StripState::Stopped, true);
    EXPECT_EQ(stopped.sIncident,
              "Stopped. Incident wave of amplitude 1, travelling towards the load.");
    EXPECT_EQ(stopped.sReflected,
              "Stopped. Reflected wave of amplitude 0.2000, inverted (reflection coefficient "
              "-0.2000), travelling back from the load.");
    EXPECT_EQ(stopped.sTotal,
              "Stopped. Total of both waves, whose amplitude along the line lies between Vmin "
              "0.8000 and Vmax 1.2000. Accumulate is on: while the waves run, the old positions "
              "of the total stay and trace its envelope.");

    const StripDescriptions matched = DescribeStrips(GammaFor(75), StripState::Running, true);
    EXPECT_EQ(matched.sReflected,
              "No reflected wave: the load is matched (reflection coefficient 0.0000).");
    EXPECT_EQ(matched.sTotal,
              "Total of both waves, whose amplitude along the line lies between Vmin 1.0000 "
              "and Vmax 1.0000. Accumulate is on: the old positions of the total stay and "
              "trace its envelope.");
}

// Before the first press no load has been taken: no numbers to tell.
TEST(StripDescriptions, BeforeTheFirstPressNoNumbers) {
    for (const double dGamma : {1.0, -0.2, 0.0}) {
        const StripDescriptions none = DescribeStrips(dGamma, StripState::NotStarted, false);
        const std::string expected = "No wave yet: type a load impedance and press Start.";
        EXPECT_EQ(none.sIncident, expected);
        EXPECT_EQ(none.sReflected, expected);
        EXPECT_EQ(none.sTotal, expected);
        EXPECT_EQ(DescribeStrips(dGamma, StripState::NotStarted, true).sTotal,
                  expected +
                      " Accumulate is on: while the waves run, the old positions of the total "
                      "stay and trace its envelope.");
    }
}

// The numbers are the readouts' texts, whatever the load: the readout table's
// loads, the negative ones whose reflection outgrows the strip among them.
TEST(StripDescriptions, HoldTheReadoutsNumbers) {
    struct Case {
        std::int32_t nLoad;
        std::string_view gamma, magnitude, vmin, vmax;
        bool bOutgrows;
    };
    const Case cases[] = {
        {0, "-1.0000", "1.0000", "0.0000", "2.0000", false},
        {117, "0.2188", "0.2188", "0.7813", "1.2188", false},
        {7925, "0.9812", "0.9812", "0.0188", "1.9813", false},
        {2147483647, "1.0000", "1.0000", "0.0000", "2.0000", false},
        {-74, "-149.0000", "149.0000", "-148.0000", "150.0000", true},
        {-75, "-1.#INF", "1.#INF", "-1.#INF", "1.#INF", true},
        {-76, "151.0000", "151.0000", "-150.0000", "152.0000", true},
        {-10000000, "1.0000", "1.0000", "-0.0000", "2.0000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLoad);
        for (const StripState state : {StripState::Running, StripState::Stopped}) {
            const StripDescriptions d = DescribeStrips(GammaFor(c.nLoad), state, false);
            const std::string reflected = "Reflected wave of amplitude " + std::string(c.magnitude);
            EXPECT_NE(d.sReflected.find(reflected), std::string::npos) << d.sReflected;
            const std::string coefficient = "(reflection coefficient " + std::string(c.gamma) + ")";
            EXPECT_NE(d.sReflected.find(coefficient), std::string::npos) << d.sReflected;
            EXPECT_EQ(d.sReflected.find("runs out of its strip") != std::string::npos, c.bOutgrows);
            const std::string total =
                "between Vmin " + std::string(c.vmin) + " and Vmax " + std::string(c.vmax) + ".";
            EXPECT_NE(d.sTotal.find(total), std::string::npos) << d.sTotal;
        }
    }
}

TEST(StripDescriptions, TheSignOfTheReflection) {
    const auto reflected = [](double dGamma) {
        return DescribeStrips(dGamma, StripState::Running, false).sReflected;
    };
    EXPECT_NE(reflected(0.5).find(", upright ("), std::string::npos);
    EXPECT_NE(reflected(-0.5).find(", inverted ("), std::string::npos);
    EXPECT_NE(reflected(-std::numeric_limits<double>::infinity()).find(", inverted ("),
              std::string::npos);
    // Not a number: neither, and nothing said about its size.
    EXPECT_EQ(reflected(std::numeric_limits<double>::quiet_NaN()),
              "Reflected wave of amplitude 1.#NAN (reflection coefficient 1.#NAN), travelling "
              "back from the load.");
}

}  // namespace
