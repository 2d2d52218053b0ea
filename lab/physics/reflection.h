// The reflection coefficient of a load on a line, Gamma = (ZL - Z0) / (ZL + Z0),
// held as the magnitude and angle that the readouts show. The magnitude is
// exact where it matters: exactly 1 for an open circuit and for any purely
// reactive load (R = 0), exactly 0 for a matched load.
#pragma once

#include <complex>

#include "lab/physics/impedance.h"

namespace lab {

struct Reflection {
    double dMagnitude = 0.0;     // |Gamma|, 0 to 1 for a passive load
    double dAngleDegrees = 0.0;  // theta in (-180, 180]; 0 where Gamma = 0

    bool operator==(const Reflection&) const = default;
};

// For R >= 0 (or open), X finite and Z0 > 0. Gamma = 1 for an open circuit; a
// short circuit gives 180 degrees.
Reflection ReflectionOf(const Impedance& load, double dLineImpedance);

// Gamma as a point of the complex plane: the Smith chart's coordinates.
std::complex<double> AsComplex(const Reflection& reflection);

}  // namespace lab
