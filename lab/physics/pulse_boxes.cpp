#include "lab/physics/pulse_boxes.h"

#include "lab/physics/pulse_grid.h"
#include "lab/physics/readout_text.h"

#include "lab/physics/box_text.h"

namespace lab {

BoxesReading<PulseSetup> ReadPulseBoxes(const PulseBoxTexts& texts, Waveform waveform) {
    BoxesReading<PulseSetup> reading;
    const std::optional<double> sourceVoltage = ReadSourceVoltage(texts.sSourceVoltage);
    const std::optional<double> sourceResistance = ReadSourceResistance(texts.sSourceResistance);
    const std::optional<double> lineImpedance = ReadLineImpedance(texts.sLineImpedance);
    const std::optional<Resistance> load = ReadPulseLoadResistance(texts.sLoadResistance);
    const std::optional<int> width = ReadPulseWidth(texts.sPulseWidth);
    if (!sourceVoltage) {
        MarkBad(reading, InputBox::SourceVoltage);
    }
    if (!sourceResistance) {
        MarkBad(reading, InputBox::SourceResistance);
    }
    if (!lineImpedance) {
        MarkBad(reading, InputBox::PulseLineImpedance);
    }
    if (!load) {
        MarkBad(reading, InputBox::PulseLoadResistance);
    }
    if (!width) {
        MarkBad(reading, InputBox::PulseWidth);
    }
    if (reading.badBoxes.empty()) {
        reading.setup = PulseSetup{
            .dSourceVoltage = *sourceVoltage,
            .dSourceResistance = *sourceResistance,
            .dLineImpedance = *lineImpedance,
            .load = *load,
            .nPulseWidthSteps = *width,
            .waveform = waveform,
        };
    }
    return reading;
}

PulseBoxTexts PulseBoxTextsOf(const PulseSetup& setup) {
    return {
        .sSourceVoltage = NumberBoxText(setup.dSourceVoltage),
        .sSourceResistance = NumberBoxText(setup.dSourceResistance),
        .sLineImpedance = NumberBoxText(setup.dLineImpedance),
        .sLoadResistance = ResistanceBoxText(setup.load.dOhms, setup.load.bOpen),
        .sPulseWidth = PulseWidthText(setup.nPulseWidthSteps),
    };
}

std::u8string PulseWidthText(int nSteps) {
    // Twentieths of a delay as whole delays and hundredths: 5 steps are
    // 0 and 25.
    const int nWhole = nSteps / kStepsPerDelay;
    const int nHundredths = (nSteps % kStepsPerDelay) * 5;
    std::u8string sText = FromAscii(std::to_string(nWhole));
    if (nHundredths != 0) {
        sText += u8'.';
        sText += static_cast<char8_t>(u8'0' + nHundredths / 10);
        if (nHundredths % 10 != 0) {
            sText += static_cast<char8_t>(u8'0' + nHundredths % 10);
        }
    }
    return sText;
}

}  // namespace lab
