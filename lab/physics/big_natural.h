// A natural number of any size, for the exact comparisons that pick the
// double nearest a decimal text. Only what that needs: small products,
// powers of five, shifts and comparison.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lab {

class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t nValue);

    // From decimal digits '0' to '9' alone.
    static BigNatural FromDecimalDigits(std::string_view digits);

    void MultiplyBy(std::uint32_t nFactor);
    void MultiplyByPowerOfFive(int nPower);
    void ShiftLeft(int nBits);

    // The product with a 64-bit factor, as a new number.
    BigNatural Times(std::uint64_t nFactor) const;

    // Negative, zero or positive as a is less than, equal to or more than b.
    friend int Compare(const BigNatural& a, const BigNatural& b);

private:
    void AddSmall(std::uint32_t nAddend);
    void Trim();

    std::vector<std::uint32_t> m_limbs;  // least significant first, no zero limb on top
};

}  // namespace lab
