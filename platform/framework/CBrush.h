// A brush for what a CDC fills: a solid colour, or the null brush, which
// fills nothing. A drawing context keeps a copy of what it selects.
#pragma once

#include <optional>

#include "platform/core/drawing_objects.h"

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    // FALSE when the object already holds a brush.
    BOOL CreateSolidBrush(COLORREF crColor);
    // WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH or
    // NULL_BRUSH (HOLLOW_BRUSH).
    BOOL CreateStockObject(int nIndex);
    BOOL DeleteObject();
    // Null until a brush is created.
    const platform::BrushSpec* GetSafeHandle() const { return brush_ ? &*brush_ : nullptr; }

private:
    std::optional<platform::BrushSpec> brush_;
};
