// Text drawn on a client surface with the built-in bitmap font.
//
// Each code point takes one cell of the font; the text's box is the row of
// cells. The reference point is the box's left edge, right edge (TA_RIGHT:
// the box ends just before it) or centre (TA_CENTER: the left half rounded
// down), and its top (TA_TOP), bottom (TA_BOTTOM: the box ends just above it)
// or baseline (TA_BASELINE: the first row below the ascent). A transparent
// background leaves every pixel but the glyphs' ink; an opaque one gives the
// rest of the box the background colour. A code point without a glyph draws
// a box the size of a capital letter.
#pragma once

#include <string_view>

#include "platform/core/bitmap_font.h"
#include "platform/core/raster.h"

namespace platform {

struct TextStyle {
    COLORREF color = RGB(0, 0, 0);
    COLORREF background = RGB(255, 255, 255);
    bool opaque = true;
    UINT align = 0;  // TA_ flags
};

class TextPainter {
public:
    explicit TextPainter(const BitmapFont& font) : font_(font) {}

    // The size of the box of `length` code points.
    SIZE Extent(std::size_t length) const;
    // Draws `text` with its reference point at (x, y); returns the box's right
    // edge, where text that follows starts.
    std::int64_t Draw(Raster& raster, std::int64_t x, std::int64_t y, std::u32string_view text,
                      const TextStyle& style) const;

private:
    struct Span {
        std::int64_t left, top, right, bottom;
    };
    Span Place(std::int64_t x, std::int64_t y, std::size_t length, UINT align) const;

    const BitmapFont& font_;
};

}  // namespace platform
