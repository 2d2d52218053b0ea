// Tarvelo Lab's box texts, as arbitrary bytes: the whole input through every
// box's reader, and its lines as the boxes of each lesson, on to the physics
// and the readouts of what they accept.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "lab/physics/input_boxes.h"
#include "lab/physics/load_text.h"
#include "lab/physics/plain_text.h"
#include "lab/physics/pulse_boxes.h"
#include "lab/physics/shortest_decimal.h"
#include "lab/physics/standing_wave_boxes.h"
#include "lab_checks.h"

namespace {

using fuzz::Require;

// The number by another road: glibc's strtod rounds correctly, and in the "C"
// locale (the fuzzer never sets another) its point is '.'.
double ReferenceNumber(std::u8string_view text) {
    std::string plain = fuzz::Bytes(lab::TrimBlanks(text));
    for (char& c : plain) {
        if (c == ',') {
            c = '.';
        }
    }
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    Require(end == plain.c_str() + plain.size(), "strtod reads an accepted number whole", plain);
    return value;
}

void CheckSingleBoxes(std::u8string_view text) {
    if (const std::optional<double> number = lab::ReadFiniteNumber(text)) {
        Require(std::isfinite(*number) && !(*number == 0.0 && std::signbit(*number)),
                "a finite number, never -0");
        Require(*number == ReferenceNumber(text) + 0.0, "the number agrees with strtod");
        const std::string shortest = lab::ShortestDecimalText(*number);
        Require(lab::ReadFiniteNumber(lab::AsUtf8(shortest)) == *number,
                "the shortest text reads back", shortest);
    }
    if (const std::optional<double> z0 = lab::ReadLineImpedance(text)) {
        Require(*z0 > 0.0, "Z0 more than 0");
    }
    if (const std::optional<double> rg = lab::ReadSourceResistance(text)) {
        Require(*rg >= 0.0, "Rg 0 or more");
    }
    if (const std::optional<double> vg = lab::ReadSourceVoltage(text)) {
        Require(std::fabs(*vg) <= lab::kMaxSourceVolts, "Vg in range");
    }
    for (const auto read : {lab::ReadLoadResistance, lab::ReadPulseLoadResistance}) {
        if (const std::optional<lab::Resistance> r = read(text)) {
            Require(r->bOpen || r->dOhms >= 0.0, "a resistance 0 or more");
        }
    }
    if (const std::optional<int> steps = lab::ReadPulseWidth(text)) {
        Require(*steps >= 1 && *steps <= 40, "w from 0.05 to 2");
        // The text is exactly the decimal steps x 0.05, so its double is.
        Require(lab::ReadFiniteNumber(text) == lab::ReadFiniteNumber(lab::PulseWidthText(*steps)),
                "w is its multiple of 0.05");
    }
    if (const std::optional<lab::Impedance> load = lab::ReadLoadText(text)) {
        Require(load->bOpen || (load->dResistance >= 0.0 && std::isfinite(load->dReactance)),
                "a load text's load in range");
    }
}

std::vector<std::u8string> Lines(std::u8string_view text, std::size_t nCount) {
    std::vector<std::u8string> lines(nCount);
    std::size_t nLine = 0;
    for (const char8_t c : text) {
        if (c == u8'\n' && nLine + 1 < nCount) {
            ++nLine;
        } else {
            lines[nLine] += c;
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u8string text(data, data + size);
    CheckSingleBoxes(text);

    const std::vector<std::u8string> standing = Lines(text, 3);
    const lab::BoxesReading<lab::StandingWaveSetup> lesson1 =
        lab::ReadStandingWaveBoxes({standing[0], standing[1], standing[2]});
    Require(lesson1.setup.has_value() == lesson1.sMessage.empty(), "a message for bad boxes");
    fuzz::RequireShortPlainText(lesson1.sMessage, 400, "lesson 1's message line");
    if (lesson1.setup) {
        fuzz::CheckStandingWaves(*lesson1.setup, static_cast<int>(size % 400));
        Require(lab::ReadStandingWaveBoxes(lab::StandingWaveBoxTextsOf(*lesson1.setup)).setup ==
                    lesson1.setup,
                "lesson 1's boxes filled from a setup read back");
    }

    const std::vector<std::u8string> pulses = Lines(text, 5);
    const lab::Waveform waveform = lab::AllWaveforms()[size % 3];
    const lab::BoxesReading<lab::PulseSetup> lesson2 =
        lab::ReadPulseBoxes({pulses[0], pulses[1], pulses[2], pulses[3], pulses[4]}, waveform);
    Require(lesson2.setup.has_value() == lesson2.sMessage.empty(), "a message for bad boxes");
    fuzz::RequireShortPlainText(lesson2.sMessage, 600, "lesson 2's message line");
    if (lesson2.setup) {
        fuzz::CheckPulses(*lesson2.setup, static_cast<int>(size % 21),
                          static_cast<int>(size % 161));
        Require(lab::ReadPulseBoxes(lab::PulseBoxTextsOf(*lesson2.setup), waveform).setup ==
                    lesson2.setup,
                "lesson 2's boxes filled from a setup read back");
    }
    return 0;
}
