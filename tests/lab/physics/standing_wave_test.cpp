#include "lab/physics/standing_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "lab/physics/line_positions.h"
#include "lab/physics/reflection.h"
#include "lab/physics/standing_wave_readouts.h"
#include "utf8_bytes.h"

namespace {

using lab::Impedance;
using lab::Reflection;
using lab::StandingWave;

constexpr Impedance Ohms(double dResistance, double dReactance) {
    return {.dResistance = dResistance, .dReactance = dReactance, .bOpen = false};
}

StandingWave Wave(const Impedance& load, double dLineImpedance) {
    return StandingWave({.load = load, .dLineImpedance = dLineImpedance});
}

const double kLineImpedances[] = {75.0, 50.0, 300.0, 1.0, 0.001, 1e-300, 1e300};

// Any purely reactive load reflects everything, exactly: the VSWR is
// infinite and the return loss 0 dB, whatever X and Z0.
TEST(StandingWave, PurelyReactiveLoadsReflectExactlyAll) {
    const double kReactances[] = {
        0.0,  1e-300, 1e-9,  0.001,   0.2,
        1.0,  7.0,    33.3,  49.999,  50.0,
        75.0, 75.1,   100.0, 1234.5,  1e6,
        1e12, 1e100,  1e300, 1.7e308, std::numeric_limits<double>::denorm_min()};
    for (const double z0 : kLineImpedances) {
        for (const double x : kReactances) {
            for (const double dSign : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << "X " << dSign * x << " Z0 " << z0);
                const StandingWave wave = Wave(Ohms(0.0, dSign * x), z0);
                EXPECT_EQ(wave.LoadGamma().dMagnitude, 1.0);
                EXPECT_EQ(wave.Vmin(), 0.0);
                EXPECT_EQ(Utf8(lab::ReadStandingWave(wave, 0).sVswr), "\u221e");
                EXPECT_EQ(Utf8(lab::ReadStandingWave(wave, 0).sReturnLoss), "0.0000 dB");
            }
        }
    }
    // Open is the same, at 0 degrees.
    EXPECT_EQ(Wave({.bOpen = true}, 75.0).LoadGamma(), (Reflection{1.0, 0.0}));
}

// A matched load reflects nothing, exactly, on any line.
TEST(StandingWave, MatchedLoadsReflectExactlyNothing) {
    for (const double z0 : kLineImpedances) {
        SCOPED_TRACE(z0);
        const StandingWave wave = Wave(Ohms(z0, 0.0), z0);
        EXPECT_EQ(wave.LoadGamma(), (Reflection{0.0, 0.0}));
        EXPECT_EQ(wave.Vswr(), 1.0);
        EXPECT_EQ(Utf8(lab::ReadStandingWave(wave, 37).sReturnLoss), "\u221e dB");
        EXPECT_FALSE(wave.FirstMaximum().has_value());
        EXPECT_TRUE(wave.ExtremaWithin(2.0).empty());
        EXPECT_EQ(wave.ImpedanceAt(37), Ohms(z0, 0.0));
    }
}

// The conventions at the ends of the angle range.
TEST(StandingWave, AnglesStayInTheirRange) {
    EXPECT_EQ(Wave(Ohms(0, 0), 75).LoadGamma().dAngleDegrees, 180.0);
    EXPECT_EQ(Wave(Ohms(0, -0.0), 75).LoadGamma().dAngleDegrees, 180.0);
    EXPECT_EQ(Wave(Ohms(10, 0), 75).LoadGamma().dAngleDegrees, 180.0);
    EXPECT_EQ(Wave(Ohms(0, 75), 75).LoadGamma().dAngleDegrees, 90.0);
    EXPECT_EQ(Wave(Ohms(0, -75), 75).LoadGamma().dAngleDegrees, -90.0);
    // Just below the negative real axis: close to 180 from below, never -180.
    const double dTheta = Wave(Ohms(10, -1e-12), 75).LoadGamma().dAngleDegrees;
    EXPECT_GT(dTheta, -180.0);
    EXPECT_LE(dTheta, 180.0);
    for (int k = -400; k <= 800; ++k) {
        const double dAngle = Wave(Ohms(0, 0), 75).GammaAt(k).dAngleDegrees;
        ASSERT_GT(dAngle, -180.0) << k;
        ASSERT_LE(dAngle, 180.0) << k;
    }
}

std::vector<StandingWave> SampleWaves() {
    std::vector<StandingWave> waves;
    for (const Impedance& load : {Ohms(100, 0), Ohms(0, 0), Impedance{.bOpen = true}, Ohms(75, 75),
                                  Ohms(75, -75), Ohms(0, 75), Ohms(0, -33), Ohms(50, -25),
                                  Ohms(1000, -300), Ohms(3.3, -47), Ohms(1e-9, 1e9)}) {
        for (const double z0 : {75.0, 50.0, 300.0}) {
            waves.push_back(Wave(load, z0));
        }
    }
    return waves;
}

// Along the line: |Gamma(d)| stays the load's, everything repeats exactly
// every half wavelength (the voltage every wavelength, turning over every
// half), and the impedance there reflects as Gamma(d) does.
TEST(StandingWave, AlongTheLine) {
    for (const StandingWave& wave : SampleWaves()) {
        const Impedance load = wave.Setup().load;
        SCOPED_TRACE(testing::Message()
                     << (load.bOpen ? "open" : "") << load.dResistance << " " << load.dReactance
                     << " on " << wave.Setup().dLineImpedance);
        const Reflection gamma = wave.LoadGamma();
        for (int k = 0; k < 400; ++k) {
            ASSERT_EQ(wave.GammaAt(k).dMagnitude, gamma.dMagnitude) << k;
            ASSERT_EQ(wave.GammaAt(k + 100), wave.GammaAt(k)) << k;
            ASSERT_EQ(wave.GammaAt(k - 400), wave.GammaAt(k)) << k;
            ASSERT_EQ(wave.ImpedanceAt(k + 100), wave.ImpedanceAt(k)) << k;
            ASSERT_EQ(wave.AmplitudeAt(k + 100), wave.AmplitudeAt(k)) << k;
            ASSERT_EQ(wave.VoltageAt(k + 200), wave.VoltageAt(k)) << k;
            EXPECT_LT(std::abs(wave.VoltageAt(k + 100) + wave.VoltageAt(k)), 1e-12) << k;
            EXPECT_NEAR(std::abs(wave.VoltageAt(k)), wave.AmplitudeAt(k), 1e-12) << k;
            EXPECT_GE(wave.AmplitudeAt(k), wave.Vmin() - 1e-12) << k;
            EXPECT_LE(wave.AmplitudeAt(k), wave.Vmax() + 1e-12) << k;

            const Impedance z = wave.ImpedanceAt(k);
            const Reflection there = wave.GammaAt(k);
            if (!z.bOpen) {
                const std::complex<double> back =
                    lab::AsComplex(lab::ReflectionOf(z, wave.Setup().dLineImpedance));
                EXPECT_LT(std::abs(back - lab::AsComplex(there)), 1e-9) << k;
                // A lossless line keeps a total reflection reactive (away
                // from the load's own positions, where the load itself is).
                if (gamma.dMagnitude == 1.0 && k % 100 != 0) {
                    EXPECT_EQ(z.dResistance, 0.0) << k;
                }
            } else {
                EXPECT_EQ(there, (Reflection{1.0, 0.0})) << k;
            }
        }
        // At the load, and every half wave from it, the load itself.
        EXPECT_EQ(wave.ImpedanceAt(0), load);
        EXPECT_EQ(wave.ImpedanceAt(300), load);
        EXPECT_EQ(wave.GammaAt(0), gamma);
    }
}

// The envelope's extremes lie a quarter wave apart, starting within half a
// wave of the load; where one falls on a whole position the amplitude there
// is exactly Vmax or Vmin.
TEST(StandingWave, MaximaAndMinima) {
    for (const StandingWave& wave : SampleWaves()) {
        const double dMaximum = *wave.FirstMaximum();
        const double dMinimum = *wave.FirstMinimum();
        EXPECT_GE(dMaximum, 0.0);
        EXPECT_LT(dMaximum, 0.5);
        EXPECT_GE(dMinimum, 0.0);
        EXPECT_LT(dMinimum, 0.5);
        EXPECT_NEAR(std::fabs(dMaximum - dMinimum), 0.25, 1e-15);
        const std::vector<lab::EnvelopeExtremum> extrema = wave.ExtremaWithin(2.0);
        ASSERT_EQ(extrema.size(), 8u);
        for (std::size_t i = 0; i < extrema.size(); ++i) {
            EXPECT_NEAR(extrema[i].dDistance, extrema[0].dDistance + 0.25 * i, 1e-12);
            EXPECT_EQ(extrema[i].bMaximum, extrema[0].bMaximum == (i % 2 == 0));
        }
    }
    const StandingWave open = Wave({.bOpen = true}, 75);
    EXPECT_EQ(open.AmplitudeAt(0), 2.0);
    EXPECT_EQ(open.AmplitudeAt(50), 0.0);
    const StandingWave half = Wave(Ohms(225, 0), 75);  // Gamma = 0.5
    EXPECT_EQ(half.AmplitudeAt(0), half.Vmax());
    EXPECT_EQ(half.AmplitudeAt(150), half.Vmin());
    EXPECT_EQ(*Wave(Ohms(0, 0), 75).FirstMinimum(), 0.0);
    EXPECT_EQ(*Wave(Ohms(0, 0), 75).FirstMaximum(), 0.25);
}

// Exactly where Gamma(d) is 1 the line looks open; a hair's width from it
// the impedance is huge but finite. Ohms beyond a double also read as open.
TEST(StandingWave, InfiniteImpedanceWhereGammaIsOne) {
    EXPECT_TRUE(Wave(Ohms(0, 0), 75).ImpedanceAt(50).bOpen);
    EXPECT_TRUE(Wave(Ohms(0, 75), 75).ImpedanceAt(25).bOpen);
    EXPECT_TRUE(Wave(Ohms(0, -75), 75).ImpedanceAt(75).bOpen);
    EXPECT_TRUE(Wave(Ohms(0, 0), 1e308).ImpedanceAt(50).bOpen);
    EXPECT_FALSE(Wave(Ohms(0, 75), 75).ImpedanceAt(24).bOpen);
    EXPECT_FALSE(Wave(Ohms(0, 0), 75).ImpedanceAt(49).bOpen);
}

}  // namespace
