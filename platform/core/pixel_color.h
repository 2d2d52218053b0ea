// The one place where COLORREF values (0x00BBGGRR) meet the pixel layout of
// client surfaces (0xFFRRGGBB, which Qt shows as-is).
#pragma once

#include <cstdint>

#include "platform/framework/win_types.h"

namespace platform {

using Pixel = std::uint32_t;

constexpr Pixel ToPixel(COLORREF c) {
    return 0xFF000000u | (static_cast<Pixel>(GetRValue(c)) << 16) |
           (static_cast<Pixel>(GetGValue(c)) << 8) | static_cast<Pixel>(GetBValue(c));
}

constexpr COLORREF ToColorRef(Pixel p) {
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

}  // namespace platform
