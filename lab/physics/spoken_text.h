// The readouts' numbers in words a screen reader speaks well: "degrees" and
// "ohms" for the signs, "infinite" for the sign of infinity, lists joined
// with "and". Numbers keep the readouts' four decimals, so that what is heard
// matches what is shown.
#pragma once

#include <string>
#include <vector>

#include "lab/physics/impedance.h"
#include "lab/physics/reflection.h"

namespace lab {

// "0.4472 at 63.4349 degrees", or "0.0000" for no reflection.
std::u8string SpokenReflection(const Reflection& reflection);
// "150.0000 - j75.0000 ohms", or "infinite" for an open circuit.
std::u8string SpokenImpedance(const Impedance& impedance);
// A VSWR: "2.6180", or "infinite".
std::u8string SpokenVswr(double dVswr);
// "a", "a and b", "a, b and c".
std::u8string JoinWithAnd(const std::vector<std::u8string>& items);

}  // namespace lab
