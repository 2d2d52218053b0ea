#include "lab/physics/pulse_clock.h"

#include <algorithm>

#include "lab/physics/pulse_grid.h"

namespace lab {

bool PulseClock::AtEnd() const {
    return m_nTimeStep >= kLastTimeStep;
}

bool PulseClock::Tick(AnimationSpeed speed) {
    if (AtEnd()) {
        return false;
    }
    // A slower speed chosen mid-way waits out its own count; a faster one
    // steps at once if its count has passed.
    if (++m_nTicksSinceStep < TicksPerTimeStep(speed)) {
        return false;
    }
    return Step();
}

bool PulseClock::Step() {
    m_nTicksSinceStep = 0;
    if (AtEnd()) {
        return false;
    }
    ++m_nTimeStep;
    return true;
}

void PulseClock::Reset() {
    SetTimeStep(0);
}

void PulseClock::SetTimeStep(int nTimeStep) {
    m_nTimeStep = std::clamp(nTimeStep, 0, kLastTimeStep);
    m_nTicksSinceStep = 0;
}

}  // namespace lab
