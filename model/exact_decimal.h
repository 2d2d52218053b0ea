#pragma once

#include <string>

// The exact decimal value of a double's magnitude. Every finite double is
// m x 2^q, so its decimal expansion ends; this spells all of it out.
struct ExactDecimal {
    std::string sDigits;  // significant digits: no leading or trailing zero; empty for zero
    int nExponent;        // |value| = 0.sDigits x 10^nExponent
};

// For a finite value. Zero gives no digits and exponent 0.
ExactDecimal ExpandExactly(double dValue);
