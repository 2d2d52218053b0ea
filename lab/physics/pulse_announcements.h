// What a screen reader says after a press in lesson 2, and when a run ends by
// itself at 8 T: the time and the voltage at the probe, as the readouts
// write them.
#pragma once

#include <string>

#include "lab/physics/pulse_line.h"

namespace lab {

// "Started at 0.0000 T. Voltage at the probe 0.0000 V." / "Paused at ...".
std::u8string AnnounceRunPause(bool bRunning, const PulseLine& line, int nProbe, int nTimeStep);
// "Time 0.0500 T. Voltage at the probe 0.0000 V."
std::u8string AnnounceTimeStep(const PulseLine& line, int nProbe, int nTimeStep);
// "Reset to 0.0000 T. Voltage at the probe 0.0000 V."
std::u8string AnnounceReset(const PulseLine& line, int nProbe);
// "The run ended at 8.0000 T. Voltage at the probe 0.8994 V."
std::u8string AnnounceRunEnd(const PulseLine& line, int nProbe);

}  // namespace lab
