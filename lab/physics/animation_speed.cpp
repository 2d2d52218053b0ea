#include "lab/physics/animation_speed.h"

#include <algorithm>

#include "lab/physics/degrees.h"
#include "model/wave_traces.h"

namespace lab {

AnimationSpeed SpeedAtPosition(int nPosition) {
    return static_cast<AnimationSpeed>(std::clamp(nPosition, 0, kSpeedPositions - 1));
}

int PositionOf(AnimationSpeed speed) {
    return static_cast<int>(speed);
}

std::u8string_view SpeedLabel(AnimationSpeed speed) {
    switch (speed) {
        case AnimationSpeed::Eighth:
            return u8"1/8";
        case AnimationSpeed::Quarter:
            return u8"1/4";
        case AnimationSpeed::Half:
            return u8"1/2";
        case AnimationSpeed::Full:
            break;
    }
    return u8"1";
}

int TicksPerTimeStep(AnimationSpeed speed) {
    return 1 << (kSpeedPositions - 1 - PositionOf(speed));
}

double PhaseStepPerTick(AnimationSpeed speed) {
    // Halving is exact: each step is the classic program's step over 2^n.
    return FRAME_PHASE_STEP / TicksPerTimeStep(speed);
}

double AdvancePhase(double dPhase, AnimationSpeed speed) {
    const double dNext = dPhase + PhaseStepPerTick(speed);
    return dNext >= 2.0 * kPi ? dNext - 2.0 * kPi : dNext;
}

}  // namespace lab
