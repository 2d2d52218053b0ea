#include "model/strip_descriptions.h"

#include "model/line_parameters.h"
#include "model/readout_format.h"

namespace {

constexpr char kNotStarted[] = "No wave yet: type a load impedance and press Start.";

std::string Incident() {
    return "Incident wave of amplitude 1, travelling towards the load";
}

std::string Reflected(double dGamma, const Envelope& envelope) {
    if (dGamma == 0.0) {
        return "No reflected wave: the load is matched (reflection coefficient " +
               FormatReadout(dGamma) + ")";
    }
    std::string sText = "Reflected wave of amplitude " + FormatReadout(envelope.dMagnitude);
    // A negative coefficient turns the reflected wave upside down.
    if (dGamma > 0.0) {
        sText += ", upright";
    } else if (dGamma < 0.0) {
        sText += ", inverted";
    }
    sText +=
        " (reflection coefficient " + FormatReadout(dGamma) + "), travelling back from the load";
    if (envelope.dMagnitude > 1.0) {  // a negative load, an infinite coefficient too
        sText += "; larger than the incident wave, it runs out of its strip";
    }
    return sText;
}

std::string Total(const Envelope& envelope) {
    return "Total of both waves, whose amplitude along the line lies between Vmin " +
           FormatReadout(envelope.dVmin) + " and Vmax " + FormatReadout(envelope.dVmax);
}

std::string AccumulateNote(StripState state) {
    return state == StripState::Running
               ? " Accumulate is on: the old positions of the total stay and trace its envelope."
               : " Accumulate is on: while the waves run, the old positions of the total stay "
                 "and trace its envelope.";
}

std::string Shown(const std::string& sWave, StripState state) {
    return state == StripState::Stopped ? "Stopped. " + sWave + "." : sWave + ".";
}

}  // namespace

StripDescriptions DescribeStrips(double dGamma, StripState state, bool bAccumulate) {
    StripDescriptions descriptions;
    if (state == StripState::NotStarted) {
        descriptions = {kNotStarted, kNotStarted, kNotStarted};
    } else {
        const Envelope envelope = ComputeEnvelope(dGamma);
        descriptions.sIncident = Shown(Incident(), state);
        descriptions.sReflected = Shown(Reflected(dGamma, envelope), state);
        descriptions.sTotal = Shown(Total(envelope), state);
    }
    if (bAccumulate) {
        descriptions.sTotal += AccumulateNote(state);
    }
    return descriptions;
}
