// Lesson 1's loads as the view tests give them: R + jX on a line of Z0, and
// an open end.
#pragma once

#include "lab/physics/standing_wave.h"

namespace view_tests {

inline lab::StandingWave Load(double r, double x, double z0 = 75.0) {
    return lab::StandingWave({.load = {.dResistance = r, .dReactance = x}, .dLineImpedance = z0});
}

inline lab::StandingWave OpenLoad() {
    return lab::StandingWave({.load = {.bOpen = true}, .dLineImpedance = 75.0});
}

}  // namespace view_tests
