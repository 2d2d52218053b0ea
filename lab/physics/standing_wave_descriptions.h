// What a screen reader is told about lesson 1's three views: a name for each
// and a description in words of what it shows now, with the readouts'
// numbers. The descriptions follow the load, the cursor and whether the
// waves move; a running view is not described anew every tick.
#pragma once

#include <string>
#include <string_view>

#include "lab/physics/standing_wave.h"

namespace lab {

inline constexpr std::u8string_view kWavesViewName = u8"Waves";
inline constexpr std::u8string_view kSmithChartViewName = u8"Smith chart";
inline constexpr std::u8string_view kPhasorsViewName = u8"Phasors";

struct StandingWaveDescriptions {
    std::u8string sWaves;
    std::u8string sSmithChart;
    std::u8string sPhasors;
};

// dPhase is omega t; it shows only while paused, in the phasors' angles.
StandingWaveDescriptions DescribeStandingWave(const StandingWave& wave, int nCursor, double dPhase,
                                              bool bRunning);

}  // namespace lab
