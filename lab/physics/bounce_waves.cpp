#include "lab/physics/bounce_waves.h"

#include "lab/physics/pulse_grid.h"

namespace lab {

std::vector<BounceWave> WavesLaunchedBy(const PulseLine& line, int nTimeStep) {
    std::vector<BounceWave> waves;
    double dVoltage = line.FirstWave();
    for (int nWave = 0; static_cast<long long>(nWave) * kStepsPerDelay <= nTimeStep; ++nWave) {
        if (dVoltage == 0.0) {
            break;
        }
        const bool bTowardLoad = nWave % 2 == 0;
        const int nLaunch = nWave * kStepsPerDelay;
        waves.push_back({
            .nLaunchStep = nLaunch,
            .nArrivalStep = nLaunch + kStepsPerDelay,
            .nFromPosition = bTowardLoad ? 0 : kLinePositions,
            .nToPosition = bTowardLoad ? kLinePositions : 0,
            .direction = bTowardLoad ? Direction::TowardLoad : Direction::TowardSource,
            .dVoltage = dVoltage,
        });
        // The same products, in the same order, as the line's own sum.
        dVoltage *= bTowardLoad ? line.LoadGamma() : line.SourceGamma();
    }
    return waves;
}

std::optional<int> FrontPosition(const BounceWave& wave, int nTimeStep) {
    if (nTimeStep < wave.nLaunchStep || nTimeStep >= wave.nArrivalStep) {
        return std::nullopt;
    }
    const int nTravelled = nTimeStep - wave.nLaunchStep;
    return wave.direction == Direction::TowardLoad ? nTravelled : kLinePositions - nTravelled;
}

}  // namespace lab
