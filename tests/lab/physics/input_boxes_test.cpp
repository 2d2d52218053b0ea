#include "lab/physics/input_boxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/physics/pulse_boxes.h"
#include "lab/physics/standing_wave_boxes.h"
#include "utf8_bytes.h"

namespace {

using lab::InputBox;
using lab::Resistance;

constexpr double kBad = std::numeric_limits<double>::quiet_NaN();  // "refused" in the tables
constexpr Resistance kOpen{.dOhms = 0.0, .bOpen = true};

struct NumberCase {
    std::u8string_view text;
    double dExpected;  // kBad where the box refuses the text
};

void ExpectNumbers(std::optional<double> (*read)(std::u8string_view),
                   std::initializer_list<NumberCase> cases) {
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        const std::optional<double> value = read(c.text);
        if (std::isnan(c.dExpected)) {
            EXPECT_FALSE(value.has_value()) << *value;
        } else {
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(*value, c.dExpected);
            EXPECT_FALSE(std::signbit(*value) && *value == 0.0);  // never -0
        }
    }
}

TEST(InputBoxes, NumberBoxesAndTheirRanges) {
    ExpectNumbers(lab::ReadLoadReactance, {{u8"0", 0.0},
                                           {u8"-0", 0.0},
                                           {u8"-25", -25.0},
                                           {u8" +75,5 ", 75.5},
                                           {u8"1e300", 1e300},
                                           {u8"-1.7976931348623157e308", -1.7976931348623157e308},
                                           {u8"1e999", kBad},
                                           {u8"-1e400", kBad},
                                           {u8"1e-400", 0.0},
                                           {u8"", kBad},
                                           {u8"j75", kBad},
                                           {u8"75 ohms", kBad}});
    ExpectNumbers(lab::ReadLineImpedance, {{u8"75", 75.0},
                                           {u8"0,001", 0.001},
                                           {u8"0", kBad},
                                           {u8"-50", kBad},
                                           {u8"1e-400", kBad},
                                           {u8"5e-324", 5e-324},
                                           {u8"open", kBad}});
    ExpectNumbers(lab::ReadSourceVoltage, {{u8"1", 1.0},
                                           {u8"-12", -12.0},
                                           {u8"0", 0.0},
                                           {u8"1e300", 1e300},
                                           {u8"-1e300", -1e300},
                                           {u8"1.0000000000000001e300", 1e300},
                                           {u8"1.1e300", kBad},
                                           {u8"1e301", kBad}});
    ExpectNumbers(
        lab::ReadSourceResistance,
        {{u8"25", 25.0}, {u8"0", 0.0}, {u8"-0", 0.0}, {u8"-0.001", kBad}, {u8"open", kBad}});
}

TEST(InputBoxes, LoadResistancesTakeOpen) {
    struct Case {
        std::u8string_view text;
        std::optional<Resistance> lesson1;  // also takes "inf"
        std::optional<Resistance> lesson2;
    };
    const Case cases[] = {
        {u8"100", Resistance{100, false}, Resistance{100, false}},
        {u8"0", Resistance{0, false}, Resistance{0, false}},
        {u8"open", kOpen, kOpen},
        {u8"  OPEN\t", kOpen, kOpen},
        {u8"Open", kOpen, kOpen},
        {u8"inf", kOpen, std::nullopt},
        {u8"INF", kOpen, std::nullopt},
        {u8"infinity", std::nullopt, std::nullopt},
        {u8"opened", std::nullopt, std::nullopt},
        {u8"o pen", std::nullopt, std::nullopt},
        {u8"-5", std::nullopt, std::nullopt},
        {u8"1e999", std::nullopt, std::nullopt},
        {u8"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lab::ReadLoadResistance(c.text), c.lesson1) << Utf8(c.text);
        EXPECT_EQ(lab::ReadPulseLoadResistance(c.text), c.lesson2) << Utf8(c.text);
    }
}

// Decided on the decimal digits, not on a double: 0.25 and 2.5e-1 are five
// steps, 0.2500000000000000001 (the double 0.25) is no multiple of 0.05.
TEST(InputBoxes, PulseWidthIsAnExactMultipleOfAStep) {
    struct Case {
        std::u8string_view text;
        std::optional<int> nSteps;
    };
    const Case cases[] = {
        {u8"0.25", 5},
        {u8"0,25", 5},
        {u8"2.5e-1", 5},
        {u8"25e-2", 5},
        {u8"0.250000", 5},
        {u8" 0.05 ", 1},
        {u8"0.1", 2},
        {u8"1", 20},
        {u8"1.95", 39},
        {u8"2", 40},
        {u8"2.00", 40},
        {u8"0.2e1", 40},
        {u8"0.2500000000000000001", std::nullopt},
        {u8"0.26", std::nullopt},
        {u8"0.025", std::nullopt},
        {u8"0", std::nullopt},
        {u8"0.00", std::nullopt},
        {u8"2.05", std::nullopt},
        {u8"10", std::nullopt},
        {u8"-0.25", std::nullopt},
        {u8"1e999999999", std::nullopt},
        {u8"5e-999999999", std::nullopt},
        {u8"0.05e0", 1},
        {u8"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lab::ReadPulseWidth(c.text), c.nSteps) << Utf8(c.text);
    }
    for (int nSteps = lab::kMinPulseWidthSteps; nSteps <= lab::kMaxPulseWidthSteps; ++nSteps) {
        EXPECT_EQ(lab::ReadPulseWidth(lab::PulseWidthText(nSteps)), nSteps);
    }
    EXPECT_EQ(Utf8(lab::PulseWidthText(5)), "0.25");
    EXPECT_EQ(Utf8(lab::PulseWidthText(2)), "0.1");
    EXPECT_EQ(Utf8(lab::PulseWidthText(20)), "1");
    EXPECT_EQ(Utf8(lab::PulseWidthText(39)), "1.95");
}

// Any text is safe: huge ones are read in one pass and refused or taken.
TEST(InputBoxes, HugeTextsAreSafe) {
    const std::u8string digits(2'000'000, u8'7');
    EXPECT_FALSE(lab::ReadLoadReactance(digits).has_value());  // 7.7e1999999
    EXPECT_EQ(lab::ReadLoadReactance(u8"0." + digits), 0.7777777777777778);
    EXPECT_FALSE(lab::ReadPulseWidth(u8"0." + digits).has_value());
    EXPECT_FALSE(lab::ReadLoadResistance(std::u8string(1'000'000, u8'x')).has_value());
    std::u8string bytes;
    for (int i = 0; i < 100000; ++i) {
        bytes += static_cast<char8_t>(i % 256);
    }
    EXPECT_FALSE(lab::ReadLineImpedance(bytes).has_value());
    EXPECT_EQ(lab::ReadLineImpedance(std::u8string(500'000, u8' ') + u8"75" +
                                     std::u8string(500'000, u8'\t')),
              75.0);
}

TEST(InputBoxes, NamesAndMessages) {
    struct Case {
        InputBox box;
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {InputBox::LoadResistance, "Load resistance, ohms",
         "Load resistance: type a number of ohms, 0 or more, or open."},
        {InputBox::LoadReactance, "Load reactance, ohms",
         "Load reactance: type a number of ohms, negative for a capacitor."},
        {InputBox::LineImpedance, "Line impedance, ohms",
         "Line impedance: type a number of ohms, more than 0."},
        {InputBox::SourceVoltage, "Source voltage, volts",
         "Source voltage: type a number of volts, from -1e300 to 1e300."},
        {InputBox::SourceResistance, "Source resistance, ohms",
         "Source resistance: type a number of ohms, 0 or more."},
        {InputBox::PulseLineImpedance, "Line impedance, ohms",
         "Line impedance: type a number of ohms, more than 0."},
        {InputBox::PulseLoadResistance, "Load resistance, ohms",
         "Load resistance: type a number of ohms, 0 or more, or open."},
        {InputBox::PulseWidth, "Pulse width, delays",
         "Pulse width: type a multiple of 0.05 delays, from 0.05 to 2."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8(lab::BoxName(c.box)), c.name);
        EXPECT_EQ(Utf8(lab::BoxMessage(c.box)), c.message);
    }
}

TEST(InputBoxes, Lesson1BoxesTogether) {
    const lab::BoxesReading<lab::StandingWaveSetup> good =
        lab::ReadStandingWaveBoxes({u8"50", u8"-25", u8"50"});
    ASSERT_TRUE(good.setup.has_value());
    EXPECT_EQ(*good.setup,
              (lab::StandingWaveSetup{.load = {50, -25, false}, .dLineImpedance = 50}));
    EXPECT_TRUE(good.badBoxes.empty());
    EXPECT_EQ(Utf8(good.sMessage), "");

    // An open load has no reactance to speak of; X must still be a number.
    EXPECT_EQ(lab::ReadStandingWaveBoxes({u8"open", u8"30", u8"75"}).setup->load,
              (lab::Impedance{0, 0, true}));

    const lab::BoxesReading<lab::StandingWaveSetup> bad =
        lab::ReadStandingWaveBoxes({u8"-1", u8"", u8"0"});
    EXPECT_FALSE(bad.setup.has_value());
    EXPECT_EQ(bad.badBoxes,
              (std::vector<InputBox>{InputBox::LoadResistance, InputBox::LoadReactance,
                                     InputBox::LineImpedance}));
    EXPECT_EQ(Utf8(bad.sMessage),
              "Load resistance: type a number of ohms, 0 or more, or open. Load reactance: type "
              "a number of ohms, negative for a capacitor. Line impedance: type a number of "
              "ohms, more than 0.");

    for (const lab::StandingWaveSetup& setup :
         {lab::StandingWaveSetup{}, lab::StandingWaveSetup{{0, 0, true}, 75},
          lab::StandingWaveSetup{{0.1, -1e-7, false}, 1e300}}) {
        EXPECT_EQ(lab::ReadStandingWaveBoxes(lab::StandingWaveBoxTextsOf(setup)).setup, setup);
    }
    EXPECT_EQ(lab::StandingWaveBoxTextsOf({}), (lab::StandingWaveBoxTexts{u8"100", u8"0", u8"75"}));
    EXPECT_EQ(lab::StandingWaveBoxTextsOf({{0, 0, true}, 50}),
              (lab::StandingWaveBoxTexts{u8"open", u8"0", u8"50"}));
}

TEST(InputBoxes, Lesson2BoxesTogether) {
    const lab::PulseBoxTexts defaults = lab::PulseBoxTextsOf({});
    EXPECT_EQ(defaults, (lab::PulseBoxTexts{u8"1", u8"25", u8"75", u8"225", u8"0.25"}));
    EXPECT_EQ(lab::ReadPulseBoxes(defaults, lab::Waveform::Step).setup, lab::PulseSetup{});

    const lab::BoxesReading<lab::PulseSetup> open =
        lab::ReadPulseBoxes({u8"2", u8"0", u8"50", u8"open", u8"1,5"}, lab::Waveform::Pulse);
    ASSERT_TRUE(open.setup.has_value());
    EXPECT_EQ(*open.setup, (lab::PulseSetup{.dSourceVoltage = 2,
                                            .dSourceResistance = 0,
                                            .dLineImpedance = 50,
                                            .load = kOpen,
                                            .nPulseWidthSteps = 30,
                                            .waveform = lab::Waveform::Pulse}));

    const lab::BoxesReading<lab::PulseSetup> bad =
        lab::ReadPulseBoxes({u8"1", u8"x", u8"75", u8"inf", u8"0.3"}, lab::Waveform::Step);
    EXPECT_FALSE(bad.setup.has_value());
    EXPECT_EQ(bad.badBoxes,
              (std::vector<InputBox>{InputBox::SourceResistance, InputBox::PulseLoadResistance}));
    EXPECT_EQ(Utf8(bad.sMessage),
              "Source resistance: type a number of ohms, 0 or more. Load resistance: type a "
              "number of ohms, 0 or more, or open.");
}

}  // namespace
