#include "model/readout_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "model/fixed_digits.h"
#include "model/line_parameters.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct DigitsCase {
    double dValue;
    std::string_view digits;
    int nPoint;
    std::string_view text;
};

// The two rounding stages step by step: the digits and point position, then
// the text laid out from them.
TEST(ReadoutFormat, WorkedExamples) {
    const DigitsCase cases[] = {
        {0.0, "0000", 0, "0.0000"},
        {-0.2000000000000000111, "2000", 0, "-0.2000"},
        {0.0066225165562913907, "66", -2, "0.0066"},
        {0.78125, "7813", 0, "0.7813"},
        {0.9812499999999999556, "9812", 0, "0.9812"},
        {1.9812499999999999556, "19813", 1, "1.9813"},
        {0.9999999301508093463, "10000", 1, "1.0000"},
        {0.0009500044333540236, "10", -2, "0.0010"},
        {0.0009499984166693176, "9", -3, "0.0009"},
        {150.0, "1500000", 3, "150.0000"},
        {-0.00001500011250077371, "", -4, "-0.0000"},
        {-kInfinity, "1#INF", 1, "-1.#INF"},
        {kInfinity, "1#INF", 1, "1.#INF"},
        // Seventeen nines written, but the double is exactly 1: nothing carries.
        {0.99999999999999999, "10000", 1, "1.0000"},
        // An empty digit string can round up to a single 1.
        {0.00005, "1", -3, "0.0001"},
        {0.0000499, "", -4, "0.0000"},
        {-0.00004, "", -4, "-0.0000"},
    };
    for (const DigitsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.dValue);
        const RoundedDigits rounded = FixedDigits(c.dValue);
        EXPECT_EQ(rounded.sDigits, c.digits);
        EXPECT_EQ(rounded.nPoint, c.nPoint);
        EXPECT_EQ(rounded.bNegative, c.dValue < 0.0);
        EXPECT_EQ(FormatReadout(c.dValue), c.text);
    }
    // The examples are the line's own quantities.
    EXPECT_EQ(ComputeLineParameters(76).dGamma, 0.0066225165562913907);
    EXPECT_EQ(ComputeLineParameters(2147483647).dGamma, 0.9999999301508093463);
    EXPECT_EQ(ComputeLineParameters(157819).dVmin, 0.0009500044333540236);
    EXPECT_EQ(ComputeLineParameters(157820).dVmin, 0.0009499984166693176);
    EXPECT_EQ(ComputeLineParameters(-10000000).dVmin, -0.00001500011250077371);
}

struct CarryCase {
    double dValue;
    std::string_view leading;  // the first 18 digits of the double's exact value
    int nPoint;                // after the carry
};

// The first 18 significant digits of the double's exact value. The library
// rounds at the 25th digit, which cannot reach them for these cases.
std::string LeadingDigits(double dValue) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(dValue),
                                      std::chars_format::scientific, 24);
    std::string text(buffer, result.ptr);
    return text.substr(0, 1) + text.substr(2, 17);
}

// The first stage carries out of d1 only for a double whose exact value
// begins with 17 nines and an 18th digit of 5 or more: a few doubles nearest
// a power of ten lie that close below it. The carry makes the significand 1
// and moves the point one place right, which the text shows once there are
// integer digits.
TEST(ReadoutFormat, FirstStageCarryOutOfTheFirstDigitMovesThePoint) {
    const CarryCase cases[] = {
        {1e-305, "999999999999999996", -304},
        {1e-243, "999999999999999995", -242},  // an 18th digit of exactly 5
        {1e-14, "999999999999999998", -13},
        {-1e-14, "999999999999999998", -13},
        {1e98, "999999999999999997", 99},
        {-1e98, "999999999999999997", 99},
        {1e220, "999999999999999996", 221},
    };
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.dValue);
        ASSERT_EQ(LeadingDigits(c.dValue), c.leading);  // the case is what it claims to be
        const RoundedDigits rounded = FixedDigits(c.dValue);
        EXPECT_EQ(rounded.nPoint, c.nPoint);
        const std::string sign = c.dValue < 0.0 ? "-" : "";
        if (c.nPoint < 0) {
            EXPECT_EQ(rounded.sDigits, "");
            EXPECT_EQ(FormatReadout(c.dValue), sign + "0.0000");
        } else {
            // 10^(nPoint - 1): a 1, then zeros up to the fourth decimal.
            // (Appended, not added to a temporary: GCC 12 at -O3 warns
            // falsely of overlapping copies in the latter.)
            std::string digits = "1";
            digits.append(c.nPoint + 3, '0');
            EXPECT_EQ(rounded.sDigits, digits);
            std::string text = sign;
            text.append("1").append(c.nPoint - 1, '0').append(".0000");
            EXPECT_EQ(FormatReadout(c.dValue), text);
        }
    }
}

struct TextCase {
    double dValue;
    std::string_view text;
};

TEST(ReadoutFormat, EdgeCases) {
    const TextCase cases[] = {
        // Zero of either sign is not negative; a negative value rounding to zero is.
        {0.0, "0.0000"},
        {-0.0, "0.0000"},
        {-std::numeric_limits<double>::denorm_min(), "-0.0000"},
        {std::numeric_limits<double>::denorm_min(), "0.0000"},
        // Halves go away from zero; halves to even would give 0.7812 and -0.0312.
        {0.78125, "0.7813"},
        {0.21875, "0.2188"},
        {-0.03125, "-0.0313"},
        {-0.78125, "-0.7813"},
        {0.00015, "0.0001"},          // below the half even at 17 digits
        {99999.99995, "99999.9999"},  // 99999.999949999997..., still below at 17 digits
        // Whether a value is a half is judged at 17 digits, not on the double.
        {1.98125, "1.9813"},
        {0.98125, "0.9812"},
        {-1.98125, "-1.9813"},
        // Carries that move the point.
        {0.99995, "1.0000"},
        {0.099995, "0.1000"},
        {9.99995, "10.0000"},
        {-9.99995, "-10.0000"},
        {0.00095, "0.0010"},
        // The smallest magnitudes.
        {0.00005, "0.0001"},
        {-0.00005, "-0.0001"},
        {0.0000499, "0.0000"},
        {1e-300, "0.0000"},
        // All integer digits, but only 17 significant ones from the double.
        {150.0, "150.0000"},
        {-149.0, "-149.0000"},
        {1000000.0, "1000000.0000"},
        {1152921504606846976.0, "1152921504606847000.0000"},  // 2^60
        {12345678901234567890.0, "12345678901234567000.0000"},
        {0.5, "0.5000"},
        {-1.0, "-1.0000"},
        {-kInfinity, "-1.#INF"},
        {kInfinity, "1.#INF"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FormatReadout(c.dValue), c.text) << std::hexfloat << c.dValue;
    }

    const std::string largest = FormatReadout(std::numeric_limits<double>::max());
    EXPECT_EQ(largest, "17976931348623157" + std::string(292, '0') + ".0000");
    EXPECT_EQ(FormatReadout(-std::numeric_limits<double>::max()), "-" + largest);
}

TEST(ReadoutFormat, NotANumberHasOneFixedText) {
    const double dQuiet = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatReadout(dQuiet), "1.#NAN");
    EXPECT_EQ(FormatReadout(-dQuiet), "1.#NAN");
    EXPECT_EQ(FormatReadout(std::bit_cast<double>(std::uint64_t{0xFFF0000000000001})), "1.#NAN");
}

// Shape of every finite readout: optional "-", integer digits without a
// leading zero (or a single 0), ".", exactly four decimals.
bool IsWellFormed(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t nPoint = text.find('.');
    if (nPoint == std::string_view::npos || nPoint == 0 || text.size() - nPoint != 5) {
        return false;
    }
    if (nPoint > 1 && text.front() == '0') {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != nPoint && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    return true;
}

TEST(ReadoutFormat, EveryFiniteValueHasFourDecimalsAndAnIntegerDigit) {
    std::mt19937_64 random(7925);
    for (int i = 0; i < 20000; ++i) {
        const double dValue = std::bit_cast<double>(random());
        if (!std::isfinite(dValue)) {
            continue;
        }
        const std::string text = FormatReadout(dValue);
        ASSERT_TRUE(IsWellFormed(text)) << text << " for " << std::hexfloat << dValue;
        const RoundedDigits rounded = FixedDigits(dValue);
        ASSERT_EQ(static_cast<int>(rounded.sDigits.size()), std::max(rounded.nPoint + 4, 0));
    }
}

// The same two stages by another road: the library rounds to 17 significant
// digits, and integer arithmetic rounds that at the fourth decimal, halves
// away from zero. The library breaks an exact tie at the 18th digit to even
// rather than away, but such a tie never makes a half at the fifth decimal
// below 10^12, so the texts still agree.
std::string ReferenceReadout(double dValue) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(dValue),
                                      std::chars_format::scientific, 16);
    const std::string text(buffer, result.ptr);  // d.dddddddddddddddde+XX
    const std::int64_t nSignificand = std::stoll(text.substr(0, 1) + text.substr(2, 16));
    const int nExponent = std::stoi(text.substr(19));
    // |value| = nSignificand x 10^(nExponent - 16); keep four decimals.
    const int nDropped = 12 - nExponent;
    std::int64_t nScaled = nSignificand;
    if (nDropped > 0) {
        std::int64_t nDivisor = 1;
        for (int i = 0; i < nDropped; ++i) {
            nDivisor *= 10;
        }
        nScaled = nSignificand / nDivisor;
        if ((nSignificand % nDivisor) * 2 >= nDivisor) {
            ++nScaled;
        }
    }
    std::string sDecimals = std::to_string(nScaled % 10000);
    sDecimals.insert(0, 4 - sDecimals.size(), '0');
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
    // a string literal added to a temporary string.
    std::string sReadout = dValue < 0.0 ? "-" : "";
    sReadout += std::to_string(nScaled / 10000);
    sReadout += '.';
    sReadout += sDecimals;
    return sReadout;
}

TEST(ReadoutFormat, AgreesWithAnIndependentRounding) {
    std::mt19937_64 random(157819);
    std::uniform_int_distribution<int> binaryExponent(-19, 38);  // 2^-19 > 10^-6, 2^39 < 10^12
    std::uniform_int_distribution<std::int64_t> tenThousandths(0, 99999999);
    for (int i = 0; i < 50000; ++i) {
        // Half the values anywhere in the range, half next to a half at the
        // fifth decimal, where the two stages matter.
        double dValue = 0.0;
        if (i % 2 == 0) {
            const double dFraction = std::bit_cast<double>(
                (random() >> 12) | std::bit_cast<std::uint64_t>(1.0));  // [1, 2)
            dValue = std::ldexp(dFraction, binaryExponent(random));
        } else {
            dValue = (static_cast<double>(tenThousandths(random)) + 0.5) / 10000.0;
            for (int nSteps = static_cast<int>(random() % 5) - 2; nSteps != 0;
                 nSteps += nSteps < 0 ? 1 : -1) {
                dValue = std::nextafter(dValue, nSteps < 0 ? 0.0 : kInfinity);
            }
        }
        if (random() % 2 != 0) {
            dValue = -dValue;
        }
        ASSERT_EQ(FormatReadout(dValue), ReferenceReadout(dValue)) << std::hexfloat << dValue;
    }
}

}  // namespace
