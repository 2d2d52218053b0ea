// The waves of the bounce diagram: each a slanted line from the end it left
// at its launch time to the other end one delay later, labelled with its
// voltage.
#pragma once

#include <optional>
#include <vector>

#include "lab/physics/pulse_line.h"

namespace lab {

enum class Direction { TowardLoad, TowardSource };

struct BounceWave {
    int nLaunchStep;    // time step it left its end
    int nArrivalStep;   // time step it reaches the other end, a delay later
    int nFromPosition;  // 0 (the source) or 20 (the load)
    int nToPosition;
    Direction direction;
    double dVoltage;

    bool operator==(const BounceWave&) const = default;
};

// Every wave launched at or before time step m, first first. A wave of 0 V
// launches nothing more: a matched load gives one wave and done.
std::vector<BounceWave> WavesLaunchedBy(const PulseLine& line, int nTimeStep);

// Where the wave's front is at time step m while it travels, launch <= m <
// arrival; none before or after.
std::optional<int> FrontPosition(const BounceWave& wave, int nTimeStep);

}  // namespace lab
