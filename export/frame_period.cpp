#include "frame_period.h"

#include <cmath>
#include <numbers>

#include "model/wave_traces.h"

namespace tarvelo_export {

double WavePeriodInFrames() {
    return 2.0 * std::numbers::pi / FRAME_PHASE_STEP;
}

int PeriodFrames() {
    return static_cast<int>(std::lround(WavePeriodInFrames()));
}

}  // namespace tarvelo_export
