#include "lab/physics/degrees.h"

#include <cmath>

namespace lab {

double NormalizeDegrees(double dDegrees) {
    // fmod is exact, and so are both corrections (each result lies within a
    // factor two of the operands).
    double dReduced = std::fmod(dDegrees, 360.0);
    if (dReduced > 180.0) {
        dReduced -= 360.0;
    } else if (dReduced <= -180.0) {
        dReduced += 360.0;
    }
    return dReduced + 0.0;  // -0 + 0 is +0
}

double AngleDegrees(double y, double x) {
    if (y == 0.0) {
        return x < 0.0 ? 180.0 : 0.0;
    }
    if (x == 0.0) {
        return y > 0.0 ? 90.0 : -90.0;
    }
    if (std::fabs(x) == std::fabs(y)) {
        if (x > 0.0) {
            return y > 0.0 ? 45.0 : -45.0;
        }
        return y > 0.0 ? 135.0 : -135.0;
    }
    // Rounding may carry a value close to the negative x axis a hair past
    // +-180; it belongs at 180.
    const double dDegrees = std::atan2(y, x) / kRadiansPerDegree;
    if (dDegrees >= 180.0 || dDegrees <= -180.0) {
        return 180.0;
    }
    return dDegrees;
}

CosSin CosSinDegrees(double dDegrees) {
    const double dAngle = NormalizeDegrees(dDegrees);
    if (dAngle == 0.0) {
        return {1.0, 0.0};
    }
    if (dAngle == 90.0) {
        return {0.0, 1.0};
    }
    if (dAngle == -90.0) {
        return {0.0, -1.0};
    }
    if (dAngle == 180.0) {
        return {-1.0, 0.0};
    }
    const double dRadians = dAngle * kRadiansPerDegree;
    return {std::cos(dRadians), std::sin(dRadians)};
}

}  // namespace lab
