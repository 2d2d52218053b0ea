#include "lab/physics/pulse_announcements.h"

#include "lab/physics/pulse_grid.h"
#include "lab/physics/pulse_readouts.h"

namespace lab {
namespace {

std::u8string AtTime(std::u8string_view opening, const PulseLine& line, int nProbe, int nTimeStep) {
    return std::u8string(opening) + DelaysText(nTimeStep) + u8". Voltage at the probe " +
           VoltsText(line.VoltageAt(nProbe, nTimeStep)) + u8".";
}

}  // namespace

std::u8string AnnounceRunPause(bool bRunning, const PulseLine& line, int nProbe, int nTimeStep) {
    return AtTime(bRunning ? u8"Started at " : u8"Paused at ", line, nProbe, nTimeStep);
}

std::u8string AnnounceTimeStep(const PulseLine& line, int nProbe, int nTimeStep) {
    return AtTime(u8"Time ", line, nProbe, nTimeStep);
}

std::u8string AnnounceReset(const PulseLine& line, int nProbe) {
    return AtTime(u8"Reset to ", line, nProbe, 0);
}

std::u8string AnnounceRunEnd(const PulseLine& line, int nProbe) {
    return AtTime(u8"The run ended at ", line, nProbe, kLastTimeStep);
}

}  // namespace lab
