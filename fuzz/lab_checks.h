// What the Lab's fuzz targets hold a setup and its physics to: every value in
// its box's range, and every readout of it a number, never a text for
// infinity or not-a-number where the lesson has none.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "lab/physics/input_boxes.h"
#include "lab/physics/lab_setup.h"
#include "lab/physics/pulse_line.h"
#include "lab/physics/pulse_readouts.h"
#include "lab/physics/standing_wave.h"
#include "lab/physics/standing_wave_readouts.h"

namespace fuzz {

inline std::string Bytes(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

// A message line or error: short, printable ASCII.
inline void RequireShortPlainText(std::u8string_view text, std::size_t nMax, const char* rule) {
    Require(text.size() <= nMax, rule, Bytes(text.substr(0, 80)));
    for (const char8_t c : text) {
        Require((c >= 0x20 && c <= 0x7e) || c == u8'\n', rule, Bytes(text.substr(0, 80)));
    }
}

inline void RequireNumberText(std::u8string_view text, const char* rule) {
    Require(text.find(u8'#') == std::u8string_view::npos, rule, Bytes(text));
}

inline void CheckStandingWaves(const lab::StandingWaveSetup& setup, int nCursor) {
    const lab::Impedance& load = setup.load;
    Require(load.bOpen || (std::isfinite(load.dResistance) && load.dResistance >= 0.0 &&
                           std::isfinite(load.dReactance)),
            "a load in range");
    Require(std::isfinite(setup.dLineImpedance) && setup.dLineImpedance > 0.0, "Z0 in range");

    const lab::StandingWave wave(setup);
    const lab::Reflection gamma = wave.LoadGamma();
    Require(gamma.dMagnitude >= 0.0 && gamma.dMagnitude <= 1.0, "a passive load's |Gamma|");
    Require(gamma.dAngleDegrees > -180.0 && gamma.dAngleDegrees <= 180.0, "theta's range");
    if (!load.bOpen && load.dResistance == 0.0) {
        Require(gamma.dMagnitude == 1.0, "a purely reactive load reflects all");
    }
    const lab::Reflection there = wave.GammaAt(nCursor);
    Require(there.dMagnitude == gamma.dMagnitude, "|Gamma(d)| is |Gamma|");
    const lab::Impedance z = wave.ImpedanceAt(nCursor);
    Require(z.bOpen || (z.dResistance >= 0.0 && std::isfinite(z.dReactance)), "Z(d) passive");
    const double dAmplitude = wave.AmplitudeAt(nCursor);
    Require(dAmplitude >= wave.Vmin() - 1e-9 && dAmplitude <= wave.Vmax() + 1e-9,
            "|V(d)| within the envelope");

    const lab::StandingWaveReadouts r = lab::ReadStandingWave(wave, nCursor);
    for (const std::u8string* text :
         {&r.sReflection, &r.sVswr, &r.sReturnLoss, &r.sVmin, &r.sVmax, &r.sFirstMinimum,
          &r.sFirstMaximum, &r.sCursorDistance, &r.sCursorReflection, &r.sCursorImpedance,
          &r.sCursorVoltage}) {
        RequireNumberText(*text, "lesson 1 readouts are numbers");
    }
}

inline void CheckPulses(const lab::PulseSetup& setup, int nProbe, int nTimeStep) {
    Require(std::isfinite(setup.dSourceVoltage) &&
                std::fabs(setup.dSourceVoltage) <= lab::kMaxSourceVolts,
            "Vg in range");
    Require(std::isfinite(setup.dSourceResistance) && setup.dSourceResistance >= 0.0,
            "Rg in range");
    Require(std::isfinite(setup.dLineImpedance) && setup.dLineImpedance > 0.0, "Z0 in range");
    Require(setup.load.bOpen || (std::isfinite(setup.load.dOhms) && setup.load.dOhms >= 0.0),
            "RL in range");
    Require(setup.nPulseWidthSteps >= 1 && setup.nPulseWidthSteps <= 40, "w in range");

    const lab::PulseLine line(setup);
    Require(std::fabs(line.SourceGamma()) <= 1.0 && std::fabs(line.LoadGamma()) <= 1.0,
            "passive ends reflect at most all");
    // Nine waves at most by 8 T, none larger than Vg.
    const double dLimit = 10.0 * std::fabs(setup.dSourceVoltage);
    for (int p = 0; p <= 20; ++p) {
        const double v = line.VoltageAt(p, nTimeStep);
        Require(std::isfinite(v) && std::fabs(v) <= dLimit, "v(p, m) bounded", std::to_string(v));
    }
    if (const std::optional<double> final = line.FinalVoltage()) {
        Require(std::isfinite(*final) && std::fabs(*final) <= std::fabs(setup.dSourceVoltage),
                "the final voltage within Vg");
    }
    const lab::PulseReadouts r = lab::ReadPulseLine(line, nProbe, nTimeStep);
    for (const std::u8string* text :
         {&r.sSourceGamma, &r.sLoadGamma, &r.sFirstWave, &r.sFinalVoltage, &r.sTime,
          &r.sProbePosition, &r.sProbeVoltage}) {
        RequireNumberText(*text, "lesson 2 readouts are numbers");
    }
}

}  // namespace fuzz
