#include "model/exact_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The library's scientific to_chars prints the exact expansion once the
// precision exceeds the longest one a double has (767 significant digits),
// so with 800 decimals it rounds nothing and is an independent reference.
ExactDecimal ReferenceExpansion(double dValue) {
    char buffer[900];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(dValue),
                                      std::chars_format::scientific, 800);
    const std::string text(buffer, result.ptr);
    const std::size_t nE = text.find('e');
    std::string sDigits = text.substr(0, 1) + text.substr(2, nE - 2);
    while (!sDigits.empty() && sDigits.back() == '0') {
        sDigits.pop_back();
    }
    return ExactDecimal{.sDigits = sDigits, .nExponent = std::stoi(text.substr(nE + 1)) + 1};
}

void ExpectExpansion(double dValue, const std::string& sDigits, int nExponent) {
    const ExactDecimal exact = ExpandExactly(dValue);
    EXPECT_EQ(exact.sDigits, sDigits) << dValue;
    EXPECT_EQ(exact.nExponent, nExponent) << dValue;
}

TEST(ExactDecimal, SpellsOutKnownValues) {
    ExpectExpansion(0.0, "", 0);
    ExpectExpansion(-0.0, "", 0);
    ExpectExpansion(1.0, "1", 1);
    ExpectExpansion(-150.0, "15", 3);
    ExpectExpansion(0.78125, "78125", 0);
    ExpectExpansion(0.03125, "3125", -1);
    ExpectExpansion(0.1, "1000000000000000055511151231257827021181583404541015625", 0);
    ExpectExpansion(1.98125, "19812499999999999555910790149937383830547332763671875", 1);
    ExpectExpansion(1152921504606846976.0, "1152921504606846976", 19);  // 2^60
    ExpectExpansion(1e23, "99999999999999991611392", 23);
}

TEST(ExactDecimal, ReachesBothEndsOfTheRange) {
    const ExactDecimal smallest = ExpandExactly(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest.nExponent, -323);
    EXPECT_EQ(smallest.sDigits.size(), 751u);
    EXPECT_EQ(smallest.sDigits.substr(0, 10), "4940656458");
    EXPECT_EQ(smallest.sDigits.back(), '5');

    const ExactDecimal largest = ExpandExactly(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.nExponent, 309);
    EXPECT_EQ(largest.sDigits.substr(0, 17), "17976931348623157");
}

TEST(ExactDecimal, MatchesAnIndependentExpansionForRandomDoubles) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const double dValue = std::bit_cast<double>(random());
        if (!std::isfinite(dValue) || dValue == 0.0) {
            continue;
        }
        const ExactDecimal expected = ReferenceExpansion(dValue);
        const ExactDecimal exact = ExpandExactly(dValue);
        ASSERT_EQ(exact.sDigits, expected.sDigits) << std::hexfloat << dValue;
        ASSERT_EQ(exact.nExponent, expected.nExponent) << std::hexfloat << dValue;
    }
}

}  // namespace
