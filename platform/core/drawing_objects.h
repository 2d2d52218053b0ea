// What pens and brushes draw with, as a drawing context keeps a copy of the
// one selected: deleting a pen or brush that is still selected changes
// nothing drawn after.
#pragma once

#include <optional>

#include "platform/framework/win_gdi.h"
#include "platform/framework/win_messages.h"

namespace platform {

struct PenSpec {
    int style = PS_SOLID;  // PS_NULL draws nothing
    int width = 1;         // in pixels; 0 and below draw one pixel wide
    COLORREF color = RGB(0, 0, 0);
};

struct BrushSpec {
    bool hollow = false;  // the null brush: fills nothing
    COLORREF color = RGB(255, 255, 255);
};

// Widths above this draw this wide: a pen's cost grows with its square.
inline constexpr int kMaxPenWidth = 64;

// Null when `style` is none that CreatePen knows.
std::optional<PenSpec> MakePen(int style, int width, COLORREF color);

// The stock pens and brushes; null for another index.
std::optional<PenSpec> StockPen(int index);
std::optional<BrushSpec> StockBrush(int index);

}  // namespace platform
