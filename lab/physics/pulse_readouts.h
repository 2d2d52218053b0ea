// The readouts of lesson 2, by their accessible names: e.g. "-0.5000",
// "0.7500 V", "0.9000 V" or "none", "3.2500 T", "0.5000 of the line".
#pragma once

#include <string>
#include <string_view>

#include "lab/physics/pulse_line.h"

namespace lab {

inline constexpr std::u8string_view kSourceGammaReadoutName = u8"Source reflection coefficient";
inline constexpr std::u8string_view kLoadGammaReadoutName = u8"Load reflection coefficient";
inline constexpr std::u8string_view kFirstWaveReadoutName = u8"First wave";
inline constexpr std::u8string_view kFinalVoltageReadoutName = u8"Final voltage";
inline constexpr std::u8string_view kTimeReadoutName = u8"Time";
inline constexpr std::u8string_view kProbePositionReadoutName = u8"Probe position";
inline constexpr std::u8string_view kProbeVoltageReadoutName = u8"Voltage at the probe";

struct PulseReadouts {
    std::u8string sSourceGamma;
    std::u8string sLoadGamma;
    std::u8string sFirstWave;
    std::u8string sFinalVoltage;
    std::u8string sTime;
    std::u8string sProbePosition;
    std::u8string sProbeVoltage;

    bool operator==(const PulseReadouts&) const = default;
};

// At probe position p (0 to 20) and time step m.
PulseReadouts ReadPulseLine(const PulseLine& line, int nProbe, int nTimeStep);

// "0.7500 V".
std::u8string VoltsText(double dVolts);
// "3.2500 T".
std::u8string DelaysText(int nTimeStep);
// "0.5000 of the line".
std::u8string ProbePositionText(int nProbe);

}  // namespace lab
