#include "platform/core/drawing_objects.h"

#include <algorithm>

namespace platform {

std::optional<PenSpec> MakePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) {
        return std::nullopt;
    }
    return PenSpec{style, std::clamp(width, 1, kMaxPenWidth), color & 0x00FFFFFF};
}

std::optional<PenSpec> StockPen(int index) {
    switch (index) {
        case WHITE_PEN:
            return PenSpec{PS_SOLID, 1, RGB(255, 255, 255)};
        case BLACK_PEN:
            return PenSpec{PS_SOLID, 1, RGB(0, 0, 0)};
        case NULL_PEN:
            return PenSpec{PS_NULL, 1, RGB(0, 0, 0)};
        default:
            return std::nullopt;
    }
}

std::optional<BrushSpec> StockBrush(int index) {
    switch (index) {
        case WHITE_BRUSH:
            return BrushSpec{false, RGB(255, 255, 255)};
        case LTGRAY_BRUSH:
            return BrushSpec{false, RGB(192, 192, 192)};
        case GRAY_BRUSH:
            return BrushSpec{false, RGB(128, 128, 128)};
        case DKGRAY_BRUSH:
            return BrushSpec{false, RGB(64, 64, 64)};
        case BLACK_BRUSH:
            return BrushSpec{false, RGB(0, 0, 0)};
        case NULL_BRUSH:
            return BrushSpec{true, RGB(0, 0, 0)};
        default:
            return std::nullopt;
    }
}

}  // namespace platform
