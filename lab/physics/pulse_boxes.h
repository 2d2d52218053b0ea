// Lesson 2's five boxes: Vg, Rg, Z0, RL and the pulse width, read together
// with the waveform list's choice into a setup, and filled from one.
#pragma once

#include <string>

#include "lab/physics/boxes_reading.h"
#include "lab/physics/pulse_setup.h"

namespace lab {

struct PulseBoxTexts {
    std::u8string sSourceVoltage;     // "Source voltage, volts"
    std::u8string sSourceResistance;  // "Source resistance, ohms"
    std::u8string sLineImpedance;     // "Line impedance, ohms"
    std::u8string sLoadResistance;    // "Load resistance, ohms"
    std::u8string sPulseWidth;        // "Pulse width, delays"

    bool operator==(const PulseBoxTexts&) const = default;
};

BoxesReading<PulseSetup> ReadPulseBoxes(const PulseBoxTexts& texts, Waveform waveform);

PulseBoxTexts PulseBoxTextsOf(const PulseSetup& setup);

// A width of whole time steps in delays, exactly: 5 steps is "0.25", 20 "1".
std::u8string PulseWidthText(int nSteps);

}  // namespace lab
