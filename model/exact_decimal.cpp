#include "model/exact_decimal.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A natural number in base 10^9, least significant limb first: each limb
// prints as exactly nine decimal digits, so printing never divides the whole
// number.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t nValue) {
        while (nValue != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(nValue % kBase));
            nValue /= kBase;
        }
    }

    // The product of a limb and a factor below 2^31 plus a carry stays far
    // below 2^64.
    void MultiplyBy(std::uint32_t nFactor) {
        std::uint64_t nCarry = 0;
        for (std::uint32_t& nLimb : m_limbs) {
            const std::uint64_t nProduct = std::uint64_t{nLimb} * nFactor + nCarry;
            nLimb = static_cast<std::uint32_t>(nProduct % kBase);
            nCarry = nProduct / kBase;
        }
        while (nCarry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(nCarry % kBase));
            nCarry /= kBase;
        }
    }

    // Raises to the power in large steps; the loop of single steps would be
    // a thousand passes for the smallest doubles.
    void MultiplyByPower(std::uint32_t nBase, std::uint32_t nLargestFactor, int nExponentOfLargest,
                         int nPower) {
        for (; nPower >= nExponentOfLargest; nPower -= nExponentOfLargest) {
            MultiplyBy(nLargestFactor);
        }
        std::uint32_t nRest = 1;
        for (; nPower > 0; --nPower) {
            nRest *= nBase;
        }
        if (nRest != 1) {
            MultiplyBy(nRest);
        }
    }

    std::string ToDigits() const {
        std::string sDigits;
        if (m_limbs.empty()) {
            return sDigits;
        }
        sDigits.reserve(m_limbs.size() * kLimbDigits);
        AppendLimb(sDigits, m_limbs.back(), false);
        for (auto it = m_limbs.rbegin() + 1; it != m_limbs.rend(); ++it) {
            AppendLimb(sDigits, *it, true);
        }
        return sDigits;
    }

private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    static constexpr int kLimbDigits = 9;

    static void AppendLimb(std::string& sDigits, std::uint32_t nLimb, bool bPadded) {
        char buffer[kLimbDigits];
        int nCount = 0;
        while (nLimb != 0 || (bPadded && nCount < kLimbDigits)) {
            buffer[nCount++] = static_cast<char>('0' + nLimb % 10);
            nLimb /= 10;
        }
        while (nCount > 0) {
            sDigits.push_back(buffer[--nCount]);
        }
    }

    std::vector<std::uint32_t> m_limbs;
};

}  // namespace

ExactDecimal ExpandExactly(double dValue) {
    const std::uint64_t nBits = std::bit_cast<std::uint64_t>(dValue);
    const int nBiasedExponent = static_cast<int>((nBits >> 52) & 0x7FF);
    std::uint64_t nSignificand = nBits & ((std::uint64_t{1} << 52) - 1);
    int nBinaryExponent = -1074;  // subnormals: value = significand x 2^-1074
    if (nBiasedExponent != 0) {
        nSignificand |= std::uint64_t{1} << 52;
        nBinaryExponent = nBiasedExponent - 1075;
    }
    if (nSignificand == 0) {
        return ExactDecimal{.sDigits = {}, .nExponent = 0};
    }
    // An odd significand keeps the big number small, and with a negative
    // power of two it makes the last decimal digit nonzero.
    const int nTrailingZeros = std::countr_zero(nSignificand);
    nSignificand >>= nTrailingZeros;
    nBinaryExponent += nTrailingZeros;

    BigDecimal number(nSignificand);
    int nPointShift = 0;
    if (nBinaryExponent >= 0) {
        number.MultiplyByPower(2, std::uint32_t{1} << 30, 30, nBinaryExponent);
    } else {
        // m x 2^-k = m x 5^k / 10^k: the digits of m x 5^k, point moved k places.
        number.MultiplyByPower(5, 1'220'703'125, 13, -nBinaryExponent);
        nPointShift = nBinaryExponent;
    }
    std::string sDigits = number.ToDigits();
    const int nExponent = static_cast<int>(sDigits.size()) + nPointShift;
    while (sDigits.back() == '0') {
        sDigits.pop_back();
    }
    return ExactDecimal{.sDigits = std::move(sDigits), .nExponent = nExponent};
}
