#include "lab/views/voltage_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lab/physics/pulse_grid.h"
#include "lab/views/axis_text.h"
#include "lab/views/view_pixels.h"

namespace lab {
namespace {

constexpr int kMostSteps = 4;
// The step's leading digits in tenths: 1, 2, 2.5, 5, and the next decade's
// 1 and 2, which always leave four steps or fewer.
constexpr int kStepTenths[] = {10, 20, 25, 50, 100, 200};

}  // namespace

VoltageAxis::VoltageAxis(const PulseLine& line) {
    double dLow = 0.0;
    double dHigh = 0.0;
    if (const std::optional<double> finalVoltage = line.FinalVoltage()) {
        dLow = std::min(dLow, *finalVoltage);
        dHigh = std::max(dHigh, *finalVoltage);
    }
    for (int p = 0; p <= kLinePositions; ++p) {
        for (int m = 0; m <= kLastTimeStep; ++m) {
            const double dVolts = line.VoltageAt(p, m);
            dLow = std::min(dLow, dVolts);
            dHigh = std::max(dHigh, dVolts);
        }
    }
    const double dSpan = dHigh - dLow;
    if (!std::isfinite(dSpan) || dSpan == 0.0) {
        return;  // nothing to show, or beyond a double: 0 to 1 V
    }
    // The decade p with p <= span / 4 < 10 p, by steps of ten so that no
    // logarithm can round differently on another build.
    const double dQuarter = dSpan / kMostSteps;
    if (!(dQuarter >= std::numeric_limits<double>::min())) {
        // Spans below the normal doubles: 0 to 1 V. A tenth of a decade
        // there loses digits and reaches 0, and the search would not end.
        return;
    }
    double dDecade = 1.0;
    int nDecade = 0;
    while (dDecade > dQuarter) {
        dDecade /= 10.0;
        --nDecade;
    }
    while (dDecade * 10.0 <= dQuarter) {
        dDecade *= 10.0;
        ++nDecade;
    }
    for (const int nTenths : kStepTenths) {
        const double dStep = dDecade * nTenths / 10.0;
        if (!(dStep > 0.0) || !std::isfinite(dStep)) {
            return;  // spans at the ends of the doubles' range: 0 to 1 V
        }
        const double dLowSteps = std::floor(dLow / dStep);
        const double dHighSteps = std::ceil(dHigh / dStep);
        if (dHighSteps - dLowSteps <= kMostSteps) {
            m_nLowSteps = static_cast<long long>(dLowSteps);
            m_nHighSteps = static_cast<long long>(dHighSteps);
            m_nStepTenths = nTenths;
            m_nDecade = nDecade;
            m_dStep = dStep;
            return;
        }
    }
}

double VoltageAxis::TickValue(int nTick) const {
    return static_cast<double>(m_nLowSteps + nTick) * m_dStep;
}

std::u8string VoltageAxis::TickText(int nTick) const {
    // (steps x tenths) x 10^(decade - 1).
    return DecimalText((m_nLowSteps + nTick) * m_nStepTenths, 1 - m_nDecade);
}

int VoltageAxis::RowOf(double dVolts, int nTopRow, int nBottomRow) const {
    const double dLow = Low();
    const double dFraction = (dVolts - dLow) / (High() - dLow);
    const int nRow = nBottomRow - RoundToPixel(dFraction * (nBottomRow - nTopRow));
    return std::clamp(nRow, nTopRow, nBottomRow);
}

}  // namespace lab
