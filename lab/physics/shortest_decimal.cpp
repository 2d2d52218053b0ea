#include "lab/physics/shortest_decimal.h"

#include <cstddef>
#include <utility>

#include "lab/physics/nearest_double.h"
#include "model/exact_decimal.h"

namespace lab {
namespace {

// Seventeen significant digits always read back as the same double.
constexpr std::size_t kMostDigits = 17;

// The exact digits rounded to nCount significant ones, halves up.
ExactDecimal RoundedTo(const ExactDecimal& exact, std::size_t nCount) {
    ExactDecimal rounded = exact;
    if (rounded.sDigits.size() <= nCount) {
        return rounded;
    }
    const bool bUp = rounded.sDigits[nCount] >= '5';
    rounded.sDigits.resize(nCount);
    if (bUp) {
        std::size_t i = nCount;
        while (i > 0 && rounded.sDigits[i - 1] == '9') {
            rounded.sDigits[--i] = '0';
        }
        if (i == 0) {
            rounded.sDigits.insert(rounded.sDigits.begin(), '1');
            ++rounded.nExponent;
        } else {
            ++rounded.sDigits[i - 1];
        }
    }
    while (!rounded.sDigits.empty() && rounded.sDigits.back() == '0') {
        rounded.sDigits.pop_back();
    }
    return rounded;
}

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) of a
// string literal added to a temporary string.
std::string Layout(const std::string& sDigits, int nPoint) {
    const int nCount = static_cast<int>(sDigits.size());
    std::string sText;
    if (nPoint >= -5 && nPoint <= 21) {
        if (nPoint <= 0) {
            sText.append("0.").append(static_cast<std::size_t>(-nPoint), '0').append(sDigits);
        } else if (nPoint >= nCount) {
            sText.append(sDigits).append(static_cast<std::size_t>(nPoint - nCount), '0');
        } else {
            const std::size_t nWhole = static_cast<std::size_t>(nPoint);
            sText.append(sDigits, 0, nWhole).append(".").append(sDigits, nWhole);
        }
        return sText;
    }
    sText.append(sDigits, 0, 1);
    if (nCount > 1) {
        sText.append(".").append(sDigits, 1);
    }
    const int nExponent = nPoint - 1;
    sText.append(nExponent < 0 ? "e-" : "e+");
    sText.append(std::to_string(nExponent < 0 ? -nExponent : nExponent));
    return sText;
}

}  // namespace

std::string ShortestDecimalText(double dValue) {
    if (dValue == 0.0) {
        return "0";
    }
    const bool bNegative = dValue < 0.0;
    const double dMagnitude = bNegative ? -dValue : dValue;
    const ExactDecimal exact = ExpandExactly(dMagnitude);
    ExactDecimal shortest = RoundedTo(exact, kMostDigits);
    for (std::size_t nCount = 1; nCount < kMostDigits; ++nCount) {
        ExactDecimal candidate = RoundedTo(exact, nCount);
        if (NearestDouble(candidate) == dMagnitude) {
            shortest = std::move(candidate);
            break;
        }
    }
    std::string sText = bNegative ? "-" : "";
    sText.append(Layout(shortest.sDigits, shortest.nExponent));
    return sText;
}

}  // namespace lab
