// The readouts of lesson 1, by their accessible names, for a load and the
// cursor's position: e.g. "0.4472 ∠ 63.4349°", "2.6180", "6.9897 dB",
// "0.0881 λ", "150.0000 - j75.0000 Ω".
#pragma once

#include <string>
#include <string_view>

#include "lab/physics/impedance.h"
#include "lab/physics/reflection.h"
#include "lab/physics/standing_wave.h"

namespace lab {

inline constexpr std::u8string_view kReflectionReadoutName = u8"Reflection coefficient";
inline constexpr std::u8string_view kVswrReadoutName = u8"VSWR";
inline constexpr std::u8string_view kReturnLossReadoutName = u8"Return loss";
inline constexpr std::u8string_view kVminReadoutName = u8"Vmin";
inline constexpr std::u8string_view kVmaxReadoutName = u8"Vmax";
inline constexpr std::u8string_view kFirstMinimumReadoutName = u8"First minimum from the load";
inline constexpr std::u8string_view kFirstMaximumReadoutName = u8"First maximum from the load";
inline constexpr std::u8string_view kCursorDistanceReadoutName = u8"Cursor distance from the load";
inline constexpr std::u8string_view kCursorReflectionReadoutName =
    u8"Reflection coefficient at the cursor";
inline constexpr std::u8string_view kCursorImpedanceReadoutName = u8"Impedance at the cursor";
inline constexpr std::u8string_view kCursorVoltageReadoutName = u8"Voltage amplitude at the cursor";

struct StandingWaveReadouts {
    std::u8string sReflection;
    std::u8string sVswr;
    std::u8string sReturnLoss;
    std::u8string sVmin;
    std::u8string sVmax;
    std::u8string sFirstMinimum;
    std::u8string sFirstMaximum;
    std::u8string sCursorDistance;
    std::u8string sCursorReflection;
    std::u8string sCursorImpedance;
    std::u8string sCursorVoltage;

    bool operator==(const StandingWaveReadouts&) const = default;
};

StandingWaveReadouts ReadStandingWave(const StandingWave& wave, int nCursor);

// "|Gamma| ∠ theta°", or "0.0000" for no reflection at all.
std::u8string ReflectionText(const Reflection& reflection);
// "R + jX Ω" or "R - j|X| Ω", or "∞" for an open circuit. The sign follows
// the text: a reactance that rounds to 0.0000 reads "+ j0.0000".
std::u8string ImpedanceText(const Impedance& impedance);
// "0.1250 λ".
std::u8string WavelengthsText(double dWavelengths);

}  // namespace lab
