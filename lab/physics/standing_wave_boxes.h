// Lesson 1's three boxes: R, X and Z0, read together into a setup, and
// filled from one (at the start, and when a preset is chosen).
#pragma once

#include <string>

#include "lab/physics/boxes_reading.h"
#include "lab/physics/standing_wave_setup.h"

namespace lab {

struct StandingWaveBoxTexts {
    std::u8string sResistance;     // "Load resistance, ohms"
    std::u8string sReactance;      // "Load reactance, ohms"
    std::u8string sLineImpedance;  // "Line impedance, ohms"

    bool operator==(const StandingWaveBoxTexts&) const = default;
};

BoxesReading<StandingWaveSetup> ReadStandingWaveBoxes(const StandingWaveBoxTexts& texts);

// An open load fills R with "open" and X with "0".
StandingWaveBoxTexts StandingWaveBoxTextsOf(const StandingWaveSetup& setup);

}  // namespace lab
