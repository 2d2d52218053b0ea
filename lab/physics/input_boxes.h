// The Lab's input boxes: their accessible names, what each takes in words
// (for the message line under the boxes, the command line and the page
// address), and the readers that turn a box's text into its value. A reader
// takes any text of any length and answers in one pass; none throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lab/physics/resistance.h"

namespace lab {

enum class InputBox {
    // Lesson 1
    LoadResistance,
    LoadReactance,
    LineImpedance,
    // Lesson 2
    SourceVoltage,
    SourceResistance,
    PulseLineImpedance,
    PulseLoadResistance,
    PulseWidth,
};

// The largest source voltage either way: with it every voltage of the lattice
// sum stays well inside a double.
inline constexpr double kMaxSourceVolts = 1e300;

// e.g. "Load resistance, ohms".
std::u8string_view BoxName(InputBox box);
// e.g. "a number of ohms, 0 or more, or open".
std::u8string_view BoxTakes(InputBox box);
// The message line's sentence for bad text, e.g. "Load resistance: type a
// number of ohms, 0 or more, or open."
std::u8string BoxMessage(InputBox box);
// e.g. "load resistance", as a sentence's subject.
std::u8string_view BoxSubject(InputBox box);

// A decimal number (decimal_number.h) rounded once to the nearest double;
// none where it is beyond a double's range (1e999). -0 reads as 0.
std::optional<double> ReadFiniteNumber(std::u8string_view text);

// Each box's own reader, with the box's range.
std::optional<Resistance> ReadLoadResistance(std::u8string_view text);       // >= 0, open, inf
std::optional<double> ReadLoadReactance(std::u8string_view text);            // any
std::optional<double> ReadLineImpedance(std::u8string_view text);            // > 0
std::optional<double> ReadSourceVoltage(std::u8string_view text);            // |Vg| <= 1e300
std::optional<double> ReadSourceResistance(std::u8string_view text);         // >= 0
std::optional<Resistance> ReadPulseLoadResistance(std::u8string_view text);  // >= 0, open
// In time steps of T/20 (1 to 40), decided on the decimal text itself: 0.25
// is 5 steps, and 0.2500000000000000001 is not a multiple of 0.05.
std::optional<int> ReadPulseWidth(std::u8string_view text);

}  // namespace lab
