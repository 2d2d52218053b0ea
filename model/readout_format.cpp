#include "model/readout_format.h"

#include <algorithm>

#include "model/fixed_digits.h"

std::string FormatReadout(double dValue) {
    const RoundedDigits rounded = FixedDigits(dValue);
    const std::string& sDigits = rounded.sDigits;
    const int nPoint = rounded.nPoint;

    std::string sText;
    sText.reserve(sDigits.size() + 8);
    if (rounded.bNegative) {
        sText += '-';
    }
    if (nPoint >= 1) {
        // The digits hold nPoint integer digits and the four decimals.
        sText.append(sDigits, 0, static_cast<std::size_t>(nPoint));
        sText += '.';
        sText.append(sDigits, static_cast<std::size_t>(nPoint));
    } else {
        // Zeros between the point and the digits, up to the four decimals
        // when the value rounds to nothing.
        sText += "0.";
        sText.append(static_cast<std::size_t>(std::min(-nPoint, 4)), '0');
        sText += sDigits;
    }
    return sText;
}
