#include "lab/physics/pulse_descriptions.h"

#include <optional>
#include <vector>

#include "lab/physics/bounce_waves.h"
#include "lab/physics/pulse_grid.h"
#include "lab/physics/pulse_readouts.h"
#include "lab/physics/readout_text.h"
#include "lab/physics/spoken_text.h"

namespace lab {
namespace {

std::u8string Ohms(double dOhms) {
    return ReadoutWithUnit(dOhms, u8"ohms");
}

std::u8string SourceWords(const PulseSetup& setup) {
    const std::u8string sVolts = VoltsText(setup.dSourceVoltage);
    switch (setup.waveform) {
        case Waveform::Step:
            return u8"a step of " + sVolts;
        case Waveform::Pulse:
            return u8"a pulse of " + sVolts + u8" lasting " + DelaysText(setup.nPulseWidthSteps);
        case Waveform::Sine:
            break;
    }
    return u8"a sine of amplitude " + sVolts;
}

std::u8string LoadWords(const Resistance& load) {
    return load.bOpen ? std::u8string(u8"open") : Ohms(load.dOhms);
}

std::u8string TowardWords(Direction direction) {
    return direction == Direction::TowardLoad ? u8"toward the load" : u8"toward the source";
}

std::u8string DescribeLine(const PulseLine& line, int nTimeStep) {
    const PulseSetup& setup = line.Setup();
    std::u8string sText =
        u8"Line: the source, " + SourceWords(setup) + u8" behind " + Ohms(setup.dSourceResistance) +
        u8", at the left; the load, " + LoadWords(setup.load) + u8", at the right. At " +
        DelaysText(nTimeStep) + u8" the voltage is " + VoltsText(line.VoltageAt(0, nTimeStep)) +
        u8" at the source end and " + VoltsText(line.VoltageAt(kLinePositions, nTimeStep)) +
        u8" at the load end";
    // At most one front travels at a time: each wave leaves as the one
    // before arrives.
    for (const BounceWave& wave : WavesLaunchedBy(line, nTimeStep)) {
        if (const std::optional<int> front = FrontPosition(wave, nTimeStep)) {
            return sText + u8"; the front of a " + VoltsText(wave.dVoltage) + u8" wave is at " +
                   ProbePositionText(*front) + u8", travelling " + TowardWords(wave.direction) +
                   u8".";
        }
    }
    return sText + u8"; no wave front is travelling.";
}

std::u8string DescribeBounceDiagram(const PulseLine& line, int nProbe, int nTimeStep) {
    const std::vector<BounceWave> waves = WavesLaunchedBy(line, nTimeStep);
    const std::u8string sLines = u8" The time line is at " + DelaysText(nTimeStep) +
                                 u8", the probe line at " + ProbePositionText(nProbe) + u8".";
    if (waves.empty()) {
        return u8"Bounce diagram: no waves, as the first wave is " + VoltsText(line.FirstWave()) +
               u8"." + sLines;
    }
    const BounceWave& last = waves.back();
    const std::u8string sWhere =
        FrontPosition(last, nTimeStep)
            ? u8"travelling " + TowardWords(last.direction)
            : (last.direction == Direction::TowardLoad ? u8"arrived at the load"
                                                       : u8"arrived at the source");
    const std::u8string sCount = FromAscii(std::to_string(waves.size()));
    if (waves.size() == 1) {
        return u8"Bounce diagram: 1 wave so far, " + VoltsText(last.dVoltage) + u8", " + sWhere +
               u8"." + sLines;
    }
    return u8"Bounce diagram: " + sCount + u8" waves so far; the last, " +
           VoltsText(last.dVoltage) + u8", " + sWhere + u8"." + sLines;
}

// The levels the probe has stepped to so far, each from when it began.
std::u8string ProbeSteps(const PulseLine& line, int nProbe, int nTimeStep) {
    std::vector<std::u8string> steps;
    double dBefore = 0.0;
    for (int m = 0; m <= nTimeStep; ++m) {
        const double dNow = line.VoltageAt(nProbe, m);
        if (dNow != dBefore) {
            steps.push_back(VoltsText(dNow) + u8" from " + DelaysText(m));
        }
        dBefore = dNow;
    }
    if (steps.empty()) {
        return u8"no wave has reached it yet";
    }
    return u8"so far " + JoinWithAnd(steps);
}

std::u8string DescribeProbePlot(const PulseLine& line, int nProbe, int nTimeStep) {
    std::u8string sText = u8"Voltage at the probe against time, from 0 to 8 T, at " +
                          ProbePositionText(nProbe) + u8": " +
                          VoltsText(line.VoltageAt(nProbe, nTimeStep)) + u8" at " +
                          DelaysText(nTimeStep) + u8"; ";
    if (line.Setup().waveform == Waveform::Sine) {
        sText += nTimeStep >= nProbe ? u8"a sine since " + DelaysText(nProbe)
                                     : std::u8string(u8"no wave has reached it yet");
    } else {
        sText += ProbeSteps(line, nProbe, nTimeStep);
    }
    if (const std::optional<double> finalVoltage = line.FinalVoltage()) {
        return sText + u8". Final voltage " + VoltsText(*finalVoltage) + u8".";
    }
    if (!line.Settles()) {
        return sText + u8". The line never settles.";
    }
    return sText + u8". A sine has no final voltage.";
}

}  // namespace

PulseDescriptions DescribePulseLine(const PulseLine& line, int nProbe, int nTimeStep) {
    return {
        .sLine = DescribeLine(line, nTimeStep),
        .sBounceDiagram = DescribeBounceDiagram(line, nProbe, nTimeStep),
        .sProbePlot = DescribeProbePlot(line, nProbe, nTimeStep),
    };
}

}  // namespace lab
