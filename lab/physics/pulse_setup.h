// What the pulses lesson is given: a source of voltage Vg behind Rg, a
// lossless line of impedance Z0 and one delay T, a resistive load RL (or an
// open end), and the source's waveform.
#pragma once

#include "lab/physics/resistance.h"
#include "lab/physics/source_waveform.h"

namespace lab {

// The pulse width box's range: w = 0.05 to 2 delays, in steps of 0.05, held
// as a whole number of time steps (w x 20, 1 to 40).
inline constexpr int kMinPulseWidthSteps = 1;
inline constexpr int kMaxPulseWidthSteps = 40;

struct PulseSetup {
    double dSourceVoltage = 1.0;                      // Vg, finite
    double dSourceResistance = 25.0;                  // Rg, 0 or more
    double dLineImpedance = 75.0;                     // Z0, more than 0
    Resistance load{.dOhms = 225.0, .bOpen = false};  // RL, 0 or more, or open
    int nPulseWidthSteps = 5;                         // w = 0.25 delays
    Waveform waveform = Waveform::Step;

    bool operator==(const PulseSetup&) const = default;
};

}  // namespace lab
