// Angles in degrees, with the angles that a load can make exactly (on the
// axes and diagonals) kept exact: a purely reactive load of X = Z0 is at
// exactly 90 degrees, so that a quarter wave on it finds exactly 0 degrees
// and an infinite impedance, not one of 10^17 ohms.
#pragma once

namespace lab {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kRadiansPerDegree = kPi / 180.0;

// Taken into (-180, 180]: -180 becomes 180, and -0 becomes 0.
double NormalizeDegrees(double dDegrees);

// The angle of the point (x, y) from the positive x axis, in (-180, 180]:
// exact on the axes and the diagonals; 0 for the origin.
double AngleDegrees(double y, double x);

struct CosSin {
    double dCos;
    double dSin;
};

// Exact at the multiples of 90 degrees.
CosSin CosSinDegrees(double dDegrees);

}  // namespace lab
