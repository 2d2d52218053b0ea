// The voltage scale that lesson 2's line view and probe plot share, so that
// a level reads the same in both: from the lowest to the highest voltage
// anywhere on the line from 0 to 8 T (and the final voltage, and 0), widened
// to whole steps of 1, 2, 2.5 or 5 times a power of ten, at most four steps.
// It follows the setup alone: moving the probe or the time keeps it.
#pragma once

#include <string>

#include "lab/physics/pulse_line.h"

namespace lab {

class VoltageAxis {
public:
    explicit VoltageAxis(const PulseLine& line);

    int StepCount() const { return static_cast<int>(m_nHighSteps - m_nLowSteps); }
    // Tick i = 0 (the lowest) to StepCount() (the highest).
    double TickValue(int nTick) const;
    std::u8string TickText(int nTick) const;
    double Low() const { return TickValue(0); }
    double High() const { return TickValue(StepCount()); }

    // The row of a voltage between nTopRow (the highest) and nBottomRow (the
    // lowest): nBottomRow - round((v - low) / (high - low) x (nBottomRow -
    // nTopRow)), kept between the two.
    int RowOf(double dVolts, int nTopRow, int nBottomRow) const;

private:
    long long m_nLowSteps = 0;  // the lowest tick, in steps
    long long m_nHighSteps = 1;
    // A step is m_nStepTenths / 10 x 10^m_nDecade volts, in exact text; as a
    // double, m_dStep.
    int m_nStepTenths = 10;
    int m_nDecade = 0;
    double m_dStep = 1.0;
};

}  // namespace lab
