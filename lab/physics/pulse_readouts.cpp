#include "lab/physics/pulse_readouts.h"

#include "lab/physics/pulse_grid.h"
#include "lab/physics/readout_text.h"

namespace lab {

std::u8string VoltsText(double dVolts) {
    return ReadoutWithUnit(dVolts, u8"V");
}

std::u8string DelaysText(int nTimeStep) {
    return ReadoutWithUnit(DelaysOf(nTimeStep), u8"T");
}

std::u8string ProbePositionText(int nProbe) {
    return ReadoutWithUnit(FractionOfLine(nProbe), u8"of the line");
}

PulseReadouts ReadPulseLine(const PulseLine& line, int nProbe, int nTimeStep) {
    const std::optional<double> finalVoltage = line.FinalVoltage();
    return {
        .sSourceGamma = ReadoutNumber(line.SourceGamma()),
        .sLoadGamma = ReadoutNumber(line.LoadGamma()),
        .sFirstWave = VoltsText(line.FirstWave()),
        .sFinalVoltage = finalVoltage ? VoltsText(*finalVoltage) : u8"none",
        .sTime = DelaysText(nTimeStep),
        .sProbePosition = ProbePositionText(nProbe),
        .sProbeVoltage = VoltsText(line.VoltageAt(nProbe, nTimeStep)),
    };
}

}  // namespace lab
