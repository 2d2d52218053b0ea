#include "lab/physics/decimal_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using lab::DecimalNumber;
using lab::ReadDecimalNumber;

struct GoodCase {
    std::u8string_view text;
    bool bNegative;
    std::string_view digits;
    int nExponent;
};

TEST(DecimalNumber, ReadsSignDigitsSeparatorAndExponent) {
    const GoodCase cases[] = {
        {u8"0", false, "", 0},
        {u8"-0", true, "", 0},
        {u8"0.000", false, "", 0},
        {u8"100", false, "1", 3},
        {u8"+75", false, "75", 2},
        {u8"-25", true, "25", 2},
        {u8"0.25", false, "25", 0},
        {u8"0,25", false, "25", 0},
        {u8",5", false, "5", 0},
        {u8"5.", false, "5", 1},
        {u8"007.0100", false, "701", 1},
        {u8"0.001", false, "1", -2},
        {u8"1e3", false, "1", 4},
        {u8"1E+3", false, "1", 4},
        {u8"2.5e-1", false, "25", 0},
        {u8"25e-2", false, "25", 0},
        {u8"-1.5e-0", true, "15", 1},
        {u8" \t 50 \r\n", false, "5", 2},
        {u8"\v\f12,5\v", false, "125", 2},
        {u8"1e999", false, "1", 1000},
        // The exponent saturates: huge is simply huge, tiny simply tiny.
        {u8"1e99999999999999999999", false, "1", 1'000'000'000},
        {u8"1e-99999999999999999999", false, "1", -999'999'999},
        {u8"0e99999999999", false, "", 0},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const std::optional<DecimalNumber> number = ReadDecimalNumber(c.text);
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(number->bNegative, c.bNegative);
        EXPECT_EQ(number->magnitude.sDigits, c.digits);
        EXPECT_EQ(number->magnitude.nExponent, c.nExponent);
    }
}

TEST(DecimalNumber, RefusesAnythingElse) {
    const std::u8string_view cases[] = {
        u8"",         u8"   ",   u8"-",     u8"+",     u8".",   u8",",       u8"e5",  u8"1e",
        u8"1e+",      u8"1.2.3", u8"1,2,3", u8"1.2,3", u8"--1", u8"+-1",     u8"- 1", u8"1 000",
        u8"1_000",    u8"0x10",  u8"1f",    u8"inf",   u8"nan", u8"50 ohms", u8"50Ω",
        u8"\u221225",  // a minus sign that is not the ASCII one
        u8"1\u00a0",   // a no-break space is not a blank
    };
    for (const std::u8string_view text : cases) {
        EXPECT_FALSE(ReadDecimalNumber(text).has_value()) << std::string(text.begin(), text.end());
    }
    // An embedded NUL is a character like any other, not the end.
    const std::u8string withNul(
        u8"12\0"
        u8"3",
        4);
    EXPECT_FALSE(ReadDecimalNumber(withNul).has_value());
}

// Long texts are read in one pass, keeping every significant digit.
TEST(DecimalNumber, LongTextsKeepTheirDigits) {
    const std::size_t nLength = 1'000'000;
    std::u8string zeros = u8"0." + std::u8string(nLength, u8'0') + u8"7";
    const std::optional<DecimalNumber> tiny = ReadDecimalNumber(zeros);
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(tiny->magnitude.sDigits, "7");
    EXPECT_EQ(tiny->magnitude.nExponent, -static_cast<int>(nLength));

    const std::u8string nines(nLength, u8'9');
    const std::optional<DecimalNumber> huge = ReadDecimalNumber(nines);
    ASSERT_TRUE(huge.has_value());
    EXPECT_EQ(huge->magnitude.sDigits.size(), nLength);
    EXPECT_EQ(huge->magnitude.nExponent, static_cast<int>(nLength));

    EXPECT_FALSE(ReadDecimalNumber(nines + u8"x").has_value());
    EXPECT_FALSE(ReadDecimalNumber(std::u8string(nLength, u8' ')).has_value());
}

}  // namespace
