// The views' numbers: scale labels from whole numbers, and pixels rounded a
// half away from zero, safely for any double.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "lab/views/axis_text.h"
#include "lab/views/view_pixels.h"

namespace {

TEST(DecimalText, WritesWholeNumbersAsDecimals) {
    // Compared as bytes: Debian's GoogleTest is built without char8_t's
    // printers.
    struct Case {
        long long nNumber;
        int nDecimals;
        std::string text;
    };
    const Case cases[] = {
        {0, 2, "0"},
        {25, 2, "0.25"},
        {50, 2, "0.5"},
        {100, 2, "1"},
        {175, 2, "1.75"},
        {-5, 1, "-0.5"},
        {-15, 1, "-1.5"},
        {50, -1, "500"},
        {2, 4, "0.0002"},
        {25, -5, "2500000"},
        {25, -6, "2.5e7"},
        {5, 7, "5e-7"},
        {-25, 40, "-2.5e-39"},
        {std::numeric_limits<long long>::min(), 0, "-9.223372036854775808e18"},
    };
    for (const Case& c : cases) {
        const std::u8string text = lab::DecimalText(c.nNumber, c.nDecimals);
        EXPECT_EQ(std::string(text.begin(), text.end()), c.text) << c.nNumber << " " << c.nDecimals;
    }
}

TEST(RoundToPixel, HalvesAwayFromZeroAndEveryDoubleSafe) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double dValue;
        int nPixel;
    };
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {0.5, 1},
        {-0.5, -1},
        {2.5, 3},
        {-2.5, -3},
        {0.49999999999999994, 0},
        {84.75, 85},
        {1e300, lab::kFarPixels},
        {-kInfinity, -lab::kFarPixels},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lab::RoundToPixel(c.dValue), c.nPixel) << c.dValue;
    }
}

}  // namespace
