#include "lab/physics/nearest_double.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "lab/physics/decimal_number.h"
#include "model/exact_decimal.h"

namespace {

using lab::NearestDouble;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Read(std::string_view text) {
    const std::optional<lab::DecimalNumber> number =
        lab::ReadDecimalNumber(std::u8string(text.begin(), text.end()));
    EXPECT_TRUE(number.has_value()) << text;
    return number ? NearestDouble(number->magnitude) : std::nan("");
}

struct Case {
    std::string_view text;
    double dExpected;
};

// The expected doubles are Python's float() of the same texts, which rounds
// correctly, written as hexadecimal so that nothing rounds them again.
TEST(NearestDouble, HardCasesRoundToNearestTiesToEven) {
    const Case cases[] = {
        {"0", 0.0},
        {"1", 1.0},
        {"0.1", 0x1.999999999999ap-4},
        {"0.3", 0x1.3333333333333p-2},
        {"50", 50.0},
        {"1e23", 0x1.52d02c7e14af6p+76},
        {"123456789012345678901234567890", 0x1.8ee90ff6c373ep+96},
        {"7.2057594037927933e16", 0x1.0p+56},
        // Ties between two doubles go to the even one.
        {"9007199254740993", 0x1.0p+53},
        {"9007199254740995", 0x1.0000000000002p+53},
        {"1.00000000000000011102230246251565404236316680908203125", 1.0},
        // The largest double, and where rounding leaves the range.
        {"8.98846567431158e307", 0x1.0p+1023},
        {"1.7976931348623157e308", 0x1.fffffffffffffp+1023},
        {"1.7976931348623158e308", 0x1.fffffffffffffp+1023},
        {"1.7976931348623159e308", kInfinity},
        {"1e400", kInfinity},
        // Around the smallest normal and the smallest subnormal.
        {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
        {"2.2250738585072012e-308", 0x1.0p-1022},
        {"4.9406564584124654e-324", 0x0.0000000000001p-1022},
        {"2.4703282292062327e-324", 0.0},
        {"2.4703282292062328e-324", 0x0.0000000000001p-1022},
        {"1e-400", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Read(c.text)),
                  std::bit_cast<std::uint64_t>(c.dExpected))
            << c.text << " gave " << std::hexfloat << Read(c.text);
    }
}

// Past the 800 digits that are weighed, a digit still tips a tie.
TEST(NearestDouble, DigitsFarOutStillBreakATie) {
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(Read(halfway + std::string(1000, '0')), 1.0);
    EXPECT_EQ(Read(halfway + std::string(1000, '0') + "1"), 0x1.0000000000001p+0);
    // Half the smallest subnormal, exactly: a tie that goes to zero.
    const std::string sHalfSmallest =
        "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264"
        "991818081799618989828234772285886546332835517796989819938739800539093906315035659515570"
        "226392290858392449105184435931802849936536152500319370457678249219365623669863658480757"
        "001585769269903706311928279558551332927834338409351978015531246597263579574622766465272"
        "827220056374006485499977096599470454020828166226237857393450736339007967761930577506740"
        "176324673600968951340535537458516661134223766678604162159680461914467291840300530057530"
        "849048765391711386591646239524912623653881879636239373280423891018672348497668235089863"
        "388587925628302755995657524455507255189313690836254779186948667994968324049705821028513"
        "185451396213837722826145437693412532098591327667236328125e-324";
    EXPECT_EQ(Read(sHalfSmallest), 0.0);
    EXPECT_EQ(Read(sHalfSmallest.substr(0, sHalfSmallest.size() - 5) + "1e-324"),
              0x0.0000000000001p-1022);
}

// The exact decimal value of m x 2^t plus that of 2^(t-1): the halfway point
// to the next double, by decimal addition.
lab::DecimalNumber Sum(const ExactDecimal& a, const ExactDecimal& b) {
    // Align both as integers of digits over a common last place.
    const int nLastA = a.nExponent - static_cast<int>(a.sDigits.size());
    const int nLastB = b.nExponent - static_cast<int>(b.sDigits.size());
    const int nLast = std::min(nLastA, nLastB);
    std::string x = a.sDigits + std::string(static_cast<std::size_t>(nLastA - nLast), '0');
    std::string y = b.sDigits + std::string(static_cast<std::size_t>(nLastB - nLast), '0');
    if (x.size() < y.size()) {
        std::swap(x, y);
    }
    y.insert(0, x.size() - y.size(), '0');
    int nCarry = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        const int nDigit = (x[i] - '0') + (y[i] - '0') + nCarry;
        x[i] = static_cast<char>('0' + nDigit % 10);
        nCarry = nDigit / 10;
    }
    if (nCarry != 0) {
        x.insert(x.begin(), '1');
    }
    int nExponent = nLast + static_cast<int>(x.size());
    while (x.back() == '0') {
        x.pop_back();
    }
    return lab::DecimalNumber{.bNegative = false,
                              .magnitude = {.sDigits = x, .nExponent = nExponent}};
}

// For random normal doubles: the exact value reads back as itself, and the
// exact halfway point to the next double goes to the even one, the least
// bit more either way to that side.
TEST(NearestDouble, ExactValuesAndHalfwayPointsOfRandomDoubles) {
    std::mt19937_64 random(2611);
    for (int i = 0; i < 300; ++i) {
        const double dValue = std::fabs(std::bit_cast<double>(random()));
        if (!std::isnormal(dValue) || dValue == std::numeric_limits<double>::max()) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << std::hexfloat << dValue);
        const ExactDecimal exact = ExpandExactly(dValue);
        ASSERT_EQ(NearestDouble(exact), dValue);

        const double dNext = std::nextafter(dValue, kInfinity);
        const double dHalfUlp = (dNext - dValue) / 2;  // a power of two, exact
        const ExactDecimal halfway = Sum(exact, ExpandExactly(dHalfUlp)).magnitude;
        const bool bEven = (std::bit_cast<std::uint64_t>(dValue) & 1) == 0;
        EXPECT_EQ(NearestDouble(halfway), bEven ? dValue : dNext);

        ExactDecimal above = halfway;
        above.sDigits += '1';
        EXPECT_EQ(NearestDouble(above), dNext);
        ExactDecimal below = halfway;
        --below.sDigits.back();  // the last digit is never 0
        below.sDigits += "9999";
        EXPECT_EQ(NearestDouble(below), dValue);
    }
}

}  // namespace
