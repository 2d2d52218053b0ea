// What a screen reader says right after a press: the run state that a
// Start/Stop press left and the readouts it wrote, or the mode that
// Accumulate chose. Short, as they are spoken at once, with the numbers
// written as the readouts write them.
#pragma once

#include <string>

#include "model/line_parameters.h"

// e.g. "Started. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429."
std::string AnnounceStartStop(bool bRunning, const LineParameters& line);

// "Accumulate on." or "Accumulate off."
std::string AnnounceAccumulate(bool bAccumulate);
