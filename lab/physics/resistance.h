// A resistance in ohms, or an open circuit: lesson 2's load, and what a load
// resistance box takes.
#pragma once

namespace lab {

struct Resistance {
    double dOhms = 0.0;
    bool bOpen = false;  // infinite: dOhms is not used

    bool operator==(const Resistance&) const = default;
};

}  // namespace lab
