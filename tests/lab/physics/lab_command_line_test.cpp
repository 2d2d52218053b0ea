#include "lab/physics/lab_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/physics/load_text.h"
#include "utf8_bytes.h"

namespace {

using lab::Impedance;
using lab::LabCommandLine;
using Action = lab::LabCommandLine::Action;

TEST(LoadText, FormsOfALoad) {
    struct Case {
        std::u8string_view text;
        std::optional<Impedance> load;
    };
    const Case cases[] = {
        {u8"50", Impedance{50, 0, false}},
        {u8"50-25j", Impedance{50, -25, false}},
        {u8"50+25j", Impedance{50, 25, false}},
        {u8"50-j25", Impedance{50, -25, false}},
        {u8"50+J25", Impedance{50, 25, false}},
        {u8"50 - 25j", Impedance{50, -25, false}},
        {u8"0+75j", Impedance{0, 75, false}},
        {u8"75j", Impedance{0, 75, false}},
        {u8"-75j", Impedance{0, -75, false}},
        {u8"j75", Impedance{0, 75, false}},
        {u8"-j75", Impedance{0, -75, false}},
        {u8"1e3-1e-3j", Impedance{1000, -0.001, false}},
        {u8"1e-3j", Impedance{0, 0.001, false}},
        {u8"12,5+0,5j", Impedance{12.5, 0.5, false}},
        {u8"open", Impedance{0, 0, true}},
        {u8"INF", Impedance{0, 0, true}},
        {u8"", std::nullopt},
        {u8"j", std::nullopt},
        {u8"-j", std::nullopt},
        {u8"50-j", std::nullopt},
        {u8"50-25", std::nullopt},
        {u8"-50", std::nullopt},
        {u8"-50+25j", std::nullopt},
        {u8"50+-25j", std::nullopt},
        {u8"50j25", std::nullopt},
        {u8"j-25", std::nullopt},
        {u8"25jj", std::nullopt},
        {u8"50-25i", std::nullopt},
        {u8"1e999+1j", std::nullopt},
        {u8"open+5j", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lab::ReadLoadText(c.text), c.load) << Utf8(c.text);
    }
}

LabCommandLine Read(std::vector<std::string_view> words) {
    return lab::ReadLabCommandLine(words);
}

TEST(LabCommandLine, SetupsFromOptions) {
    const LabCommandLine none = Read({});
    EXPECT_EQ(none.action, Action::Run);
    EXPECT_EQ(none.setup, lab::LabSetup{});

    const LabCommandLine teacher = Read({"--load", "50-25j", "--z0", "50"});
    EXPECT_EQ(teacher.action, Action::Run);
    EXPECT_EQ(teacher.setup.lesson, lab::Lesson::StandingWaves);
    EXPECT_EQ(teacher.setup.standingWaves,
              (lab::StandingWaveSetup{.load = {50, -25, false}, .dLineImpedance = 50}));

    EXPECT_EQ(Read({"--load=-j75"}).setup.standingWaves.load, (Impedance{0, -75, false}));
    EXPECT_EQ(Read({"--load", "open"}).setup.standingWaves.load.bOpen, true);
    EXPECT_EQ(Read({"--lesson", "standing", "--load", "1"}).action, Action::Run);

    const LabCommandLine pulses = Read({"--lesson", "pulses", "--vg", "-2", "--rg=0", "--z0", "50",
                                        "--rl", "open", "--width", "0,5", "--waveform", "PULSE"});
    EXPECT_EQ(pulses.action, Action::Run);
    EXPECT_EQ(pulses.setup.lesson, lab::Lesson::Pulses);
    EXPECT_EQ(pulses.setup.pulses, (lab::PulseSetup{.dSourceVoltage = -2,
                                                    .dSourceResistance = 0,
                                                    .dLineImpedance = 50,
                                                    .load = {0, true},
                                                    .nPulseWidthSteps = 10,
                                                    .waveform = lab::Waveform::Pulse}));
    // The lesson may come last.
    EXPECT_EQ(Read({"--rg", "10", "--lesson", "pulses"}).setup.pulses.dSourceResistance, 10.0);

    EXPECT_EQ(Read({"--help"}).action, Action::Help);
    EXPECT_EQ(Read({"--load", "5", "--version"}).action, Action::Version);
    EXPECT_EQ(Read({"--rg", "5", "--help"}).action, Action::Help);
}

TEST(LabCommandLine, BadOptionsSayWhat) {
    struct Case {
        std::vector<std::string_view> words;
        const char* error;
    };
    const Case cases[] = {
        {{"--load", "50-25"},
         "--load takes R, R+Xj or R-Xj in ohms, R 0 or more (for example 50-25j), or open, not "
         "'50-25'"},
        {{"--z0", "0"}, "--z0 takes a number of ohms, more than 0, not '0'"},
        {{"--z0", "1e999"}, "--z0 takes a number of ohms, more than 0, not '1e999'"},
        {{"--lesson", "pulses", "--vg", "1e301"},
         "--vg takes a number of volts, from -1e300 to 1e300, not '1e301'"},
        {{"--lesson", "pulses", "--rg", "-1"}, "--rg takes a number of ohms, 0 or more, not '-1'"},
        {{"--lesson", "pulses", "--rl", "inf"},
         "--rl takes a number of ohms, 0 or more, or open, not 'inf'"},
        {{"--lesson", "pulses", "--width", "0.33"},
         "--width takes a multiple of 0.05 delays, from 0.05 to 2, not '0.33'"},
        {{"--lesson", "pulses", "--waveform", "square"},
         "--waveform takes step, pulse or sine, not 'square'"},
        {{"--lesson", "bounce"}, "--lesson takes standing or pulses, not 'bounce'"},
        {{"--rg", "25"}, "--rg is an input of the pulses lesson: add --lesson pulses"},
        {{"--width", "1", "--rl", "5"},
         "--width is an input of the pulses lesson: add --lesson pulses"},
        {{"--lesson", "pulses", "--load", "5"},
         "--load is an input of the standing-waves lesson, not of --lesson pulses"},
        {{"--colour", "red"}, "unknown option '--colour'"},
        {{"--lo", "5"}, "unknown option '--lo'"},
        {{"-h"}, "unexpected argument '-h'"},
        {{"50"}, "unexpected argument '50'"},
        {{"--load"}, "option '--load' wants a value"},
        {{"--help=yes"}, "option '--help' takes no value"},
        // What a user typed is shown short and printable.
        {{"--z0",
          "\x01\xff"
          "12345678901234567890123456789012345678901234567890"},
         "--z0 takes a number of ohms, more than 0, not "
         "'??12345678901234567890123456789012345678...'"},
    };
    for (const Case& c : cases) {
        const LabCommandLine line = Read(c.words);
        EXPECT_EQ(line.action, Action::Error) << c.error;
        EXPECT_EQ(Utf8(line.sError), c.error);
    }
}

TEST(LabCommandLine, FromArgv) {
    const char* argv[] = {"tarvelo-lab", "--load", "75+75j", "--z0", "75", nullptr};
    const LabCommandLine line = lab::ReadLabCommandLine(5, argv);
    EXPECT_EQ(line.action, Action::Run);
    EXPECT_EQ(line.setup.standingWaves.load, (Impedance{75, 75, false}));
    EXPECT_TRUE(Utf8(lab::LabCommandLineHelp()).starts_with("Usage: tarvelo-lab [OPTION]...\n"));
}

}  // namespace
