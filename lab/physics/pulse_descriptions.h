// What a screen reader is told about lesson 2's three views: the line with
// its voltage now, the bounce diagram, and the probe's voltage against time,
// each with a name and a description that follows the setup, the time and
// the probe.
#pragma once

#include <string>
#include <string_view>

#include "lab/physics/pulse_line.h"

namespace lab {

inline constexpr std::u8string_view kLineViewName = u8"Line";
inline constexpr std::u8string_view kBounceDiagramViewName = u8"Bounce diagram";
inline constexpr std::u8string_view kProbePlotViewName = u8"Voltage at the probe against time";

struct PulseDescriptions {
    std::u8string sLine;
    std::u8string sBounceDiagram;
    std::u8string sProbePlot;
};

PulseDescriptions DescribePulseLine(const PulseLine& line, int nProbe, int nTimeStep);

}  // namespace lab
