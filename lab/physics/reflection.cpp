#include "lab/physics/reflection.h"

#include <algorithm>
#include <cmath>

#include "lab/physics/degrees.h"

namespace lab {

Reflection ReflectionOf(const Impedance& load, double dLineImpedance) {
    if (load.bOpen) {
        return {.dMagnitude = 1.0, .dAngleDegrees = 0.0};
    }
    // Scaled by a power of two, which is exact, so that no square below
    // overflows whatever the ohms.
    int nExponent = 0;
    std::frexp(std::max({load.dResistance, std::fabs(load.dReactance), dLineImpedance}),
               &nExponent);
    const double r = std::ldexp(load.dResistance, -nExponent);
    const double x = std::ldexp(load.dReactance, -nExponent);
    const double z = std::ldexp(dLineImpedance, -nExponent);

    // |Gamma|^2 = |ZL - Z0|^2 / |ZL + Z0|^2, with both sides written alike:
    // for R = 0 they are the same numbers, and the quotient is exactly 1.
    const double dDifference = r - z;
    const double dSum = r + z;
    const double dNumerator = dDifference * dDifference + x * x;
    const double dDenominator = dSum * dSum + x * x;
    if (dNumerator == 0.0) {
        return {.dMagnitude = 0.0, .dAngleDegrees = 0.0};
    }
    // Gamma's angle is that of (ZL - Z0) times the conjugate of (ZL + Z0).
    const double dReal = dDifference * dSum + x * x;
    const double dImaginary = 2.0 * x * z;
    return {.dMagnitude = std::sqrt(dNumerator / dDenominator),
            .dAngleDegrees = AngleDegrees(dImaginary, dReal)};
}

std::complex<double> AsComplex(const Reflection& reflection) {
    const CosSin direction = CosSinDegrees(reflection.dAngleDegrees);
    return {reflection.dMagnitude * direction.dCos, reflection.dMagnitude * direction.dSin};
}

}  // namespace lab
