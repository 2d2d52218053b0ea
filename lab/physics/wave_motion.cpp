#include "lab/physics/wave_motion.h"

#include <cmath>

#include "lab/physics/degrees.h"
#include "lab/physics/line_positions.h"

namespace lab {
namespace {

struct WaveAngles {
    double dIncident;   // wt + 2 pi d
    double dReflected;  // wt - 2 pi d + theta
};

WaveAngles AnglesAt(const StandingWave& wave, int nPosition, double dPhase) {
    // 2 pi d over one wavelength: exactly the same for k and k + 200.
    const double dTravel =
        kPi * PositionWithin(nPosition, kPositionsPerWavelength) / kPositionsPerHalfWavelength;
    const double dTheta = wave.LoadGamma().dAngleDegrees * kRadiansPerDegree;
    return {.dIncident = dPhase + dTravel, .dReflected = dPhase - dTravel + dTheta};
}

}  // namespace

WaveValues WavesAt(const StandingWave& wave, int nPosition, double dPhase) {
    const WaveAngles angles = AnglesAt(wave, nPosition, dPhase);
    const double dIncident = std::cos(angles.dIncident);
    const double dReflected = wave.LoadGamma().dMagnitude * std::cos(angles.dReflected);
    return {.dIncident = dIncident, .dReflected = dReflected, .dTotal = dIncident + dReflected};
}

Phasors PhasorsAt(const StandingWave& wave, int nPosition, double dPhase) {
    const WaveAngles angles = AnglesAt(wave, nPosition, dPhase);
    const double g = wave.LoadGamma().dMagnitude;
    const std::complex<double> incident{std::cos(angles.dIncident), std::sin(angles.dIncident)};
    const std::complex<double> reflected{g * std::cos(angles.dReflected),
                                         g * std::sin(angles.dReflected)};
    return {.incident = incident, .reflected = reflected, .total = incident + reflected};
}

}  // namespace lab
