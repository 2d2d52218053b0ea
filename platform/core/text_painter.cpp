#include "platform/core/text_painter.h"

#include <algorithm>
#include <limits>

#include "platform/framework/win_gdi.h"

namespace platform {

SIZE TextPainter::Extent(std::size_t length) const {
    const std::uint64_t width = std::min<std::uint64_t>(
        std::uint64_t{length} * static_cast<std::uint64_t>(font_.CellWidth()),
        std::numeric_limits<std::int32_t>::max());
    return SIZE{static_cast<std::int32_t>(width), font_.CellHeight()};
}

TextPainter::Span TextPainter::Place(std::int64_t x, std::int64_t y, std::size_t length,
                                     UINT align) const {
    // At most 2^32 cells reach a surface anyway.
    const std::int64_t width =
        static_cast<std::int64_t>(std::min<std::uint64_t>(length, std::uint64_t{1} << 32)) *
        font_.CellWidth();
    std::int64_t left = x;
    if ((align & TA_CENTER) == TA_CENTER) {
        left = x - width / 2;
    } else if ((align & TA_CENTER) == TA_RIGHT) {
        left = x - width;
    }
    std::int64_t top = y;
    if ((align & TA_BASELINE) == TA_BASELINE) {
        top = y - font_.Ascent();
    } else if ((align & TA_BASELINE) == TA_BOTTOM) {
        top = y - font_.CellHeight();
    }
    return Span{left, top, left + width, top + font_.CellHeight()};
}

std::int64_t TextPainter::Draw(Raster& raster, std::int64_t x, std::int64_t y,
                               std::u32string_view text, const TextStyle& style) const {
    const Span box = Place(x, y, text.size(), style.align);
    const RECT& clip = raster.Bounds();
    const std::int64_t top = std::max<std::int64_t>(box.top, clip.top);
    const std::int64_t bottom = std::min<std::int64_t>(box.bottom, clip.bottom);
    if (top >= bottom || box.right <= clip.left || box.left >= clip.right) {
        return box.right;
    }
    // Only the cells that reach the clip.
    const int cell = font_.CellWidth();
    const std::int64_t first = std::max<std::int64_t>(0, (clip.left - box.left) / cell);
    const std::int64_t last = std::min<std::int64_t>(static_cast<std::int64_t>(text.size()),
                                                     (clip.right - box.left + cell - 1) / cell);
    const Pixel ink = ToPixel(style.color);
    const Pixel paper = ToPixel(style.background);
    // Each pixel once, in its final colour: a label drawn again over itself
    // changes nothing.
    for (std::int64_t i = first; i < last; ++i) {
        const std::uint8_t* glyph = font_.GlyphOrBox(text[static_cast<std::size_t>(i)]);
        const std::int64_t left = box.left + i * cell;
        for (std::int64_t row = top; row < bottom; ++row) {
            const std::uint8_t bits = glyph[row - box.top];
            for (int column = 0; column < cell; ++column) {
                if ((bits & (0x80 >> column)) != 0) {
                    raster.Plot64(left + column, row, ink);
                } else if (style.opaque) {
                    raster.Plot64(left + column, row, paper);
                }
            }
        }
    }
    return box.right;
}

}  // namespace platform
