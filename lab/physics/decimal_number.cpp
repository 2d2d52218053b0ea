#include "lab/physics/decimal_number.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "lab/physics/plain_text.h"

namespace lab {
namespace {

// Far beyond any double (whose decimal exponents end near 309 and -324), and
// far inside the int range even after a text's own digits shift it.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

bool IsDigit(char8_t c) {
    return c >= u8'0' && c <= u8'9';
}

class Reader {
public:
    explicit Reader(std::u8string_view text) : m_text(text) {}

    bool AtEnd() const { return m_nAt == m_text.size(); }
    char8_t Peek() const { return AtEnd() ? char8_t{0} : m_text[m_nAt]; }
    void Skip() { ++m_nAt; }

    bool Take(char8_t c) {
        if (!AtEnd() && m_text[m_nAt] == c) {
            ++m_nAt;
            return true;
        }
        return false;
    }

    std::u8string_view TakeDigits() {
        const std::size_t nFirst = m_nAt;
        while (!AtEnd() && IsDigit(m_text[m_nAt])) {
            ++m_nAt;
        }
        return m_text.substr(nFirst, m_nAt - nFirst);
    }

private:
    std::u8string_view m_text;
    std::size_t m_nAt = 0;
};

// A sign, or none.
bool TakeSign(Reader& reader) {
    if (reader.Take(u8'-')) {
        return true;
    }
    reader.Take(u8'+');
    return false;
}

// The digits of the exponent, saturated: 1e99999999999 is simply huge.
std::int64_t ExponentValue(std::u8string_view digits, bool bNegative) {
    std::int64_t nValue = 0;
    for (const char8_t c : digits) {
        nValue = std::min(nValue * 10 + (c - u8'0'), kExponentLimit);
    }
    return bNegative ? -nValue : nValue;
}

}  // namespace

std::optional<DecimalNumber> ReadDecimalNumber(std::u8string_view text) {
    Reader reader(TrimBlanks(text));
    DecimalNumber number;
    number.bNegative = TakeSign(reader);
    const std::u8string_view whole = reader.TakeDigits();
    std::u8string_view fraction;
    if (reader.Take(u8'.') || reader.Take(u8',')) {
        fraction = reader.TakeDigits();
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    std::int64_t nExponent = 0;
    if (reader.Peek() == u8'e' || reader.Peek() == u8'E') {
        reader.Skip();
        const bool bNegativeExponent = TakeSign(reader);
        const std::u8string_view digits = reader.TakeDigits();
        if (digits.empty()) {
            return std::nullopt;
        }
        nExponent = ExponentValue(digits, bNegativeExponent);
    }
    if (!reader.AtEnd()) {
        return std::nullopt;
    }

    // The significant digits: leading zeros move the point, trailing zeros
    // say nothing.
    std::string& sDigits = number.magnitude.sDigits;
    sDigits.reserve(whole.size() + fraction.size());
    sDigits.append(whole.begin(), whole.end());
    sDigits.append(fraction.begin(), fraction.end());
    const std::size_t nLeadingZeros = std::min(sDigits.find_first_not_of('0'), sDigits.size());
    sDigits.erase(0, nLeadingZeros);
    const std::size_t nLastNonZero = sDigits.find_last_not_of('0');
    sDigits.erase(nLastNonZero == std::string::npos ? 0 : nLastNonZero + 1);
    if (sDigits.empty()) {
        return number;  // zero, of either sign
    }
    // The text's lengths are far below 2^62, so this cannot overflow.
    const std::int64_t nPoint = static_cast<std::int64_t>(whole.size()) -
                                static_cast<std::int64_t>(nLeadingZeros) + nExponent;
    number.magnitude.nExponent =
        static_cast<int>(std::clamp(nPoint, -kExponentLimit, kExponentLimit));
    return number;
}

}  // namespace lab
