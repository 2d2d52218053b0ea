#include "lab/physics/smith_chart_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "lab/physics/degrees.h"
#include "lab/physics/reflection.h"

namespace {

using lab::SmithArc;
using lab::SmithCircle;

// Gamma of the normalised load r + jx, on a 1-ohm line.
std::complex<double> GammaOf(double r, double x) {
    return lab::AsComplex(lab::ReflectionOf({.dResistance = r, .dReactance = x}, 1.0));
}

double DistanceFromCentre(const SmithCircle& circle, std::complex<double> point) {
    return std::abs(point - std::complex<double>{circle.dCentreX, circle.dCentreY});
}

std::complex<double> PointAt(const SmithCircle& circle, double dDegrees) {
    const lab::CosSin direction = lab::CosSinDegrees(dDegrees);
    return {circle.dCentreX + circle.dRadius * direction.dCos,
            circle.dCentreY + circle.dRadius * direction.dSin};
}

TEST(SmithChartGrid, TheLabelledValues) {
    const std::span<const double> values = lab::SmithGridValues();
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0], 0.2);
    EXPECT_EQ(values[4], 5.0);
}

// Every load of resistance r lies on its circle, which touches the rim at
// (1, 0).
TEST(SmithChartGrid, ResistanceCirclesHoldTheirLoads) {
    for (const double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
        const SmithCircle circle = lab::ResistanceCircle(r);
        EXPECT_NEAR(DistanceFromCentre(circle, {1.0, 0.0}), circle.dRadius, 1e-15);
        for (const double x : {-5.0, -1.0, 0.0, 0.3, 2.0, 40.0}) {
            EXPECT_NEAR(DistanceFromCentre(circle, GammaOf(r, x)), circle.dRadius, 1e-12)
                << r << " " << x;
        }
    }
}

// An arc of reactance x runs inside the rim from Gamma(jx) to (1, 0), and
// passes every load of that reactance.
TEST(SmithChartGrid, ReactanceArcsRunInsideTheRim) {
    for (const double dMagnitude : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        for (const double x : {dMagnitude, -dMagnitude}) {
            SCOPED_TRACE(x);
            const SmithArc arc = lab::ReactanceArc(x);
            const std::complex<double> start = PointAt(arc.circle, arc.dStartDegrees);
            const std::complex<double> end =
                PointAt(arc.circle, arc.dStartDegrees + arc.dSweepDegrees);
            const std::complex<double> rimPoint = GammaOf(0.0, x);
            // Counterclockwise: above the axis from the rim point down to
            // (1, 0); below it from (1, 0) to the rim point.
            const std::complex<double> first = x > 0 ? rimPoint : std::complex<double>{1.0, 0.0};
            const std::complex<double> last = x > 0 ? std::complex<double>{1.0, 0.0} : rimPoint;
            EXPECT_LT(std::abs(start - first), 1e-12);
            EXPECT_LT(std::abs(end - last), 1e-12);
            EXPECT_GT(arc.dSweepDegrees, 0.0);
            EXPECT_LT(arc.dSweepDegrees, 180.0);
            for (int i = 1; i < 20; ++i) {
                const std::complex<double> inside =
                    PointAt(arc.circle, arc.dStartDegrees + arc.dSweepDegrees * i / 20);
                EXPECT_LT(std::abs(inside), 1.0);
            }
            for (const double r : {0.1, 1.0, 7.0}) {
                EXPECT_NEAR(DistanceFromCentre(arc.circle, GammaOf(r, x)), arc.circle.dRadius,
                            1e-12);
            }
        }
    }
}

}  // namespace
