// Reflections and voltage dividers of plain resistances, for lesson 2:
// (R - Z0) / (R + Z0) and a / (a + b), safe for any ohms a double holds.
#pragma once

#include "lab/physics/resistance.h"

namespace lab {

// (R - Z0) / (R + Z0) for R >= 0 and Z0 > 0; 1 for an open circuit. Exactly
// -1 for a short, 0 for a match.
double ReflectionOfResistance(const Resistance& resistance, double dLineImpedance);

// a / (a + b) for a, b >= 0 and a + b > 0: the share of a divider's voltage
// across a.
double DividerShare(double a, double b);

}  // namespace lab
