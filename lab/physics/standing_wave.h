// The standing wave of lesson 1: a load on a lossless line, the incident wave
// of amplitude 1 at the load. What the readouts and views show, from the
// load's reflection coefficient to the impedance, reflection and voltage at
// any whole position along the line.
#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "lab/physics/impedance.h"
#include "lab/physics/reflection.h"
#include "lab/physics/standing_wave_setup.h"

namespace lab {

// A maximum or minimum of the envelope |V(d)|.
struct EnvelopeExtremum {
    double dDistance;  // wavelengths from the load
    bool bMaximum;

    bool operator==(const EnvelopeExtremum&) const = default;
};

class StandingWave {
public:
    // For a valid setup: R >= 0 (or open), X finite, Z0 > 0.
    explicit StandingWave(const StandingWaveSetup& setup);

    const StandingWaveSetup& Setup() const { return m_setup; }
    const Reflection& LoadGamma() const { return m_gamma; }

    // (1 + |Gamma|) / (1 - |Gamma|); infinite where |Gamma| = 1.
    double Vswr() const;
    // -20 log10 |Gamma| dB; infinite where Gamma = 0.
    double ReturnLossDb() const;
    double Vmin() const { return 1.0 - m_gamma.dMagnitude; }
    double Vmax() const { return 1.0 + m_gamma.dMagnitude; }

    // Wavelengths from the load, in [0, 0.5): the first maximum where
    // theta - 720 d is a multiple of 360 degrees, the first minimum a quarter
    // wave from it. None where Gamma = 0 and the envelope is flat.
    std::optional<double> FirstMaximum() const;
    std::optional<double> FirstMinimum() const;
    // Every maximum and minimum closer to the load than dLength wavelengths,
    // nearest first.
    std::vector<EnvelopeExtremum> ExtremaWithin(double dLength) const;

    // At whole positions (1/200 wavelength, line_positions.h), any int:
    // Gamma(d) = Gamma e^(-j 4 pi d), of the load's magnitude.
    Reflection GammaAt(int nPosition) const;
    // Z(d) = Z0 (1 + Gamma(d)) / (1 - Gamma(d)): the load itself every half
    // wavelength, open (infinite) where Gamma(d) = 1 or where the ohms are
    // beyond a double.
    Impedance ImpedanceAt(int nPosition) const;
    // V(d) = e^(j 2 pi d) (1 + Gamma(d)), and the envelope |V(d)|.
    std::complex<double> VoltageAt(int nPosition) const;
    double AmplitudeAt(int nPosition) const;

private:
    StandingWaveSetup m_setup;
    Reflection m_gamma;
};

}  // namespace lab
