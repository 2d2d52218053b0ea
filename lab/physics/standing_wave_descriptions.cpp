#include "lab/physics/standing_wave_descriptions.h"

#include <complex>
#include <vector>

#include "lab/physics/degrees.h"
#include "lab/physics/line_positions.h"
#include "lab/physics/readout_text.h"
#include "lab/physics/spoken_text.h"
#include "lab/physics/wave_motion.h"

namespace lab {
namespace {

// The waves view shows two wavelengths of line.
constexpr double kShownWavelengths = 2.0;

std::u8string Wavelengths(double dDistance) {
    return ReadoutNumber(dDistance) + u8" wavelengths";
}

std::u8string DistancesOf(const std::vector<EnvelopeExtremum>& extrema, bool bMaximum) {
    std::vector<std::u8string> distances;
    for (const EnvelopeExtremum& extremum : extrema) {
        if (extremum.bMaximum == bMaximum) {
            distances.push_back(ReadoutNumber(extremum.dDistance));
        }
    }
    return JoinWithAnd(distances);
}

std::u8string DescribeWaves(const StandingWave& wave, int nCursor, bool bRunning) {
    std::u8string sText = u8"Waves: two wavelengths of line with the load at the right. ";
    if (wave.LoadGamma().dMagnitude == 0.0) {
        sText +=
            u8"The incident wave, amplitude 1, travels toward the load. The load is matched: "
            u8"there is no reflected wave, and the total keeps amplitude 1.0000 all along the "
            u8"line.";
    } else {
        const std::vector<EnvelopeExtremum> extrema = wave.ExtremaWithin(kShownWavelengths);
        sText +=
            u8"The incident wave, amplitude 1, travels toward the load; the reflected wave, "
            u8"amplitude " +
            ReadoutNumber(wave.LoadGamma().dMagnitude) +
            u8", travels back toward the source. The total lies within an envelope from "
            u8"Vmin " +
            ReadoutNumber(wave.Vmin()) + u8" to Vmax " + ReadoutNumber(wave.Vmax()) +
            u8": maxima at " + DistancesOf(extrema, true) +
            u8" wavelengths from the load, minima at " + DistancesOf(extrema, false) +
            u8" wavelengths.";
    }
    sText += u8" The cursor is at " + Wavelengths(DistanceOf(nCursor)) + u8".";
    sText += bRunning ? u8" The waves are moving." : u8" The waves are paused.";
    return sText;
}

std::u8string DescribeSmithChart(const StandingWave& wave, int nCursor) {
    const Reflection& gamma = wave.LoadGamma();
    const std::u8string sImpedance = SpokenImpedance(wave.ImpedanceAt(nCursor));
    const std::u8string sCursor =
        u8"the cursor " + Wavelengths(DistanceOf(nCursor)) + u8" toward the source";
    if (gamma.dMagnitude == 0.0) {
        return u8"Smith chart: the load at the centre, matched; " + sCursor +
               u8" stays at the centre, where the impedance is " + sImpedance + u8".";
    }
    std::u8string sCircle = gamma.dMagnitude == 1.0
                                ? std::u8string(u8"on the rim, the circle of infinite VSWR")
                                : u8"on the VSWR " + SpokenVswr(wave.Vswr()) + u8" circle";
    return u8"Smith chart: the load at " + SpokenReflection(gamma) + u8", " + sCircle + u8"; " +
           sCursor + u8", at " + SpokenReflection(wave.GammaAt(nCursor)) +
           u8", where the impedance is " + sImpedance + u8".";
}

std::u8string AngleOf(std::complex<double> phasor) {
    return ReadoutNumber(AngleDegrees(phasor.imag(), phasor.real())) + u8" degrees";
}

std::u8string DescribePhasors(const StandingWave& wave, int nCursor, double dPhase, bool bRunning) {
    const Phasors phasors = PhasorsAt(wave, nCursor, dPhase);
    const bool bReflected = wave.LoadGamma().dMagnitude != 0.0;
    const std::u8string sTotal = ReadoutNumber(wave.AmplitudeAt(nCursor));
    std::u8string sText =
        u8"Phasors at the cursor, " + Wavelengths(DistanceOf(nCursor)) + u8" from the load: ";
    if (bReflected) {
        sText += u8"the incident of length 1, the reflected of length " +
                 ReadoutNumber(wave.LoadGamma().dMagnitude) + u8" and their total of length " +
                 sTotal + u8", the voltage amplitude there.";
    } else {
        sText +=
            u8"the incident of length 1 and no reflected one, so that the total is the "
            u8"incident, of length " +
            sTotal + u8".";
    }
    if (bRunning) {
        return sText + u8" They turn together counterclockwise.";
    }
    sText += u8" Paused with the incident at " + AngleOf(phasors.incident);
    if (bReflected) {
        sText += u8", the reflected at " + AngleOf(phasors.reflected);
    }
    if (sTotal != ReadoutNumber(0.0)) {
        sText += u8", the total at " + AngleOf(phasors.total);
    }
    return sText + u8".";
}

}  // namespace

StandingWaveDescriptions DescribeStandingWave(const StandingWave& wave, int nCursor, double dPhase,
                                              bool bRunning) {
    return {
        .sWaves = DescribeWaves(wave, nCursor, bRunning),
        .sSmithChart = DescribeSmithChart(wave, nCursor),
        .sPhasors = DescribePhasors(wave, nCursor, dPhase, bRunning),
    };
}

}  // namespace lab
