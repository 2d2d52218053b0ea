#include "lab/physics/pulse_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "lab/physics/bounce_waves.h"
#include "lab/physics/pulse_grid.h"
#include "lab/physics/standing_wave.h"

namespace {

using lab::PulseLine;
using lab::PulseSetup;
using lab::Resistance;
using lab::Waveform;

constexpr Resistance kOpen{.dOhms = 0.0, .bOpen = true};

PulseSetup Line(double vg, double rg, double z0, Resistance rl, Waveform waveform = Waveform::Step,
                int nWidth = 5) {
    return {.dSourceVoltage = vg,
            .dSourceResistance = rg,
            .dLineImpedance = z0,
            .load = rl,
            .nPulseWidthSteps = nWidth,
            .waveform = waveform};
}

const PulseSetup kDefaults{};
const PulseSetup kOpenLoad = Line(1, 25, 75, kOpen);
const PulseSetup kShortLoad = Line(1, 25, 75, {0, false});
const PulseSetup kMatchedLoad = Line(1, 25, 75, {75, false});
const PulseSetup kNoSourceResistanceOpen = Line(1, 0, 75, kOpen);

TEST(PulseLine, CoefficientsAndFinalVoltage) {
    struct Case {
        std::string_view name;
        PulseSetup setup;
        double dFirstWave;
        double dSourceGamma;
        double dLoadGamma;
        std::optional<double> finalVoltage;
    };
    const Case cases[] = {
        {"defaults", kDefaults, 0.75, -0.5, 0.5, 0.9},
        {"open load", kOpenLoad, 0.75, -0.5, 1.0, 1.0},
        {"short load", kShortLoad, 0.75, -0.5, -1.0, 0.0},
        {"matched load", kMatchedLoad, 0.75, -0.5, 0.0, 0.75},
        {"matched source", Line(2, 75, 75, {225, false}), 1.0, 0.0, 0.5, 1.5},
        {"negative source", Line(-4, 25, 75, {225, false}), -3.0, -0.5, 0.5, -3.6},
        {"no source resistance, open", kNoSourceResistanceOpen, 1.0, -1.0, 1.0, std::nullopt},
        {"no source resistance, short", Line(1, 0, 75, {0, false}), 1.0, -1.0, -1.0, std::nullopt},
        {"no source resistance, 225", Line(1, 0, 75, {225, false}), 1.0, -1.0, 0.5, 1.0},
        {"pulse", Line(1, 25, 75, {225, false}, Waveform::Pulse), 0.75, -0.5, 0.5, 0.0},
        {"pulse that never settles", Line(1, 0, 75, kOpen, Waveform::Pulse), 1.0, -1.0, 1.0,
         std::nullopt},
        {"sine", Line(1, 25, 75, {225, false}, Waveform::Sine), 0.75, -0.5, 0.5, std::nullopt},
        {"ohms beyond a double's sums", Line(1, 1.5e308, 1.5e308, {1.5e308, false}), 0.5, 0.0, 0.0,
         0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const PulseLine line(c.setup);
        EXPECT_EQ(line.FirstWave(), c.dFirstWave);
        EXPECT_EQ(line.SourceGamma(), c.dSourceGamma);
        EXPECT_EQ(line.LoadGamma(), c.dLoadGamma);
        ASSERT_EQ(line.FinalVoltage().has_value(), c.finalVoltage.has_value());
        if (c.finalVoltage) {
            EXPECT_DOUBLE_EQ(*line.FinalVoltage(), *c.finalVoltage);
        }
        EXPECT_EQ(line.Settles(), std::fabs(c.dSourceGamma * c.dLoadGamma) != 1.0);
    }
}

// Worked by hand from the waves 0.75, 0.375, -0.1875, -0.09375, 0.046875, ...
// (the defaults; all exact in binary), arriving at p at 40n + p (toward the
// load) and 40n + 40 - p (toward the source). At a front the probe already
// shows the wave that arrives.
TEST(PulseLine, LatticeSumWorkedByHand) {
    struct Case {
        std::string_view name;
        PulseSetup setup;
        int p;
        std::vector<std::pair<int, double>> voltages;  // (m, v)
    };
    const Case cases[] = {
        {"defaults at the load",
         kDefaults,
         20,
         {{0, 0.0},
          {19, 0.0},
          {20, 1.125},
          {59, 1.125},
          {60, 0.84375},
          {99, 0.84375},
          {100, 0.9140625},
          {139, 0.9140625},
          {140, 0.896484375},
          {160, 0.896484375}}},
        {"defaults at the source",
         kDefaults,
         0,
         {{0, 0.75},
          {39, 0.75},
          {40, 0.9375},
          {80, 0.890625},
          {120, 0.90234375},
          {160, 0.8994140625}}},
        {"defaults halfway",
         kDefaults,
         10,
         {{9, 0.0},
          {10, 0.75},
          {29, 0.75},
          {30, 1.125},
          {49, 1.125},
          {50, 0.9375},
          {65, 0.9375},
          {70, 0.84375},
          {90, 0.890625},
          {110, 0.9140625}}},
        {"defaults near the source", kDefaults, 1, {{0, 0.0}, {1, 0.75}, {38, 0.75}, {39, 1.125}}},
        {"pulse halfway",
         Line(1, 25, 75, {225, false}, Waveform::Pulse, 5),
         10,
         {{9, 0.0},
          {10, 0.75},
          {14, 0.75},
          {15, 0.0},
          {29, 0.0},
          {30, 0.375},
          {34, 0.375},
          {35, 0.0},
          {50, -0.1875},
          {54, -0.1875},
          {55, 0.0},
          {70, -0.09375},
          {75, 0.0}}},
        {"pulse at the load",
         Line(1, 25, 75, {225, false}, Waveform::Pulse, 5),
         20,
         {{19, 0.0}, {20, 1.125}, {24, 1.125}, {25, 0.0}, {60, -0.28125}, {65, 0.0}}},
        {"matched load: one wave and done",
         kMatchedLoad,
         10,
         {{0, 0.0}, {9, 0.0}, {10, 0.75}, {50, 0.75}, {160, 0.75}}},
        {"open load",
         kOpenLoad,
         20,
         {{19, 0.0}, {20, 1.5}, {60, 0.75}, {100, 1.125}, {140, 0.9375}}},
        {"short load, at the load", kShortLoad, 20, {{20, 0.0}, {100, 0.0}, {160, 0.0}}},
        {"short load, at the source",
         kShortLoad,
         0,
         {{0, 0.75}, {40, 0.375}, {80, 0.1875}, {120, 0.09375}, {160, 0.046875}}},
        {"no source resistance, open: never settles",
         kNoSourceResistanceOpen,
         10,
         {{10, 1.0},
          {30, 2.0},
          {50, 1.0},
          {70, 0.0},
          {90, 1.0},
          {110, 2.0},
          {130, 1.0},
          {150, 0.0},
          {160, 0.0}}},
        {"no source resistance, open, at the load",
         kNoSourceResistanceOpen,
         20,
         {{20, 2.0}, {60, 0.0}, {100, 2.0}, {140, 0.0}}},
        // The sine's zeros are exact: half a period after the front, both
        // waves at the load are at sin(pi).
        {"sine at the load",
         Line(1, 25, 75, {225, false}, Waveform::Sine),
         20,
         {{19, 0.0}, {20, 0.0}, {25, 0.0}, {30, 0.0}}},
    };
    for (const Case& c : cases) {
        const PulseLine line(c.setup);
        for (const auto& [m, v] : c.voltages) {
            EXPECT_EQ(line.VoltageAt(c.p, m), v) << c.name << " at m = " << m;
        }
    }
    // Before time 0 nothing has left the source.
    EXPECT_EQ(PulseLine(kDefaults).VoltageAt(0, -1), 0.0);
}

TEST(BounceWaves, TheDefaultsWaveByWave) {
    using lab::BounceWave;
    using lab::Direction;
    const PulseLine line(kDefaults);
    const std::vector<BounceWave> expected = {
        {0, 20, 0, 20, Direction::TowardLoad, 0.75},
        {20, 40, 20, 0, Direction::TowardSource, 0.375},
        {40, 60, 0, 20, Direction::TowardLoad, -0.1875},
        {60, 80, 20, 0, Direction::TowardSource, -0.09375},
    };
    EXPECT_EQ(lab::WavesLaunchedBy(line, 79), expected);
    EXPECT_EQ(lab::WavesLaunchedBy(line, 60).size(), 4u);
    EXPECT_EQ(lab::WavesLaunchedBy(line, 59).size(), 3u);
    EXPECT_EQ(lab::WavesLaunchedBy(line, 0).size(), 1u);
    EXPECT_EQ(lab::WavesLaunchedBy(line, -1).size(), 0u);
    EXPECT_EQ(lab::WavesLaunchedBy(line, 160).size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lab::WavesLaunchedBy(line, 160)[i].dVoltage, line.WaveVoltage(i));
    }
    // Fronts: at the near end at launch, gone on arrival.
    EXPECT_EQ(lab::FrontPosition(expected[0], 0), 0);
    EXPECT_EQ(lab::FrontPosition(expected[0], 19), 19);
    EXPECT_EQ(lab::FrontPosition(expected[0], 20), std::nullopt);
    EXPECT_EQ(lab::FrontPosition(expected[1], 20), 20);
    EXPECT_EQ(lab::FrontPosition(expected[1], 35), 5);
    EXPECT_EQ(lab::FrontPosition(expected[1], 19), std::nullopt);
}

TEST(BounceWaves, MatchedEndsStopTheBouncing) {
    EXPECT_EQ(lab::WavesLaunchedBy(PulseLine(kMatchedLoad), 160).size(), 1u);
    EXPECT_EQ(lab::WavesLaunchedBy(PulseLine(Line(1, 75, 75, {225, false})), 160).size(), 2u);
    EXPECT_EQ(lab::WavesLaunchedBy(PulseLine(Line(0, 25, 75, {225, false})), 160).size(), 0u);
    EXPECT_EQ(lab::WavesLaunchedBy(PulseLine(kNoSourceResistanceOpen), 160).size(), 9u);
}

// Each wave's voltage is the jump it makes at the end it reaches: at the
// load the arriving wave and its reflection together.
TEST(BounceWaves, VoltagesAreTheStepsJumps) {
    for (const PulseSetup& setup :
         {kDefaults, kOpenLoad, kShortLoad, Line(3, 10, 50, {1000, false})}) {
        const PulseLine line(setup);
        const std::vector<lab::BounceWave> waves = lab::WavesLaunchedBy(line, 160);
        for (std::size_t i = 0; i + 1 < waves.size(); i += 2) {
            const int m = waves[i].nArrivalStep;
            EXPECT_DOUBLE_EQ(line.VoltageAt(20, m) - line.VoltageAt(20, m - 1),
                             waves[i].dVoltage + waves[i + 1].dVoltage);
        }
    }
}

// The step approaches the final voltage: after K round trips the waves left
// to come add up to less than |V1| (1 + |GL|) |Gg GL|^K / (1 - |Gg GL|).
TEST(PulseLine, TheStepTendsToTheFinalVoltage) {
    for (const PulseSetup& setup :
         {kDefaults, kOpenLoad, kShortLoad, kMatchedLoad, Line(5, 1, 75, {3000, false}),
          Line(-2, 300, 50, {0.5, false}), Line(1, 0, 75, {225, false})}) {
        const PulseLine line(setup);
        const double dFinal = *line.FinalVoltage();
        const double rho = std::fabs(line.RoundTripGamma());
        const double dScale = std::fabs(line.FirstWave()) * (1 + std::fabs(line.LoadGamma()));
        for (int K = 0; K < 100; ++K) {
            const double dBound = dScale * std::pow(rho, K) / (1 - rho) + 1e-12;
            for (int p = 0; p <= lab::kLinePositions; ++p) {
                const int m = lab::kRoundTripSteps * (K + 1);
                ASSERT_LE(std::fabs(line.VoltageAt(p, m) - dFinal), dBound)
                    << "K " << K << " p " << p;
            }
        }
    }
}

// On a matched line a pulse passes each probe once, whole: its area in time
// at every probe, and in space while all of it is on the line, is V1 times
// its width.
TEST(PulseLine, APulseKeepsItsAreaOnAMatchedLine) {
    for (int nWidth = lab::kMinPulseWidthSteps; nWidth <= lab::kMaxPulseWidthSteps; ++nWidth) {
        const PulseLine line(Line(2, 30, 50, {50, false}, Waveform::Pulse, nWidth));  // V1 = 1.25
        const double dArea = line.FirstWave() * nWidth;
        for (int p = 0; p <= lab::kLinePositions; ++p) {
            double dInTime = 0.0;
            for (int m = 0; m <= lab::kLastTimeStep; ++m) {
                dInTime += line.VoltageAt(p, m);
            }
            EXPECT_DOUBLE_EQ(dInTime, dArea) << nWidth << " " << p;
        }
        for (int m = nWidth - 1; m <= lab::kLinePositions; ++m) {
            double dInSpace = 0.0;
            for (int p = 0; p <= lab::kLinePositions; ++p) {
                dInSpace += line.VoltageAt(p, m);
            }
            EXPECT_DOUBLE_EQ(dInSpace, dArea) << nWidth << " " << m;
        }
    }
}

// With a matched source, once both waves are on the line the sine is lesson
// 1's standing wave for the same load: its amplitude at p is |V(d)| at
// d = (20 - p) / 10 wavelengths from the load, times V1.
TEST(PulseLine, TheSineSettlesIntoTheStandingWave) {
    for (const Resistance load : {Resistance{225, false}, Resistance{25, false}, kOpen,
                                  Resistance{0, false}, Resistance{75, false}}) {
        const PulseLine line(Line(1, 75, 75, load, Waveform::Sine));
        const lab::StandingWave wave(
            {.load = {.dResistance = load.dOhms, .dReactance = 0.0, .bOpen = load.bOpen},
             .dLineImpedance = 75.0});
        for (int p = 0; p <= lab::kLinePositions; ++p) {
            // Over one whole period, the mean square of a sine is half its
            // amplitude squared.
            double dSquares = 0.0;
            for (int m = 40; m < 40 + lab::kSineStepsPerPeriod; ++m) {
                dSquares += line.VoltageAt(p, m) * line.VoltageAt(p, m);
            }
            const double dAmplitude = std::sqrt(2.0 * dSquares / lab::kSineStepsPerPeriod);
            EXPECT_NEAR(dAmplitude, line.FirstWave() * wave.AmplitudeAt(20 * (20 - p)), 1e-12)
                << load.dOhms << " p " << p;
        }
    }
}

}  // namespace
