// What the fuzz targets hold the code to, written a second way where the code
// under test has a rule worth checking against.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// A broken rule is a crash, so that the fuzzer keeps the input that broke it.
inline void Require(bool holds, const char* rule, std::string_view detail = {}) {
    if (!holds) {
        std::fprintf(stderr, "rule broken: %s [%.*s]\n", rule, static_cast<int>(detail.size()),
                     detail.data());
        std::abort();
    }
}

// Optional "-", integer digits without a leading zero (or a single 0), ".",
// exactly four decimals.
inline bool IsFourDecimalText(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point != 5) {
        return false;
    }
    if (point > 1 && text.front() == '0') {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != point && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    return true;
}

// Adds one to a string of decimal digits; a carry out of the first digit
// puts a new "1" in front.
inline void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The readout by another road: the C library spells out the exact decimal
// value (no double has more than 767 significant digits), then the two
// rounding stages work on that text. Each stage looks at one digit only and
// rounds a 5 up: first at the 18th significant digit, then at the fifth
// decimal.
inline std::string ReferenceReadout(double value) {
    if (std::isnan(value)) {
        return "1.#NAN";
    }
    const std::string sign = value < 0.0 ? "-" : "";
    if (std::isinf(value)) {
        return sign + "1.#INF";
    }
    char buffer[800];
    std::snprintf(buffer, sizeof buffer, "%.770e", std::fabs(value));
    const std::string exact(buffer);  // d.ddd...e+XX
    const std::size_t e = exact.find('e');
    std::string digits = exact.substr(0, 1) + exact.substr(2, e - 2);
    int point = std::atoi(exact.c_str() + e + 1) + 1;  // value = 0.digits x 10^point
    if (value != 0.0) {
        const bool up = digits[17] >= '5';
        digits.resize(17);
        if (up) {
            IncrementDigits(digits);
            if (digits.size() > 17) {
                ++point;
            }
        }
    }
    // Lay the digits out in a fixed frame of `point` integer digits and five
    // decimals, the fifth deciding the fourth.
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    digits.resize(static_cast<std::size_t>(point) + 5, '0');
    const bool up = digits.back() >= '5';
    digits.pop_back();
    if (up) {
        IncrementDigits(digits);
    }
    std::string whole = digits.substr(0, digits.size() - 4);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    return sign + whole + "." + digits.substr(digits.size() - 4);
}

}  // namespace fuzz
