// Lesson 2's readouts, descriptions and announcements as whole texts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lab/physics/pulse_announcements.h"
#include "lab/physics/pulse_descriptions.h"
#include "lab/physics/pulse_line.h"
#include "lab/physics/pulse_readouts.h"
#include "utf8_bytes.h"

namespace {

using lab::PulseLine;
using lab::PulseSetup;
using lab::Waveform;

PulseSetup With(Waveform waveform) {
    PulseSetup setup;
    setup.waveform = waveform;
    return setup;
}

const PulseLine kDefaults{PulseSetup{}};

// Every readout, in the dialog's order, as bytes that print.
std::vector<std::string> Fields(const lab::PulseReadouts& r) {
    return {Utf8(r.sSourceGamma),  Utf8(r.sLoadGamma), Utf8(r.sFirstWave),
            Utf8(r.sFinalVoltage), Utf8(r.sTime),      Utf8(r.sProbePosition),
            Utf8(r.sProbeVoltage)};
}

TEST(PulseReadouts, TextsForTheDefaultsAndOthers) {
    struct Case {
        std::string_view name;
        PulseSetup setup;
        int nProbe;
        int nTimeStep;
        lab::PulseReadouts expected;
    };
    PulseSetup open;
    open.dSourceResistance = 0.0;
    open.load = {.dOhms = 0.0, .bOpen = true};
    const Case cases[] = {
        {"defaults at the load, after 1 T",
         {},
         20,
         20,
         {u8"-0.5000", u8"0.5000", u8"0.7500 V", u8"0.9000 V", u8"1.0000 T", u8"1.0000 of the line",
          u8"1.1250 V"}},
        {"defaults at the load, just before 3 T",
         {},
         20,
         59,
         {u8"-0.5000", u8"0.5000", u8"0.7500 V", u8"0.9000 V", u8"2.9500 T", u8"1.0000 of the line",
          u8"1.1250 V"}},
        {"defaults halfway at 3.25 T",
         {},
         10,
         65,
         {u8"-0.5000", u8"0.5000", u8"0.7500 V", u8"0.9000 V", u8"3.2500 T", u8"0.5000 of the line",
          u8"0.9375 V"}},
        {"defaults at the source at the start",
         {},
         0,
         0,
         {u8"-0.5000", u8"0.5000", u8"0.7500 V", u8"0.9000 V", u8"0.0000 T", u8"0.0000 of the line",
          u8"0.7500 V"}},
        {"a pulse",
         With(Waveform::Pulse),
         7,
         11,
         {u8"-0.5000", u8"0.5000", u8"0.7500 V", u8"0.0000 V", u8"0.5500 T", u8"0.3500 of the line",
          u8"0.7500 V"}},
        {"a sine",
         With(Waveform::Sine),
         20,
         22,
         {u8"-0.5000", u8"0.5000", u8"0.7500 V", u8"none", u8"1.1000 T", u8"1.0000 of the line",
          u8"1.0699 V"}},  // 1.125 sin(2 pi 2/10) = 1.069938...
        {"no source resistance, open",
         open,
         20,
         160,
         {u8"-1.0000", u8"1.0000", u8"1.0000 V", u8"none", u8"8.0000 T", u8"1.0000 of the line",
          u8"0.0000 V"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const lab::PulseReadouts r = lab::ReadPulseLine(PulseLine(c.setup), c.nProbe, c.nTimeStep);
        EXPECT_EQ(Fields(r), Fields(c.expected));
    }
}

TEST(PulseDescriptions, TheDefaultsAtThreeAndAQuarterDelays) {
    const lab::PulseDescriptions d = lab::DescribePulseLine(kDefaults, 10, 65);
    EXPECT_EQ(Utf8(d.sLine),
              "Line: the source, a step of 1.0000 V behind 25.0000 ohms, at the left; the load, "
              "225.0000 ohms, at the right. At 3.2500 T the voltage is 0.9375 V at the source "
              "end and 0.8438 V at the load end; the front of a -0.0938 V wave is at 0.7500 of "
              "the line, travelling toward the source.");
    EXPECT_EQ(Utf8(d.sBounceDiagram),
              "Bounce diagram: 4 waves so far; the last, -0.0938 V, travelling toward the "
              "source. The time line is at 3.2500 T, the probe line at 0.5000 of the line.");
    EXPECT_EQ(Utf8(d.sProbePlot),
              "Voltage at the probe against time, from 0 to 8 T, at 0.5000 of the line: 0.9375 V "
              "at 3.2500 T; so far 0.7500 V from 0.5000 T, 1.1250 V from 1.5000 T and 0.9375 V "
              "from 2.5000 T. Final voltage 0.9000 V.");
}

TEST(PulseDescriptions, OneWaveNoWaveNeverSettlingAndTheSine) {
    PulseSetup matched;
    matched.load = {.dOhms = 75.0, .bOpen = false};
    const lab::PulseDescriptions one = lab::DescribePulseLine(PulseLine(matched), 10, 100);
    EXPECT_EQ(Utf8(one.sBounceDiagram),
              "Bounce diagram: 1 wave so far, 0.7500 V, arrived at the load. The time line is at "
              "5.0000 T, the probe line at 0.5000 of the line.");
    EXPECT_TRUE(Utf8(one.sLine).ends_with("; no wave front is travelling."));

    PulseSetup silent;
    silent.dSourceVoltage = 0.0;
    EXPECT_EQ(Utf8(lab::DescribePulseLine(PulseLine(silent), 5, 5).sBounceDiagram),
              "Bounce diagram: no waves, as the first wave is 0.0000 V. The time line is at "
              "0.2500 T, the probe line at 0.2500 of the line.");

    PulseSetup bouncing;
    bouncing.dSourceResistance = 0.0;
    bouncing.load = {.dOhms = 0.0, .bOpen = true};
    EXPECT_EQ(Utf8(lab::DescribePulseLine(PulseLine(bouncing), 20, 70).sProbePlot),
              "Voltage at the probe against time, from 0 to 8 T, at 1.0000 of the line: 0.0000 V "
              "at 3.5000 T; so far 2.0000 V from 1.0000 T and 0.0000 V from 3.0000 T. The line "
              "never settles.");

    EXPECT_EQ(Utf8(lab::DescribePulseLine(PulseLine(With(Waveform::Sine)), 10, 65).sProbePlot),
              "Voltage at the probe against time, from 0 to 8 T, at 0.5000 of the line: 0.0000 V "
              "at 3.2500 T; a sine since 0.5000 T. A sine has no final voltage.");
    EXPECT_TRUE(Utf8(lab::DescribePulseLine(PulseLine(With(Waveform::Pulse)), 10, 0).sLine)
                    .starts_with("Line: the source, a pulse of 1.0000 V lasting 0.2500 T behind "
                                 "25.0000 ohms, at the left;"));
    EXPECT_TRUE(Utf8(lab::DescribePulseLine(PulseLine(With(Waveform::Pulse)), 10, 9).sProbePlot)
                    .ends_with("no wave has reached it yet. Final voltage 0.0000 V."));
}

TEST(PulseAnnouncements, PressesAndTheEndOfTheRun) {
    EXPECT_EQ(Utf8(lab::AnnounceRunPause(true, kDefaults, 20, 0)),
              "Started at 0.0000 T. Voltage at the probe 0.0000 V.");
    EXPECT_EQ(Utf8(lab::AnnounceRunPause(false, kDefaults, 20, 65)),
              "Paused at 3.2500 T. Voltage at the probe 0.8438 V.");
    EXPECT_EQ(Utf8(lab::AnnounceTimeStep(kDefaults, 20, 20)),
              "Time 1.0000 T. Voltage at the probe 1.1250 V.");
    EXPECT_EQ(Utf8(lab::AnnounceReset(kDefaults, 0)),
              "Reset to 0.0000 T. Voltage at the probe 0.7500 V.");
    EXPECT_EQ(Utf8(lab::AnnounceRunEnd(kDefaults, 20)),
              "The run ended at 8.0000 T. Voltage at the probe 0.8965 V.");
}

}  // namespace
