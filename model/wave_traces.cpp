#include "model/wave_traces.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The int conversion is defined only inside this range; both bounds are exact
// doubles.
bool FitsInt(double dValue) {
    return dValue > -2147483649.0 && dValue < 2147483648.0;
}

// A value that is not finite has no row and gives 0. A finite value beyond
// the int range (only a huge |Gamma| gets there) saturates instead of
// overflowing the conversion.
int ToRow(double dValue) {
    if (FitsInt(dValue)) {
        return static_cast<int>(dValue);  // truncates toward zero
    }
    if (!std::isfinite(dValue)) {
        return 0;
    }
    return dValue < 0.0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

}  // namespace

// Defined out of line on purpose: inlined into a caller with constant
// arguments, the compiler could fold sin at compile time with a rounding of
// its own, and a frame drawn that way might not erase cleanly.
TraceRows ComputeTraceRows(int nFrame, double dGamma, int x) {
    // Each operation is rounded to double in exactly this order and grouping,
    // and sin gets the full phase: reducing it first would round differently
    // and can move a row.
    const double dFramePhase = static_cast<double>(nFrame) * FRAME_PHASE_STEP;
    // 64 bits only so that a column far outside the plot cannot overflow; for
    // the plot's columns the value is the same as in int.
    const std::int64_t nPosition =
        std::int64_t{POSITION_UNITS_PER_COLUMN} * (std::int64_t{x} - FIRST_TRACE_COLUMN);
    const double dPositionPhase = static_cast<double>(nPosition) * POSITION_PHASE_STEP;
    const double dIncidentPhase = dFramePhase - dPositionPhase;
    const double dReflectedPhase = dPositionPhase + dFramePhase;

    const double dIncident = (std::sin(dIncidentPhase) * TRACE_AMPLITUDE) + INCIDENT_CENTRE;
    const double dReflected =
        ((std::sin(dReflectedPhase) * dGamma) * TRACE_AMPLITUDE) + REFLECTED_CENTRE;
    const double dTotal = (dReflected + dIncident) + TOTAL_OFFSET;
    // Rows nearly always fit. One test for all three keeps the common case to
    // a single predictable branch, and a tick close to the cost of its sines.
    const bool bAllFit = FitsInt(dIncident) && FitsInt(dReflected) && FitsInt(dTotal);
    if (bAllFit) {
        return TraceRows{
            .nIncident = static_cast<int>(dIncident),
            .nReflected = static_cast<int>(dReflected),
            .nTotal = static_cast<int>(dTotal),
        };
    }
    return TraceRows{
        .nIncident = ToRow(dIncident),
        .nReflected = ToRow(dReflected),
        .nTotal = ToRow(dTotal),
    };
}
