#include "lab/physics/resistive_reflection.h"

#include <cmath>

namespace lab {
namespace {

// Halved when the sum would overflow: halving is exact, and the quotient the
// same.
struct Pair {
    double a;
    double b;
};

Pair SafeForSums(double a, double b) {
    if (std::isinf(a + b)) {
        return {a / 2.0, b / 2.0};
    }
    return {a, b};
}

}  // namespace

double ReflectionOfResistance(const Resistance& resistance, double dLineImpedance) {
    if (resistance.bOpen) {
        return 1.0;
    }
    const Pair pair = SafeForSums(resistance.dOhms, dLineImpedance);
    return (pair.a - pair.b) / (pair.a + pair.b);
}

double DividerShare(double a, double b) {
    const Pair pair = SafeForSums(a, b);
    return pair.a / (pair.a + pair.b);
}

}  // namespace lab
