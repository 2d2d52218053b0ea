#include "lab/views/axis_text.h"

#include <string>

namespace lab {

std::u8string DecimalText(long long nNumber, int nDecimals) {
    // The digits of |n|, without the sign's overflow at the lowest number.
    std::string digits = std::to_string(nNumber);
    const bool bNegative = digits.front() == '-';
    if (bNegative) {
        digits.erase(digits.begin());
    }
    if (digits == "0") {
        return u8"0";
    }
    // Trailing zeros go into the exponent: |n| = digits x 10^-nDecimals.
    while (digits.back() == '0') {
        digits.pop_back();
        --nDecimals;
    }
    const int nDigits = static_cast<int>(digits.size());
    // nWhole digits before the point (none or fewer when it is below 1).
    const int nWhole = nDigits - nDecimals;
    std::u8string text = bNegative ? u8"-" : u8"";
    const auto append = [&text](std::string_view part) { text.append(part.begin(), part.end()); };
    if (nWhole > 7 || nWhole < -3) {
        append(std::string_view(digits).substr(0, 1));
        if (nDigits > 1) {
            append(".");
            append(std::string_view(digits).substr(1));
        }
        append("e");
        append(std::to_string(nWhole - 1));
    } else if (nDecimals <= 0) {
        append(digits);
        append(std::string(static_cast<std::size_t>(-nDecimals), '0'));
    } else if (nWhole <= 0) {
        append("0.");
        append(std::string(static_cast<std::size_t>(-nWhole), '0'));
        append(digits);
    } else {
        append(std::string_view(digits).substr(0, static_cast<std::size_t>(nWhole)));
        append(".");
        append(std::string_view(digits).substr(static_cast<std::size_t>(nWhole)));
    }
    return text;
}

}  // namespace lab
