#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Characteristic impedance of the line in ohms. Built in: the "75" under "Zo"
// in the dialog is only a label.
inline constexpr double Z0 = 75.0;

// Characters of the load impedance box that count; the rest is ignored.
inline constexpr int LOAD_TEXT_MAX = 19;

struct LineParameters {
    std::int32_t nLoadImpedance;  // ZL in whole ohms
    double dGamma;                // reflection coefficient (ZL - Z0) / (ZL + Z0)
    double dVmin;                 // 1 - |Gamma|
    double dVmax;                 // |Gamma| + 1
};

// The size of the reflection and the bounds of the standing-wave envelope,
// for an incident wave of amplitude 1.
struct Envelope {
    double dMagnitude;  // |Gamma|
    double dVmin;       // 1 - |Gamma|
    double dVmax;       // |Gamma| + 1
};

// ZL from the box text: blanks, one sign, then the run of digits. No digit
// gives 0; a value beyond 32 bits saturates rather than wrapping.
std::int32_t ParseLoadImpedance(std::string_view text);

LineParameters ComputeLineParameters(std::int32_t nLoadImpedance);

Envelope ComputeEnvelope(double dGamma);

// The ZL readout echoes what was typed, not the parsed value.
std::string ZlReadoutText(std::string_view text);
