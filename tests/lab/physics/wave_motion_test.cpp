#include "lab/physics/wave_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "lab/physics/animation_speed.h"
#include "lab/physics/degrees.h"
#include "lab/physics/reflection.h"
#include "lab/physics/standing_wave.h"
#include "utf8_bytes.h"

namespace {

using lab::StandingWave;

StandingWave Wave(double r, double x, double z0) {
    return StandingWave({.load = {.dResistance = r, .dReactance = x}, .dLineImpedance = z0});
}

TEST(WaveMotion, AtTheLoadAtTimeZero) {
    const StandingWave wave = Wave(75, 75, 75);  // Gamma = (1 + 2j) / 5
    const lab::WaveValues values = lab::WavesAt(wave, 0, 0.0);
    EXPECT_EQ(values.dIncident, 1.0);
    EXPECT_NEAR(values.dReflected, 0.2, 1e-15);
    EXPECT_EQ(values.dTotal, values.dIncident + values.dReflected);
}

// The values are the phasors' real parts, the phasors turn together, the
// reflected is the incident times Gamma(d), and the total's length is the
// envelope |V(d)|.
TEST(WaveMotion, PhasorsAgreeWithTheWavesAndTheEnvelope) {
    for (const StandingWave& wave : {Wave(75, 75, 75), Wave(0, 0, 75), Wave(50, -25, 50),
                                     Wave(1000, -300, 300), Wave(75, 0, 75)}) {
        for (const int k : {0, 1, 25, 37, 100, 199, 250, 399}) {
            for (const double dPhase : {0.0, 0.34159, 1.0, 3.0, 6.2}) {
                const lab::WaveValues values = lab::WavesAt(wave, k, dPhase);
                const lab::Phasors phasors = lab::PhasorsAt(wave, k, dPhase);
                EXPECT_EQ(phasors.incident.real(), values.dIncident);
                EXPECT_EQ(phasors.reflected.real(), values.dReflected);
                EXPECT_EQ(phasors.total.real(), values.dTotal);
                EXPECT_NEAR(std::abs(phasors.incident), 1.0, 1e-15);
                const std::complex<double> gamma = lab::AsComplex(wave.GammaAt(k));
                EXPECT_LT(std::abs(phasors.reflected - phasors.incident * gamma), 1e-12);
                EXPECT_NEAR(std::abs(phasors.total), wave.AmplitudeAt(k), 1e-12);
                const std::complex<double> turn{std::cos(dPhase), std::sin(dPhase)};
                EXPECT_LT(std::abs(phasors.total - turn * wave.VoltageAt(k)), 1e-12);
            }
        }
    }
}

// Half a column's worth of phase later, the incident wave shows what stood
// one position farther from the load: it travels toward the load, and the
// reflected one away from it.
TEST(WaveMotion, IncidentTravelsTowardTheLoadReflectedAway) {
    const StandingWave wave = Wave(225, 0, 75);
    const double dOnePosition = lab::kPi / 100.0;
    for (int k = 1; k < 399; ++k) {
        const double dPhase = 0.7;
        EXPECT_NEAR(lab::WavesAt(wave, k, dPhase + dOnePosition).dIncident,
                    lab::WavesAt(wave, k + 1, dPhase).dIncident, 1e-12);
        EXPECT_NEAR(lab::WavesAt(wave, k, dPhase + dOnePosition).dReflected,
                    lab::WavesAt(wave, k - 1, dPhase).dReflected, 1e-12);
    }
}

TEST(AnimationSpeed, PhaseStepsAndTimeSteps) {
    using lab::AnimationSpeed;
    struct Case {
        int nPosition;
        AnimationSpeed speed;
        const char* label;
        double dPhaseStep;
        int nTicksPerTimeStep;
    };
    const Case cases[] = {
        {0, AnimationSpeed::Eighth, "1/8", 0.34159 / 8, 8},
        {1, AnimationSpeed::Quarter, "1/4", 0.34159 / 4, 4},
        {2, AnimationSpeed::Half, "1/2", 0.34159 / 2, 2},
        {3, AnimationSpeed::Full, "1", 0.34159, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lab::SpeedAtPosition(c.nPosition), c.speed);
        EXPECT_EQ(lab::PositionOf(c.speed), c.nPosition);
        EXPECT_EQ(Utf8(lab::SpeedLabel(c.speed)), c.label);
        EXPECT_EQ(lab::PhaseStepPerTick(c.speed), c.dPhaseStep);
        EXPECT_EQ(lab::TicksPerTimeStep(c.speed), c.nTicksPerTimeStep);
    }
    EXPECT_EQ(lab::SpeedAtPosition(-5), AnimationSpeed::Eighth);
    EXPECT_EQ(lab::SpeedAtPosition(9), AnimationSpeed::Full);
    EXPECT_EQ(lab::kTickMilliseconds, 85);
}

TEST(AnimationSpeed, PhaseStaysWithinOneTurn) {
    constexpr int kTicks = 100000;  // two hours and more
    double dPhase = 0.0;
    for (int nTick = 0; nTick < kTicks; ++nTick) {
        dPhase = lab::AdvancePhase(dPhase, lab::AnimationSpeed::Full);
        ASSERT_GE(dPhase, 0.0);
        ASSERT_LT(dPhase, 2 * lab::kPi);
    }
    // The same angle as that many steps in one product.
    const double dUnwrapped = kTicks * 0.34159;
    EXPECT_NEAR(std::cos(dPhase), std::cos(dUnwrapped), 1e-9);
    EXPECT_NEAR(std::sin(dPhase), std::sin(dUnwrapped), 1e-9);
    EXPECT_EQ(lab::AdvancePhase(0.0, lab::AnimationSpeed::Eighth), 0.34159 / 8);
}

}  // namespace
