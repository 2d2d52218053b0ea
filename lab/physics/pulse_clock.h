// Lesson 2's time while it animates: one time step every 1, 2, 4 or 8 ticks
// as the speed says, stopping at m = 160 (8 T), where the run ends and the
// animation pauses by itself.
#pragma once

#include "lab/physics/animation_speed.h"

namespace lab {

class PulseClock {
public:
    int TimeStep() const { return m_nTimeStep; }
    // At m = 160: a run has nothing left to show. Start from here begins at
    // 0 again (Reset first).
    bool AtEnd() const;

    // One tick of the running animation. True when time moved on a step; the
    // step that reaches the end is the run's last.
    bool Tick(AnimationSpeed speed);
    // The Step button: one time step now, none at the end.
    bool Step();
    // The Reset button: back to time 0.
    void Reset();
    // The Time slider: any position, taken into 0 to 160.
    void SetTimeStep(int nTimeStep);

private:
    int m_nTimeStep = 0;
    int m_nTicksSinceStep = 0;
};

}  // namespace lab
