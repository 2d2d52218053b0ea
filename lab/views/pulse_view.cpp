#include "lab/views/pulse_view.h"

#include <algorithm>

#include "lab/physics/pulse_grid.h"

namespace lab {

PulseView::PulseView(SIZE size, const PulseLine& line, int nTimeStep, int nProbe)
    : LayeredView(size),
      m_line(line),
      m_nTimeStep(std::clamp(nTimeStep, 0, kLastTimeStep)),
      m_nProbe(std::clamp(nProbe, 0, kLinePositions)) {}

const VoltageAxis& PulseView::Axis() const {
    if (!m_axis) {
        m_axis.emplace(m_line);
    }
    return *m_axis;
}

void PulseView::SetLine(const PulseLine& line) {
    if (line.Setup() != m_line.Setup()) {
        m_line = line;
        m_axis.reset();
        SetupChanged();
    }
}

void PulseView::SetTimeStep(int nTimeStep) {
    nTimeStep = std::clamp(nTimeStep, 0, kLastTimeStep);
    if (nTimeStep != m_nTimeStep) {
        m_nTimeStep = nTimeStep;
        MovingChanged();
    }
}

void PulseView::SetProbe(int nProbe) {
    nProbe = std::clamp(nProbe, 0, kLinePositions);
    if (nProbe != m_nProbe) {
        m_nProbe = nProbe;
        MovingChanged();
    }
}

}  // namespace lab
