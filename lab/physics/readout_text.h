// Numbers as the Lab's readouts, descriptions and announcements write them:
// the classic program's four-decimal format, "-" as the minus sign, as UTF-8
// text (std::u8string, so that the framework shows it as Unicode and never as
// the classic program's single-byte text), with the signs the Lab uses.
#pragma once

#include <string>
#include <string_view>

namespace lab {

inline constexpr std::u8string_view kOhmSign = u8"\u03a9";       // Ω
inline constexpr std::u8string_view kLambda = u8"\u03bb";        // λ
inline constexpr std::u8string_view kAngleSign = u8"\u2220";     // ∠
inline constexpr std::u8string_view kDegreeSign = u8"\u00b0";    // °
inline constexpr std::u8string_view kInfinitySign = u8"\u221e";  // ∞

// e.g. "0.4472", "-0.5000", "150.0000".
std::u8string ReadoutNumber(double dValue);

// The number and a unit after a space, e.g. "0.7500 V", "6.9897 dB".
std::u8string ReadoutWithUnit(double dValue, std::u8string_view unit);

// ASCII text as UTF-8 text.
std::u8string FromAscii(std::string_view text);

}  // namespace lab
