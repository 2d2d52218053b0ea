#pragma once

#include <string>

// A value rounded to four decimals, as digits and a point position, before
// any layout. The rounded value is 0.sDigits x 10^nPoint.
struct RoundedDigits {
    // Exactly max(nPoint + 4, 0) digits for a finite value; "1#INF" for an
    // infinite one and "1#NAN" for a value that is not a number.
    std::string sDigits;
    int nPoint;
    bool bNegative;  // below zero; zero of either sign is not negative
};

// Rounds in two stages, each looking at a single digit and taking halves away
// from zero: first to 17 significant digits of the exact value, then at the
// fourth decimal. A double just below a half can thus still round up.
RoundedDigits FixedDigits(double dValue);
