#include "lab/physics/big_natural.h"

#include <algorithm>

namespace lab {

BigNatural::BigNatural(std::uint64_t nValue) {
    while (nValue != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(nValue));
        nValue >>= 32;
    }
}

BigNatural BigNatural::FromDecimalDigits(std::string_view digits) {
    BigNatural number;
    // Nine digits at a time: one product and one sum per nine digits.
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t nCount = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t nChunk = 0;
        std::uint32_t nScale = 1;
        for (std::size_t k = 0; k < nCount; ++k) {
            nChunk = nChunk * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
            nScale *= 10;
        }
        number.MultiplyBy(nScale);
        number.AddSmall(nChunk);
        i += nCount;
    }
    return number;
}

void BigNatural::MultiplyBy(std::uint32_t nFactor) {
    std::uint64_t nCarry = 0;
    for (std::uint32_t& nLimb : m_limbs) {
        const std::uint64_t nProduct = std::uint64_t{nLimb} * nFactor + nCarry;
        nLimb = static_cast<std::uint32_t>(nProduct);
        nCarry = nProduct >> 32;
    }
    if (nCarry != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(nCarry));
    }
    Trim();
}

void BigNatural::MultiplyByPowerOfFive(int nPower) {
    constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;  // the largest power below 2^32
    for (; nPower >= 13; nPower -= 13) {
        MultiplyBy(kFiveToThe13);
    }
    std::uint32_t nRest = 1;
    for (; nPower > 0; --nPower) {
        nRest *= 5;
    }
    MultiplyBy(nRest);
}

void BigNatural::ShiftLeft(int nBits) {
    if (m_limbs.empty() || nBits <= 0) {
        return;
    }
    const std::size_t nWhole = static_cast<std::size_t>(nBits / 32);
    const int nPart = nBits % 32;
    if (nPart != 0) {
        std::uint32_t nCarry = 0;
        for (std::uint32_t& nLimb : m_limbs) {
            const std::uint32_t nNext = nLimb >> (32 - nPart);
            nLimb = (nLimb << nPart) | nCarry;
            nCarry = nNext;
        }
        if (nCarry != 0) {
            m_limbs.push_back(nCarry);
        }
    }
    m_limbs.insert(m_limbs.begin(), nWhole, 0);
}

BigNatural BigNatural::Times(std::uint64_t nFactor) const {
    BigNatural low = *this;
    low.MultiplyBy(static_cast<std::uint32_t>(nFactor));
    BigNatural high = *this;
    high.MultiplyBy(static_cast<std::uint32_t>(nFactor >> 32));
    high.ShiftLeft(32);
    // low + high, limb by limb.
    BigNatural sum;
    const std::size_t nSize = std::max(low.m_limbs.size(), high.m_limbs.size());
    std::uint64_t nCarry = 0;
    for (std::size_t i = 0; i < nSize; ++i) {
        const std::uint64_t a = i < low.m_limbs.size() ? low.m_limbs[i] : 0;
        const std::uint64_t b = i < high.m_limbs.size() ? high.m_limbs[i] : 0;
        const std::uint64_t nSum = a + b + nCarry;
        sum.m_limbs.push_back(static_cast<std::uint32_t>(nSum));
        nCarry = nSum >> 32;
    }
    if (nCarry != 0) {
        sum.m_limbs.push_back(static_cast<std::uint32_t>(nCarry));
    }
    sum.Trim();
    return sum;
}

int Compare(const BigNatural& a, const BigNatural& b) {
    if (a.m_limbs.size() != b.m_limbs.size()) {
        return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
    }
    for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
        if (a.m_limbs[i] != b.m_limbs[i]) {
            return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        }
    }
    return 0;
}

void BigNatural::AddSmall(std::uint32_t nAddend) {
    std::uint64_t nCarry = nAddend;
    for (std::size_t i = 0; i < m_limbs.size() && nCarry != 0; ++i) {
        const std::uint64_t nSum = m_limbs[i] + nCarry;
        m_limbs[i] = static_cast<std::uint32_t>(nSum);
        nCarry = nSum >> 32;
    }
    if (nCarry != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(nCarry));
    }
}

void BigNatural::Trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) {
        m_limbs.pop_back();
    }
}

}  // namespace lab
