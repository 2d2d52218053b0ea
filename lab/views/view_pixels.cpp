#include "lab/views/view_pixels.h"

#include <cmath>

namespace lab {

int RoundToPixel(double dValue) {
    if (std::isnan(dValue)) {
        return 0;
    }
    if (dValue >= kFarPixels) {
        return kFarPixels;
    }
    if (dValue <= -kFarPixels) {
        return -kFarPixels;
    }
    // Not std::round: a C library may add a half and take the floor, which
    // takes 0.49999999999999994 up to 1. Truncation and the fraction left
    // are exact for numbers of this size.
    const int nWhole = static_cast<int>(dValue);
    const double dFraction = dValue - nWhole;
    if (dFraction >= 0.5) {
        return nWhole + 1;
    }
    if (dFraction <= -0.5) {
        return nWhole - 1;
    }
    return nWhole;
}

}  // namespace lab
