// The Smith chart's grid in the plane of the reflection coefficient (x the
// real part, y the imaginary part, up positive; the unit circle is the
// chart's rim): the circles of constant normalised resistance r and the arcs
// of constant normalised reactance x, clipped to the rim. A view maps these
// to pixels; nothing here knows about them.
#pragma once

#include <span>

namespace lab {

struct SmithCircle {
    double dCentreX;
    double dCentreY;
    double dRadius;
};

// Part of a circle, from dStartDegrees counterclockwise through
// dSweepDegrees (angles at the circle's own centre).
struct SmithArc {
    SmithCircle circle;
    double dStartDegrees;
    double dSweepDegrees;
};

// The values the chart labels: r = 0.2, 0.5, 1, 2, 5 and x = +-the same.
std::span<const double> SmithGridValues();

// The circle of all loads R + jX with R / Z0 = r (r >= 0): centre
// (r / (1 + r), 0), radius 1 / (1 + r).
SmithCircle ResistanceCircle(double r);

// The loads with X / Z0 = x (x != 0) that lie inside the rim: part of the
// circle with centre (1, 1 / x) and radius 1 / |x|, from the rim at
// r = 0 to the point (1, 0).
SmithArc ReactanceArc(double x);

}  // namespace lab
