// The numbers on the views' scales, written from whole numbers so that no
// rounding shows: "0.25", "1.5", "-0.5", "2", "250".
#pragma once

#include <string>

namespace lab {

// nNumber / 10^nDecimals (times 10^-nDecimals for a negative count), without
// trailing zeros after the point; a number of more than 7 digits, or smaller
// than 10^-4, is written with an exponent: "2.5e6", "5e-7".
std::u8string DecimalText(long long nNumber, int nDecimals);

}  // namespace lab
