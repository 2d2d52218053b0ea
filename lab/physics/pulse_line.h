// Lesson 2: a source launches a wave into a lossless line; it reflects at the
// load and again at the source, and the voltage anywhere is the lattice sum
//   v(p, m) = V1 sum over n >= 0 of (Gg GL)^n [f(m - p - 40n) + GL f(m - (40 - p) - 40n)]
// of the waves that have reached position p by time step m (pulse_grid.h).
#pragma once

#include <optional>

#include "lab/physics/pulse_setup.h"

namespace lab {

class PulseLine {
public:
    // For a valid setup: Vg finite, Rg >= 0, Z0 > 0, RL >= 0 or open, the
    // pulse width 1 to 40 steps.
    explicit PulseLine(const PulseSetup& setup);

    const PulseSetup& Setup() const { return m_setup; }

    // V1 = Vg Z0 / (Rg + Z0), the wave the source first launches.
    double FirstWave() const { return m_dFirstWave; }
    // Gg = (Rg - Z0) / (Rg + Z0) and GL = (RL - Z0) / (RL + Z0), 1 for open.
    double SourceGamma() const { return m_dSourceGamma; }
    double LoadGamma() const { return m_dLoadGamma; }
    // Gg GL: what a round trip multiplies a wave by. At +-1 the waves never
    // die out and the line never settles.
    double RoundTripGamma() const { return m_dSourceGamma * m_dLoadGamma; }
    bool Settles() const;

    // Where the step's voltage ends up everywhere: Vg RL / (Rg + RL), or Vg
    // for an open load; 0 for the pulse. None for the sine, and where the
    // line never settles.
    std::optional<double> FinalVoltage() const;

    // The voltage of the nWave-th wave launched (0 the first wave; then
    // alternately the reflection from the load and from the source), each the
    // one before times the reflection coefficient it met.
    double WaveVoltage(int nWave) const;

    // v(p, m) for any whole p in 0 to 20 and any time step m (0 before m = 0).
    // A probe at a front shows the voltage after the front has arrived. Only
    // the waves that have arrived are summed: about m / 20 of them.
    double VoltageAt(int nPosition, int nTimeStep) const;

private:
    PulseSetup m_setup;
    double m_dFirstWave;
    double m_dSourceGamma;
    double m_dLoadGamma;
};

}  // namespace lab
