// A decimal number as typed into a box, read exactly: nothing is rounded
// here, so that a caller can decide a question (is this a multiple of 0.05?)
// on the decimal value itself, or round it once to the nearest double.
#pragma once

#include <optional>
#include <string_view>

#include "model/exact_decimal.h"

namespace lab {

struct DecimalNumber {
    bool bNegative = false;
    // |value| = 0.sDigits x 10^nExponent; no digits for zero. The exponent is
    // held within +-1e9, far beyond where a double ends.
    ExactDecimal magnitude{.sDigits = {}, .nExponent = 0};
};

// Blanks, an optional sign, digits with a point or a comma as the decimal
// separator (at least one digit, on either side of it), an optional
// exponent (e or E, an optional sign, digits), blanks. Nothing else; any
// length is read in one pass.
std::optional<DecimalNumber> ReadDecimalNumber(std::u8string_view text);

}  // namespace lab
