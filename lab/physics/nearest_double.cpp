#include "lab/physics/nearest_double.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "lab/physics/big_natural.h"

namespace lab {
namespace {

// Digits beyond these cannot change the rounding, but for telling whether
// anything follows: a halfway point between two doubles has at most 767
// significant digits, so a value that agrees with it on 800 digits and goes
// on is above it, as is the same 800 digits followed by a 1.
constexpr std::size_t kKeptDigits = 800;

constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;

// A positive finite double as m x 2^t, m below 2^53.
struct BinaryValue {
    std::uint64_t nSignificand;
    int nExponent;
};

BinaryValue Decompose(std::uint64_t nBits) {
    const int nBiased = static_cast<int>(nBits >> 52);
    const std::uint64_t nFraction = nBits & ((std::uint64_t{1} << 52) - 1);
    if (nBiased == 0) {
        return {nFraction, -1074};
    }
    return {nFraction | (std::uint64_t{1} << 52), nBiased - 1075};
}

// The decimal value N x 10^q, held so that it can be weighed against any
// m x 2^t: N x 5^q once for q >= 0, or 5^-q to multiply m by for q < 0.
class DecimalValue {
public:
    DecimalValue(const std::string& sDigits, int nPowerOfTen)
        : m_number(BigNatural::FromDecimalDigits(sDigits)), m_nPowerOfTen(nPowerOfTen) {
        if (nPowerOfTen >= 0) {
            m_number.MultiplyByPowerOfFive(nPowerOfTen);
        } else {
            m_fivePower.MultiplyByPowerOfFive(-nPowerOfTen);
        }
    }

    // Negative, zero or positive as m x 2^t is below, at or above the value.
    int CompareWith(std::uint64_t nSignificand, int nBinaryExponent) const {
        BigNatural binary = m_fivePower.Times(nSignificand);
        BigNatural decimal = m_number;
        // Both sides now carry the powers of five; what is left is 2^t
        // against 2^q.
        const int nShift = nBinaryExponent - m_nPowerOfTen;
        if (nShift >= 0) {
            binary.ShiftLeft(nShift);
        } else {
            decimal.ShiftLeft(-nShift);
        }
        return Compare(binary, decimal);
    }

private:
    BigNatural m_number;
    BigNatural m_fivePower{1};
    int m_nPowerOfTen;
};

}  // namespace

double NearestDouble(const ExactDecimal& magnitude) {
    if (magnitude.sDigits.empty()) {
        return 0.0;
    }
    // 10^(e-1) <= value < 10^e: beyond these the answer needs no arithmetic.
    if (magnitude.nExponent > 310) {
        return std::numeric_limits<double>::infinity();
    }
    if (magnitude.nExponent < -325) {
        return 0.0;  // below half the smallest subnormal, 2.47e-324
    }
    std::string sDigits = magnitude.sDigits.substr(0, kKeptDigits);
    if (magnitude.sDigits.size() > kKeptDigits) {
        sDigits += '1';  // the digits cut off were not all zero (the last never is)
    }
    const DecimalValue value(sDigits, magnitude.nExponent - static_cast<int>(sDigits.size()));

    // The largest double at or below the value, found on the bit patterns,
    // which order the positive doubles as their values do.
    std::uint64_t nLow = 0;
    std::uint64_t nHigh = kInfinityBits;
    while (nHigh - nLow > 1) {
        const std::uint64_t nMiddle = nLow + (nHigh - nLow) / 2;
        const BinaryValue middle = Decompose(nMiddle);
        if (value.CompareWith(middle.nSignificand, middle.nExponent) <= 0) {
            nLow = nMiddle;
        } else {
            nHigh = nMiddle;
        }
    }
    // Below or above the halfway point to the next double up (which is
    // infinity past the largest one); a tie goes to the even significand.
    const BinaryValue low = Decompose(nLow);
    const int nHalfway = value.CompareWith(2 * low.nSignificand + 1, low.nExponent - 1);
    const bool bUp = nHalfway < 0 || (nHalfway == 0 && (low.nSignificand & 1) != 0);
    return std::bit_cast<double>(bUp ? nLow + 1 : nLow);
}

}  // namespace lab
