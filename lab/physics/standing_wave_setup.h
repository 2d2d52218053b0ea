// What the standing-waves lesson is given: a load on a lossless line.
#pragma once

#include "lab/physics/impedance.h"

namespace lab {

struct StandingWaveSetup {
    // R 0 or more (or open), X any finite number.
    Impedance load{.dResistance = 100.0, .dReactance = 0.0, .bOpen = false};
    double dLineImpedance = 75.0;  // Z0, more than 0

    bool operator==(const StandingWaveSetup&) const = default;
};

}  // namespace lab
