// What lesson 2's views draw from: the line with its source and load, the
// time step m = 0 to 160 (m / 20 delays) and the probe's position p = 0 (the
// source) to 20 (the load).
#pragma once

#include <optional>

#include "lab/physics/pulse_descriptions.h"
#include "lab/physics/pulse_line.h"
#include "lab/views/layered_view.h"
#include "lab/views/voltage_axis.h"

namespace lab {

class PulseView : public LayeredView {
public:
    const PulseLine& Line() const { return m_line; }
    int TimeStep() const { return m_nTimeStep; }
    int Probe() const { return m_nProbe; }

    // The voltage scale of the line: lesson 2's line view and probe plot
    // share it.
    const VoltageAxis& Axis() const;

    void SetLine(const PulseLine& line);
    // Taken into 0 to 160.
    void SetTimeStep(int nTimeStep);
    // Taken into 0 to 20.
    void SetProbe(int nProbe);

protected:
    PulseDescriptions Descriptions() const {
        return DescribePulseLine(m_line, m_nProbe, m_nTimeStep);
    }

    PulseView(SIZE size, const PulseLine& line, int nTimeStep, int nProbe);

private:
    PulseLine m_line;
    int m_nTimeStep;
    int m_nProbe;
    // Worked out when first asked for a setup: scanning the run is the
    // costly part of a new setup.
    mutable std::optional<VoltageAxis> m_axis;
};

}  // namespace lab
