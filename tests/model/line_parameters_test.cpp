#include "model/line_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/readout_format.h"

namespace {

using namespace std::string_view_literals;

struct ReadoutCase {
    std::string_view box;
    std::string_view zl;
    std::string_view gamma;
    std::string_view vmin;
    std::string_view vmax;
};

// The four readouts a press writes, from the box text to the texts shown.
TEST(LineParameters, ReadoutsForTypedLoads) {
    const ReadoutCase cases[] = {
        {"", "0.00", "-1.0000", "0.0000", "2.0000"},
        {"0", "0", "-1.0000", "0.0000", "2.0000"},
        {"1", "1", "-0.9737", "0.0263", "1.9737"},
        {"50", "50", "-0.2000", "0.8000", "1.2000"},
        {"75", "75", "0.0000", "1.0000", "1.0000"},
        {"76", "76", "0.0066", "0.9934", "1.0066"},
        {"100", "100", "0.1429", "0.8571", "1.1429"},
        {"117", "117", "0.2188", "0.7813", "1.2188"},
        {"225", "225", "0.5000", "0.5000", "1.5000"},
        {"1000", "1000", "0.8605", "0.1395", "1.8605"},
        {"7925", "7925", "0.9812", "0.0188", "1.9813"},
        {"157819", "157819", "0.9990", "0.0010", "1.9990"},
        {"157820", "157820", "0.9991", "0.0009", "1.9991"},
        {"300000", "300000", "0.9995", "0.0005", "1.9995"},
        {"2147483647", "2147483647", "1.0000", "0.0000", "2.0000"},
        {"-50", "-50", "-5.0000", "-4.0000", "6.0000"},
        {"-60", "-60", "-9.0000", "-8.0000", "10.0000"},
        {"-74", "-74", "-149.0000", "-148.0000", "150.0000"},
        {"-75", "-75", "-1.#INF", "-1.#INF", "1.#INF"},
        {"-76", "-76", "151.0000", "-150.0000", "152.0000"},
        {"-1000", "-1000", "1.1622", "-0.1622", "2.1622"},
        {"-10000000", "-10000000", "1.0000", "-0.0000", "2.0000"},
        {"12.7", "12.7", "-0.7241", "0.2759", "1.7241"},
        {"abc", "abc", "-1.0000", "0.0000", "2.0000"},
        {"  +100", "  +100", "0.1429", "0.8571", "1.1429"},
        {"75abcdefghijklmnopqrst", "75abcdefghijklmnopq", "0.0000", "1.0000", "1.0000"},
    };
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(std::string("box \"") + std::string(c.box) + "\"");
        const LineParameters line = ComputeLineParameters(ParseLoadImpedance(c.box));
        EXPECT_EQ(ZlReadoutText(c.box), c.zl);
        EXPECT_EQ(FormatReadout(line.dGamma), c.gamma);
        EXPECT_EQ(FormatReadout(line.dVmin), c.vmin);
        EXPECT_EQ(FormatReadout(line.dVmax), c.vmax);
    }
}

struct ParseCase {
    std::string_view text;
    std::int32_t nExpected;
};

TEST(LineParameters, ParseTakesBlanksSignAndDigitRun) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const ParseCase cases[] = {
        // Leading white space is the blank and codes 9 to 13, nothing else.
        {" \t\n\v\f\r42", 42},
        {"\x01"
         "42",
         0},
        {"\x1c"
         "42",
         0},
        {"\xa0"
         "42",
         0},  // no-break space in the Latin code pages: a letter here
        {"\x85"
         "42",
         0},
        // One sign, right before the digits.
        {"+42", 42},
        {"-42", -42},
        {"  -42", -42},
        {"--42", 0},
        {"+-42", 0},
        {"- 42", 0},
        {"-", 0},
        {"+", 0},
        {"-0", 0},
        // The digit run ends at the first other character.
        {"12.7", 12},
        {"-12.7", -12},
        {"1e3", 1},
        {"42 7", 42},
        {"42\xb2", 42},  // superscript two is no digit
        {"\xb9"
         "42",
         0},
        {"4\x00"
         "2"sv,
         4},
        {"0x1F", 0},
        {".5", 0},
        {"", 0},
        {"abc", 0},
        // Beyond 32 bits the value saturates instead of wrapping.
        {"2147483647", kMax},
        {"2147483648", kMax},
        {"4294967221", kMax},
        {"3000000000", kMax},
        {"9999999999999999999", kMax},
        {"-2147483648", kMin},
        {"-2147483649", kMin},
        {"-9999999999999999999", kMin},
        // Only the first 19 characters count.
        {"0000000000000000075", 75},
        {"00000000000000000075", 7},
        {"                  5", 5},
        {"                   5", 0},
        {"                  56", 5},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(ParseLoadImpedance(c.text), c.nExpected);
    }
}

TEST(LineParameters, ReadoutEchoesTheFirstNineteenCharacters) {
    EXPECT_EQ(ZlReadoutText(""), "0.00");
    EXPECT_EQ(ZlReadoutText(" "), " ");
    EXPECT_EQ(ZlReadoutText("\xe9t\xe9\x01"), "\xe9t\xe9\x01");
    EXPECT_EQ(ZlReadoutText("4294967221"), "4294967221");
    EXPECT_EQ(ZlReadoutText("1234567890123456789"), "1234567890123456789");
    EXPECT_EQ(ZlReadoutText("12345678901234567890"), "1234567890123456789");
}

TEST(LineParameters, QuantitiesKeepTheirExactValues) {
    // Fields in this order: ZL, Gamma, Vmin, Vmax.
    const auto [nLoad, dGamma, dVmin, dVmax] = ComputeLineParameters(117);
    EXPECT_EQ(nLoad, 117);
    EXPECT_EQ(dGamma, 0.21875);  // 42 / 192 exactly
    EXPECT_EQ(dVmin, 0.78125);
    EXPECT_EQ(dVmax, 1.21875);

    const LineParameters matched = ComputeLineParameters(75);
    EXPECT_EQ(matched.dGamma, 0.0);
    EXPECT_FALSE(std::signbit(matched.dGamma));

    const LineParameters shorted = ComputeLineParameters(0);
    EXPECT_EQ(shorted.dGamma, -1.0);
    EXPECT_EQ(shorted.dVmin, 0.0);
    EXPECT_EQ(shorted.dVmax, 2.0);

    // Division by zero is the answer, not an error.
    const LineParameters pole = ComputeLineParameters(-75);
    EXPECT_EQ(pole.dGamma, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(pole.dVmin, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(pole.dVmax, std::numeric_limits<double>::infinity());

    // Negative loads are used unchanged: Gamma leaves [-1, 1].
    EXPECT_EQ(ComputeLineParameters(-74).dGamma, -149.0);
    EXPECT_EQ(ComputeLineParameters(-76).dGamma, 151.0);
    EXPECT_EQ(ComputeLineParameters(std::numeric_limits<std::int32_t>::min()).nLoadImpedance,
              std::numeric_limits<std::int32_t>::min());
}

}  // namespace
