// The moving waves of lesson 1 at the animation's phase omega t: their values
// along the line for the waves view, and their phasors at the cursor for the
// phasor view. The incident wave travels toward the load, the reflected one
// away from it.
#pragma once

#include <complex>

#include "lab/physics/standing_wave.h"

namespace lab {

// Instantaneous values at a whole position (line_positions.h):
// incident cos(wt + 2 pi d), reflected |Gamma| cos(wt - 2 pi d + theta), and
// their sum.
struct WaveValues {
    double dIncident;
    double dReflected;
    double dTotal;
};

// The same waves as rotating complex numbers, whose real parts are the
// values above: the reflected phasor is the incident one times Gamma(d), the
// total the incident one times (1 + Gamma(d)).
struct Phasors {
    std::complex<double> incident;
    std::complex<double> reflected;
    std::complex<double> total;
};

WaveValues WavesAt(const StandingWave& wave, int nPosition, double dPhase);
Phasors PhasorsAt(const StandingWave& wave, int nPosition, double dPhase);

}  // namespace lab
