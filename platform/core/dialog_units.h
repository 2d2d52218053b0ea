// Dialog units to pixels. Templates give places and sizes in dialog units so
// that they follow the dialog font; the base units stay 6 x 13 pixels (a
// horizontal unit is 6/4 pixel, a vertical one 13/8) whatever font stands in
// for the dialog font, so that controls keep their pixel places.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kBaseUnitX = 6;
inline constexpr int kBaseUnitY = 13;

// a * b / c, rounded to the nearest whole number, halves away from zero.
constexpr int MulDiv(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

constexpr int DialogUnitsToPixelsX(int units) {
    return MulDiv(units, kBaseUnitX, 4);
}
constexpr int DialogUnitsToPixelsY(int units) {
    return MulDiv(units, kBaseUnitY, 8);
}

}  // namespace platform
