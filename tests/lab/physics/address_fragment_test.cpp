#include "lab/physics/address_fragment.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "utf8_bytes.h"

namespace {

using lab::FragmentReading;
using lab::LabSetup;
using lab::Lesson;

TEST(AddressFragment, SetupsFromTheAddress) {
    const FragmentReading lesson1 = lab::ReadAddressFragment("#R=50&X=-25&Z0=50");
    EXPECT_EQ(Utf8(lesson1.sMessage), "");
    EXPECT_EQ(lesson1.setup.lesson, Lesson::StandingWaves);
    EXPECT_EQ(lesson1.setup.standingWaves,
              (lab::StandingWaveSetup{.load = {50, -25, false}, .dLineImpedance = 50}));

    const FragmentReading lesson2 = lab::ReadAddressFragment("lesson=pulses&Rg=25&RL=open");
    EXPECT_EQ(Utf8(lesson2.sMessage), "");
    EXPECT_EQ(lesson2.setup.lesson, Lesson::Pulses);
    lab::PulseSetup expected;
    expected.load = {0, true};
    EXPECT_EQ(lesson2.setup.pulses, expected);

    // Any order, any case, percent-escapes, a comma, blanks inside a value.
    const FragmentReading mixed =
        lab::ReadAddressFragment("z0=50&W=1%2C5&waveform=Sine&LESSON=Pulses&vg=%201e%2B1%20&rl=0");
    EXPECT_EQ(Utf8(mixed.sMessage), "");
    EXPECT_EQ(mixed.setup.pulses, (lab::PulseSetup{.dSourceVoltage = 10,
                                                   .dSourceResistance = 25,
                                                   .dLineImpedance = 50,
                                                   .load = {0, false},
                                                   .nPulseWidthSteps = 30,
                                                   .waveform = lab::Waveform::Sine}));
    EXPECT_EQ(mixed.setup.standingWaves, lab::StandingWaveSetup{});

    // The last of a repeated key holds; empty pairs are nothing.
    EXPECT_EQ(lab::ReadAddressFragment("R=1&&R=2&").setup.standingWaves.load.dResistance, 2.0);
    EXPECT_EQ(lab::ReadAddressFragment("R=inf").setup.standingWaves.load.bOpen, true);
    EXPECT_EQ(lab::ReadAddressFragment("").setup, LabSetup{});
    EXPECT_EQ(Utf8(lab::ReadAddressFragment("#").sMessage), "");
}

TEST(AddressFragment, WhatCannotBeReadIsIgnoredWithAMessage) {
    struct Case {
        std::string_view fragment;
        const char* message;
    };
    const Case cases[] = {
        {"R=abc&X=5",
         "Ignored \"R=abc\" in the page address: the load resistance takes a number of ohms, 0 "
         "or more, or open."},
        {"foo=1", "Ignored \"foo=1\" in the page address: no such setting."},
        {"R", "Ignored \"R\" in the page address: it has no value."},
        {"R=%zz50",
         "Ignored \"R=%zz50\" in the page address: a % is not followed by two hexadecimal "
         "digits."},
        {"Rg=25",
         "Ignored \"Rg=25\" in the page address: it belongs to the pulses lesson "
         "(lesson=pulses)."},
        {"lesson=pulses&X=5",
         "Ignored \"X=5\" in the page address: it belongs to the standing-waves lesson."},
        {"lesson=bounce",
         "Ignored \"lesson=bounce\" in the page address: the lesson is "
         "standing or pulses."},
        {"lesson=pulses&w=0.33",
         "Ignored \"w=0.33\" in the page address: the pulse width takes a multiple of 0.05 "
         "delays, from 0.05 to 2."},
        {"lesson=pulses&waveform=square",
         "Ignored \"waveform=square\" in the page address: the waveform takes step, pulse or "
         "sine."},
        {"Z0=1e999",
         "Ignored \"Z0=1e999\" in the page address: the line impedance takes a number of ohms, "
         "more than 0."},
        {"a=1&b=2&c=3&d=4&e=5",
         "Ignored \"a=1\" in the page address: no such setting. Ignored \"b=2\" in the page "
         "address: no such setting. Ignored \"c=3\" in the page address: no such setting. "
         "Ignored 2 more settings."},
        {"R=%00%FF",
         "Ignored \"R=%00%FF\" in the page address: the load resistance takes a number of "
         "ohms, 0 or more, or open."},
    };
    for (const Case& c : cases) {
        const FragmentReading reading = lab::ReadAddressFragment(c.fragment);
        EXPECT_EQ(Utf8(reading.sMessage), c.message) << c.fragment;
    }
    // The good settings beside a bad one still count.
    EXPECT_EQ(lab::ReadAddressFragment("R=abc&X=5").setup.standingWaves.load,
              (lab::Impedance{100, 5, false}));
}

TEST(AddressFragment, HugeAddressesAreSafe) {
    std::string fragment;
    for (int i = 0; i < 100000; ++i) {
        fragment += "R=x&";
    }
    fragment += "X=" + std::string(1'000'000, '9');
    const FragmentReading reading = lab::ReadAddressFragment(fragment);
    EXPECT_EQ(reading.setup, LabSetup{});
    EXPECT_TRUE(Utf8(reading.sMessage).ends_with("Ignored 99998 more settings."));
    EXPECT_LT(reading.sMessage.size(), 500u);
}

TEST(AddressFragment, WrittenForASetupAndReadBack) {
    LabSetup standing;
    standing.standingWaves = {.load = {50, -25, false}, .dLineImpedance = 50};
    EXPECT_EQ(lab::AddressFragmentOf(standing), "R=50&X=-25&Z0=50");
    EXPECT_EQ(lab::AddressFragmentOf(LabSetup{}), "R=100&X=0&Z0=75");
    LabSetup open;
    open.standingWaves.load = {0, 0, true};
    EXPECT_EQ(lab::AddressFragmentOf(open), "R=open&X=0&Z0=75");

    LabSetup pulses;
    pulses.lesson = Lesson::Pulses;
    EXPECT_EQ(lab::AddressFragmentOf(pulses),
              "lesson=pulses&Vg=1&Rg=25&Z0=75&RL=225&w=0.25&waveform=step");
    pulses.pulses = {.dSourceVoltage = -0.1,
                     .dSourceResistance = 1e-7,
                     .dLineImpedance = 1.5e300,
                     .load = {0, true},
                     .nPulseWidthSteps = 40,
                     .waveform = lab::Waveform::Sine};
    EXPECT_EQ(lab::AddressFragmentOf(pulses),
              "lesson=pulses&Vg=-0.1&Rg=1e-7&Z0=1.5e+300&RL=open&w=2&waveform=sine");

    for (const LabSetup& setup : {standing, open, pulses, LabSetup{}}) {
        const FragmentReading reading = lab::ReadAddressFragment(lab::AddressFragmentOf(setup));
        EXPECT_EQ(Utf8(reading.sMessage), "");
        EXPECT_EQ(reading.setup.lesson, setup.lesson);
        if (setup.lesson == Lesson::Pulses) {
            EXPECT_EQ(reading.setup.pulses, setup.pulses);
        } else {
            EXPECT_EQ(reading.setup.standingWaves, setup.standingWaves);
        }
    }
}

}  // namespace
