#include "lab/physics/smith_chart_grid.h"

#include <cmath>

#include "lab/physics/degrees.h"

namespace lab {
namespace {

constexpr double kGridValues[] = {0.2, 0.5, 1.0, 2.0, 5.0};

}  // namespace

std::span<const double> SmithGridValues() {
    return kGridValues;
}

SmithCircle ResistanceCircle(double r) {
    return {.dCentreX = r / (1.0 + r), .dCentreY = 0.0, .dRadius = 1.0 / (1.0 + r)};
}

SmithArc ReactanceArc(double x) {
    const double dRadius = 1.0 / std::fabs(x);
    // The arc meets the rim at (1, 0), straight below (x > 0) or above the
    // centre, and at Gamma of jx, seen from the centre at the angle of
    // ((x^2 - 1) / x, -2); inside the rim it runs the short way between.
    const double dRimAngle = AngleDegrees((x * x - 1.0) / std::fabs(x), -2.0);
    const double dSweep = 270.0 - (dRimAngle < 0.0 ? dRimAngle + 360.0 : dRimAngle);
    const SmithCircle circle{.dCentreX = 1.0, .dCentreY = 1.0 / x, .dRadius = dRadius};
    if (x > 0.0) {
        return {.circle = circle, .dStartDegrees = 270.0 - dSweep, .dSweepDegrees = dSweep};
    }
    return {.circle = circle, .dStartDegrees = 90.0, .dSweepDegrees = dSweep};
}

}  // namespace lab
