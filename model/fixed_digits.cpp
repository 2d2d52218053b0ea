#include "model/fixed_digits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "model/exact_decimal.h"

namespace {

constexpr int kDecimals = 4;
constexpr std::size_t kSignificantDigits = 17;

// Adds one to the number the digits spell. Returns false when the carry runs
// out of the first digit (all nines, or no digits at all).
bool Increment(std::string& sDigits) {
    for (auto it = sDigits.rbegin(); it != sDigits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

// Rounds the digits up when the one digit at nCut is 5 or more, then keeps
// the first nCut. A carry out of the first digit gives 1 and zeros, one digit
// longer, and moves the point one place right.
void RoundAt(std::string& sDigits, std::size_t nCut, int& nPoint) {
    const bool bUp = nCut < sDigits.size() && sDigits[nCut] >= '5';
    sDigits.resize(nCut, '0');
    if (bUp && !Increment(sDigits)) {
        sDigits.insert(sDigits.begin(), '1');
        ++nPoint;
    }
}

}  // namespace

RoundedDigits FixedDigits(double dValue) {
    const bool bNegative = dValue < 0.0;
    if (std::isnan(dValue)) {
        // Never produced by the line arithmetic. A NaN's sign says nothing,
        // so the text is one and the same for all of them.
        return RoundedDigits{.sDigits = "1#NAN", .nPoint = 1, .bNegative = false};
    }
    if (std::isinf(dValue)) {
        return RoundedDigits{.sDigits = "1#INF", .nPoint = 1, .bNegative = bNegative};
    }

    std::string sDigits = "0";
    int nPoint = 0;
    if (dValue != 0.0) {
        ExactDecimal exact = ExpandExactly(dValue);
        sDigits = std::move(exact.sDigits);
        nPoint = exact.nExponent;
        // Only the 18th digit decides; the exact tail after it is not looked at.
        RoundAt(sDigits, std::min(sDigits.size(), kSignificantDigits), nPoint);
        while (sDigits.size() > 1 && sDigits.back() == '0') {
            sDigits.pop_back();
        }
    }

    const int nKept = nPoint + kDecimals;
    if (nKept < 0) {
        sDigits.clear();  // below the fourth decimal: nothing to show, nothing to round
    } else {
        RoundAt(sDigits, static_cast<std::size_t>(nKept), nPoint);
    }
    return RoundedDigits{.sDigits = std::move(sDigits), .nPoint = nPoint, .bNegative = bNegative};
}
