#include "lab/physics/pulse_line.h"

#include <cmath>

#include "lab/physics/pulse_grid.h"
#include "lab/physics/resistive_reflection.h"
#include "lab/physics/source_waveform.h"

namespace lab {

PulseLine::PulseLine(const PulseSetup& setup)
    : m_setup(setup),
      m_dFirstWave(setup.dSourceVoltage *
                   DividerShare(setup.dLineImpedance, setup.dSourceResistance)),
      m_dSourceGamma(ReflectionOfResistance({.dOhms = setup.dSourceResistance, .bOpen = false},
                                            setup.dLineImpedance)),
      m_dLoadGamma(ReflectionOfResistance(setup.load, setup.dLineImpedance)) {}

bool PulseLine::Settles() const {
    return std::fabs(RoundTripGamma()) != 1.0;
}

std::optional<double> PulseLine::FinalVoltage() const {
    if (m_setup.waveform == Waveform::Sine || !Settles()) {
        return std::nullopt;
    }
    if (m_setup.waveform == Waveform::Pulse) {
        return 0.0;
    }
    if (m_setup.load.bOpen) {
        return m_setup.dSourceVoltage;
    }
    // Rg + RL is not 0 here: both 0 would make Gg GL = 1.
    return m_setup.dSourceVoltage * DividerShare(m_setup.load.dOhms, m_setup.dSourceResistance);
}

double PulseLine::WaveVoltage(int nWave) const {
    double dVoltage = m_dFirstWave;
    for (int i = 1; i <= nWave; ++i) {
        dVoltage *= i % 2 == 1 ? m_dLoadGamma : m_dSourceGamma;
    }
    return dVoltage;
}

double PulseLine::VoltageAt(int nPosition, int nTimeStep) const {
    const Waveform waveform = m_setup.waveform;
    const int nWidth = m_setup.nPulseWidthSteps;
    double dSum = 0.0;
    double dForward = m_dFirstWave;
    // Round trip n: the n-th wave toward the load reaches p at 40n + p, its
    // reflection at 40n + 40 - p; the arguments are the steps since each
    // left the source.
    for (long long n = 0;; ++n) {
        const long long nForwardAge = nTimeStep - nPosition - kRoundTripSteps * n;
        const long long nBackwardAge =
            nTimeStep - (kRoundTripSteps - nPosition) - kRoundTripSteps * n;
        if (nForwardAge < 0 && nBackwardAge < 0) {
            break;
        }
        const double dBackward = dForward * m_dLoadGamma;
        dSum += dForward * UnitWaveform(waveform, nWidth, nForwardAge);
        dSum += dBackward * UnitWaveform(waveform, nWidth, nBackwardAge);
        dForward = dBackward * m_dSourceGamma;
        if (dForward == 0.0) {
            break;  // every later wave is 0 too
        }
    }
    return dSum;
}

}  // namespace lab
