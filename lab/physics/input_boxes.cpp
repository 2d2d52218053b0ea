#include "lab/physics/input_boxes.h"

#include <cmath>
#include <string>

#include "lab/physics/decimal_number.h"
#include "lab/physics/nearest_double.h"
#include "lab/physics/plain_text.h"
#include "lab/physics/pulse_setup.h"

namespace lab {
namespace {

struct BoxWords {
    std::u8string_view name;
    std::u8string_view subject;
    std::u8string_view takes;
};

BoxWords WordsOf(InputBox box) {
    switch (box) {
        case InputBox::LoadResistance:
        case InputBox::PulseLoadResistance:
            return {u8"Load resistance, ohms", u8"load resistance",
                    u8"a number of ohms, 0 or more, or open"};
        case InputBox::LoadReactance:
            return {u8"Load reactance, ohms", u8"load reactance",
                    u8"a number of ohms, negative for a capacitor"};
        case InputBox::LineImpedance:
        case InputBox::PulseLineImpedance:
            return {u8"Line impedance, ohms", u8"line impedance",
                    u8"a number of ohms, more than 0"};
        case InputBox::SourceVoltage:
            return {u8"Source voltage, volts", u8"source voltage",
                    u8"a number of volts, from -1e300 to 1e300"};
        case InputBox::SourceResistance:
            return {u8"Source resistance, ohms", u8"source resistance",
                    u8"a number of ohms, 0 or more"};
        case InputBox::PulseWidth:
            break;
    }
    return {u8"Pulse width, delays", u8"pulse width",
            u8"a multiple of 0.05 delays, from 0.05 to 2"};
}

std::optional<double> AtLeastZero(std::u8string_view text) {
    const std::optional<double> value = ReadFiniteNumber(text);
    if (!value || *value < 0.0) {
        return std::nullopt;
    }
    return value;
}

// The pulse width's digits as a whole number of hundredths, where they make
// one of at most three digits; none for anything finer or larger.
std::optional<int> Hundredths(const ExactDecimal& magnitude) {
    const int nDigits = static_cast<int>(magnitude.sDigits.size());
    // 0.D x 10^e = D x 10^(e - n): the last digit's place, in hundredths.
    const int nPlace = magnitude.nExponent - nDigits + 2;
    if (nPlace < 0 || nDigits + nPlace > 3) {
        return std::nullopt;
    }
    int nValue = 0;
    for (const char c : magnitude.sDigits) {
        nValue = nValue * 10 + (c - '0');
    }
    for (int i = 0; i < nPlace; ++i) {
        nValue *= 10;
    }
    return nValue;
}

}  // namespace

std::u8string_view BoxName(InputBox box) {
    return WordsOf(box).name;
}

std::u8string_view BoxTakes(InputBox box) {
    return WordsOf(box).takes;
}

std::u8string_view BoxSubject(InputBox box) {
    return WordsOf(box).subject;
}

std::u8string BoxMessage(InputBox box) {
    const BoxWords words = WordsOf(box);
    std::u8string sMessage(words.subject);
    sMessage[0] = static_cast<char8_t>(sMessage[0] - u8'a' + u8'A');
    sMessage += u8": type ";
    sMessage += words.takes;
    sMessage += u8'.';
    return sMessage;
}

std::optional<double> ReadFiniteNumber(std::u8string_view text) {
    const std::optional<DecimalNumber> number = ReadDecimalNumber(text);
    if (!number) {
        return std::nullopt;
    }
    const double dMagnitude = NearestDouble(number->magnitude);
    if (std::isinf(dMagnitude)) {
        return std::nullopt;
    }
    return number->bNegative && dMagnitude != 0.0 ? -dMagnitude : dMagnitude;
}

std::optional<Resistance> ReadLoadResistance(std::u8string_view text) {
    if (IsWord(text, "inf")) {
        return Resistance{.dOhms = 0.0, .bOpen = true};
    }
    return ReadPulseLoadResistance(text);
}

std::optional<double> ReadLoadReactance(std::u8string_view text) {
    return ReadFiniteNumber(text);
}

std::optional<double> ReadLineImpedance(std::u8string_view text) {
    const std::optional<double> value = ReadFiniteNumber(text);
    if (!value || *value <= 0.0) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ReadSourceVoltage(std::u8string_view text) {
    const std::optional<double> value = ReadFiniteNumber(text);
    if (!value || std::fabs(*value) > kMaxSourceVolts) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ReadSourceResistance(std::u8string_view text) {
    return AtLeastZero(text);
}

std::optional<Resistance> ReadPulseLoadResistance(std::u8string_view text) {
    if (IsWord(text, "open")) {
        return Resistance{.dOhms = 0.0, .bOpen = true};
    }
    const std::optional<double> ohms = AtLeastZero(text);
    if (!ohms) {
        return std::nullopt;
    }
    return Resistance{.dOhms = *ohms, .bOpen = false};
}

std::optional<int> ReadPulseWidth(std::u8string_view text) {
    const std::optional<DecimalNumber> number = ReadDecimalNumber(text);
    if (!number || number->bNegative) {
        return std::nullopt;
    }
    const std::optional<int> hundredths = Hundredths(number->magnitude);
    // A step is 0.05 delays: five hundredths.
    if (!hundredths || *hundredths % 5 != 0) {
        return std::nullopt;
    }
    const int nSteps = *hundredths / 5;
    if (nSteps < kMinPulseWidthSteps || nSteps > kMaxPulseWidthSteps) {
        return std::nullopt;
    }
    return nSteps;
}

}  // namespace lab
