#include "lab/physics/standing_wave_readouts.h"

#include <cmath>
#include <optional>

#include "lab/physics/line_positions.h"
#include "lab/physics/readout_text.h"

namespace lab {
namespace {

std::u8string DistanceOrNone(const std::optional<double>& distance) {
    return distance ? WavelengthsText(*distance) : u8"none";
}

}  // namespace

std::u8string ReflectionText(const Reflection& reflection) {
    if (reflection.dMagnitude == 0.0) {
        return ReadoutNumber(0.0);
    }
    std::u8string sText = ReadoutNumber(reflection.dMagnitude);
    sText += u8' ';
    sText += kAngleSign;
    sText += u8' ';
    sText += ReadoutNumber(reflection.dAngleDegrees);
    sText += kDegreeSign;
    return sText;
}

std::u8string ImpedanceText(const Impedance& impedance) {
    if (impedance.bOpen) {
        return std::u8string(kInfinitySign);
    }
    const std::u8string sReactance = ReadoutNumber(std::fabs(impedance.dReactance));
    const bool bMinus = impedance.dReactance < 0.0 && sReactance != ReadoutNumber(0.0);
    std::u8string sText = ReadoutNumber(impedance.dResistance);
    sText += bMinus ? u8" - j" : u8" + j";
    sText += sReactance;
    sText += u8' ';
    sText += kOhmSign;
    return sText;
}

std::u8string WavelengthsText(double dWavelengths) {
    return ReadoutWithUnit(dWavelengths, kLambda);
}

StandingWaveReadouts ReadStandingWave(const StandingWave& wave, int nCursor) {
    const double dVswr = wave.Vswr();
    const double dReturnLoss = wave.ReturnLossDb();
    return {
        .sReflection = ReflectionText(wave.LoadGamma()),
        .sVswr = std::isinf(dVswr) ? std::u8string(kInfinitySign) : ReadoutNumber(dVswr),
        .sReturnLoss = std::isinf(dReturnLoss) ? std::u8string(kInfinitySign) + u8" dB"
                                               : ReadoutWithUnit(dReturnLoss, u8"dB"),
        .sVmin = ReadoutNumber(wave.Vmin()),
        .sVmax = ReadoutNumber(wave.Vmax()),
        .sFirstMinimum = DistanceOrNone(wave.FirstMinimum()),
        .sFirstMaximum = DistanceOrNone(wave.FirstMaximum()),
        .sCursorDistance = WavelengthsText(DistanceOf(nCursor)),
        .sCursorReflection = ReflectionText(wave.GammaAt(nCursor)),
        .sCursorImpedance = ImpedanceText(wave.ImpedanceAt(nCursor)),
        .sCursorVoltage = ReadoutNumber(wave.AmplitudeAt(nCursor)),
    };
}

}  // namespace lab
