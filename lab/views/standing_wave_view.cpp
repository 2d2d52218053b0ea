#include "lab/views/standing_wave_view.h"

#include <algorithm>

#include "lab/physics/line_positions.h"

namespace lab {

StandingWaveView::StandingWaveView(SIZE size, const StandingWave& wave, int nCursor, double dPhase,
                                   PhaseUse phaseUse)
    : LayeredView(size),
      m_wave(wave),
      m_nCursor(std::clamp(nCursor, 0, kCursorPositions - 1)),
      m_dPhase(dPhase),
      m_phaseUse(phaseUse) {}

StandingWaveDescriptions StandingWaveView::Descriptions() const {
    return DescribeStandingWave(m_wave, m_nCursor, m_dPhase, m_bRunning);
}

void StandingWaveView::SetWave(const StandingWave& wave) {
    if (wave.Setup() != m_wave.Setup()) {
        m_wave = wave;
        SetupChanged();
    }
}

void StandingWaveView::SetCursor(int nCursor) {
    nCursor = std::clamp(nCursor, 0, kCursorPositions - 1);
    if (nCursor != m_nCursor) {
        m_nCursor = nCursor;
        MovingChanged();
    }
}

void StandingWaveView::SetPhase(double dPhase) {
    if (dPhase != m_dPhase) {
        m_dPhase = dPhase;
        if (m_phaseUse == PhaseUse::Drawn) {
            MovingChanged();
        }
    }
}

}  // namespace lab
