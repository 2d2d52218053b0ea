#include "model/press_announcements.h"

#include "model/readout_format.h"

std::string AnnounceStartStop(bool bRunning, const LineParameters& line) {
    return std::string(bRunning ? "Started." : "Stopped.") + " Reflection coefficient " +
           FormatReadout(line.dGamma) + ", Vmin " + FormatReadout(line.dVmin) + ", Vmax " +
           FormatReadout(line.dVmax) + ".";
}

std::string AnnounceAccumulate(bool bAccumulate) {
    return bAccumulate ? "Accumulate on." : "Accumulate off.";
}
