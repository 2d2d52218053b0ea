#include "lab/physics/standing_wave.h"

#include <cmath>
#include <limits>

#include "lab/physics/degrees.h"
#include "lab/physics/line_positions.h"

namespace lab {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Degrees of phase for a whole position within a period of nPeriod positions:
// 360 k / nPeriod, one rounding, the same for k and k + nPeriod.
double PhaseDegrees(int nPosition, int nPeriod) {
    return 360.0 * PositionWithin(nPosition, nPeriod) / nPeriod;
}

}  // namespace

StandingWave::StandingWave(const StandingWaveSetup& setup)
    : m_setup(setup), m_gamma(ReflectionOf(setup.load, setup.dLineImpedance)) {}

double StandingWave::Vswr() const {
    if (m_gamma.dMagnitude == 1.0) {
        return kInfinity;
    }
    return (1.0 + m_gamma.dMagnitude) / (1.0 - m_gamma.dMagnitude);
}

double StandingWave::ReturnLossDb() const {
    if (m_gamma.dMagnitude == 0.0) {
        return kInfinity;
    }
    return -20.0 * std::log10(m_gamma.dMagnitude) + 0.0;  // a total reflection is 0 dB, not -0
}

std::optional<double> StandingWave::FirstMaximum() const {
    if (m_gamma.dMagnitude == 0.0) {
        return std::nullopt;
    }
    double dTheta = m_gamma.dAngleDegrees;
    if (dTheta < 0.0) {
        dTheta += 360.0;
        if (dTheta >= 360.0) {  // a hair below 0 rounds up to a full turn
            dTheta = 0.0;
        }
    }
    return dTheta / 720.0;
}

std::optional<double> StandingWave::FirstMinimum() const {
    const std::optional<double> maximum = FirstMaximum();
    if (!maximum) {
        return std::nullopt;
    }
    double dMinimum = *maximum < 0.25 ? *maximum + 0.25 : *maximum - 0.25;
    if (dMinimum >= 0.5) {  // rounding up to a half wave, which is 0 again
        dMinimum = 0.0;
    }
    return dMinimum;
}

std::vector<EnvelopeExtremum> StandingWave::ExtremaWithin(double dLength) const {
    std::vector<EnvelopeExtremum> extrema;
    const std::optional<double> maximum = FirstMaximum();
    const std::optional<double> minimum = FirstMinimum();
    if (!maximum || !minimum) {
        return extrema;
    }
    // Alternating every quarter wave from whichever comes first.
    const bool bMaximumFirst = *maximum < *minimum;
    const double dFirst = bMaximumFirst ? *maximum : *minimum;
    const double dSecond = bMaximumFirst ? *minimum : *maximum;
    for (int nHalfWaves = 0;; ++nHalfWaves) {
        const double dShift = 0.5 * nHalfWaves;
        if (dFirst + dShift >= dLength) {
            break;
        }
        extrema.push_back({dFirst + dShift, bMaximumFirst});
        if (dSecond + dShift < dLength) {
            extrema.push_back({dSecond + dShift, !bMaximumFirst});
        }
    }
    return extrema;
}

Reflection StandingWave::GammaAt(int nPosition) const {
    if (m_gamma.dMagnitude == 0.0) {
        return m_gamma;
    }
    // 720 d degrees, reduced over half a wavelength before it is rounded.
    const double dTurn = PhaseDegrees(nPosition, kPositionsPerHalfWavelength);
    return {.dMagnitude = m_gamma.dMagnitude,
            .dAngleDegrees = NormalizeDegrees(m_gamma.dAngleDegrees - dTurn)};
}

Impedance StandingWave::ImpedanceAt(int nPosition) const {
    if (PositionWithin(nPosition, kPositionsPerHalfWavelength) == 0) {
        return m_setup.load;
    }
    const Reflection gamma = GammaAt(nPosition);
    const double g = gamma.dMagnitude;
    if (g == 1.0 && gamma.dAngleDegrees == 0.0) {
        return {.bOpen = true};
    }
    // Z0 (1 + G) / (1 - G) with G = g e^(j phi), over the real denominator
    // |1 - G|^2: Z0 ((1 - g^2) + j 2 g sin phi) / ((1 - g cos phi)^2 + (g sin phi)^2).
    // A total reflection thus gives exactly no resistance.
    const CosSin direction = CosSinDegrees(gamma.dAngleDegrees);
    const double dAlong = 1.0 - g * direction.dCos;
    const double dAcross = g * direction.dSin;
    const double dDenominator = dAlong * dAlong + dAcross * dAcross;
    const double z0 = m_setup.dLineImpedance;
    const Impedance impedance{.dResistance = z0 * ((1.0 - g) * (1.0 + g) / dDenominator),
                              .dReactance = z0 * (2.0 * dAcross / dDenominator)};
    if (!std::isfinite(impedance.dResistance) || !std::isfinite(impedance.dReactance)) {
        return {.bOpen = true};
    }
    return impedance;
}

std::complex<double> StandingWave::VoltageAt(int nPosition) const {
    const CosSin gamma = CosSinDegrees(GammaAt(nPosition).dAngleDegrees);
    const std::complex<double> sum{1.0 + m_gamma.dMagnitude * gamma.dCos,
                                   m_gamma.dMagnitude * gamma.dSin};
    const CosSin travel = CosSinDegrees(PhaseDegrees(nPosition, kPositionsPerWavelength));
    return std::complex<double>{travel.dCos, travel.dSin} * sum;
}

double StandingWave::AmplitudeAt(int nPosition) const {
    const CosSin gamma = CosSinDegrees(GammaAt(nPosition).dAngleDegrees);
    const double dAlong = 1.0 + m_gamma.dMagnitude * gamma.dCos;
    const double dAcross = m_gamma.dMagnitude * gamma.dSin;
    // sqrt of a square gives back the number itself: at a maximum this is
    // exactly Vmax, at a minimum exactly Vmin.
    return std::sqrt(dAlong * dAlong + dAcross * dAcross);
}

}  // namespace lab
