#include "lab/physics/standing_wave_boxes.h"

#include "lab/physics/box_text.h"

namespace lab {

BoxesReading<StandingWaveSetup> ReadStandingWaveBoxes(const StandingWaveBoxTexts& texts) {
    BoxesReading<StandingWaveSetup> reading;
    const std::optional<Resistance> resistance = ReadLoadResistance(texts.sResistance);
    const std::optional<double> reactance = ReadLoadReactance(texts.sReactance);
    const std::optional<double> lineImpedance = ReadLineImpedance(texts.sLineImpedance);
    if (!resistance) {
        MarkBad(reading, InputBox::LoadResistance);
    }
    if (!reactance) {
        MarkBad(reading, InputBox::LoadReactance);
    }
    if (!lineImpedance) {
        MarkBad(reading, InputBox::LineImpedance);
    }
    if (reading.badBoxes.empty()) {
        reading.setup = StandingWaveSetup{
            .load = {.dResistance = resistance->dOhms,
                     .dReactance = resistance->bOpen ? 0.0 : *reactance,
                     .bOpen = resistance->bOpen},
            .dLineImpedance = *lineImpedance,
        };
    }
    return reading;
}

StandingWaveBoxTexts StandingWaveBoxTextsOf(const StandingWaveSetup& setup) {
    return {
        .sResistance = ResistanceBoxText(setup.load.dResistance, setup.load.bOpen),
        .sReactance = NumberBoxText(setup.load.bOpen ? 0.0 : setup.load.dReactance),
        .sLineImpedance = NumberBoxText(setup.dLineImpedance),
    };
}

}  // namespace lab
