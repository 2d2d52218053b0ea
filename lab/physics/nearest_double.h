// The double nearest a decimal value, ties to even, decided exactly: the
// same answer as a correctly rounding strtod, without its locale.
#pragma once

#include "model/exact_decimal.h"

namespace lab {

// For a magnitude 0.sDigits x 10^nExponent (digits as ExactDecimal holds
// them: no leading zero). Infinity where the value rounds beyond the largest
// double; 0 where it rounds below the smallest.
double NearestDouble(const ExactDecimal& magnitude);

}  // namespace lab
