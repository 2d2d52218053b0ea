// A pen for the lines and outlines a CDC draws: a style (solid, dashed,
// dotted... or null), a width in pixels and a colour. A drawing context keeps
// a copy of what it selects.
#pragma once

#include <optional>

#include "platform/core/drawing_objects.h"

class CPen {
public:
    CPen() = default;
    // An object without a pen when the style is unknown, as CreatePen fails.
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;

    // PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL or
    // PS_INSIDEFRAME; widths below 1 draw one pixel wide. FALSE for another
    // style, or when the object already holds a pen.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    // WHITE_PEN, BLACK_PEN or NULL_PEN.
    BOOL CreateStockObject(int nIndex);
    BOOL DeleteObject();
    // Null until a pen is created.
    const platform::PenSpec* GetSafeHandle() const { return pen_ ? &*pen_ : nullptr; }

private:
    std::optional<platform::PenSpec> pen_;
};
