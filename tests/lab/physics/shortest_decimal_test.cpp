#include "lab/physics/shortest_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "lab/physics/decimal_number.h"
#include "lab/physics/nearest_double.h"

namespace {

using lab::ShortestDecimalText;

double ReadBack(const std::string& text) {
    const std::optional<lab::DecimalNumber> number =
        lab::ReadDecimalNumber(std::u8string(text.begin(), text.end()));
    if (!number) {
        return std::nan("");
    }
    const double dMagnitude = lab::NearestDouble(number->magnitude);
    return number->bNegative ? -dMagnitude : dMagnitude;
}

TEST(ShortestDecimal, WorkedExamples) {
    struct Case {
        double dValue;
        std::string_view text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {-25.0, "-25"},
        {0.25, "0.25"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {75.5, "75.5"},
        {1e-6, "0.000001"},
        {1.5e-6, "0.0000015"},
        {1e-7, "1e-7"},
        {-2.5e-9, "-2.5e-9"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {123456.789, "123456.789"},
        {9007199254740993.0, "9007199254740992"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestDecimalText(c.dValue), c.text) << std::hexfloat << c.dValue;
    }
}

// Every finite double comes back from its text, in at most 17 digits.
TEST(ShortestDecimal, EveryTextReadsBackAsItsDouble) {
    std::mt19937_64 random(2712);
    for (int i = 0; i < 2000; ++i) {
        const double dValue = std::bit_cast<double>(random());
        if (!std::isfinite(dValue)) {
            continue;
        }
        const std::string text = ShortestDecimalText(dValue);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBack(text)),
                  std::bit_cast<std::uint64_t>(dValue == 0.0 ? 0.0 : dValue))
            << text << " for " << std::hexfloat << dValue;
        std::size_t nDigits = 0;
        for (const char c : text.substr(0, text.find('e'))) {
            nDigits += c >= '0' && c <= '9';
        }
        EXPECT_LE(nDigits, 17u + 6u) << text;  // plain notation may add zeros
    }
}

}  // namespace
