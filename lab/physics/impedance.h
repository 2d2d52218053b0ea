// An impedance in ohms, R + jX, or an open circuit (infinite). A line's load
// is one, and so is what the line looks like at any point along it.
#pragma once

namespace lab {

struct Impedance {
    double dResistance = 0.0;
    double dReactance = 0.0;
    bool bOpen = false;  // infinite: the resistance and reactance are not used

    bool operator==(const Impedance&) const = default;
};

}  // namespace lab
