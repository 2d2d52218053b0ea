// The glyphs of the font built into the program, as tools/font_to_table
// writes them at build time: every glyph one cell of the same size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Code points first .. first + count - 1 have the glyphs glyph, glyph + 1...
struct GlyphRun {
    char32_t first;
    std::uint32_t count;
    std::uint32_t glyph;
};

struct BitmapFontData {
    int cellWidth;  // at most 8
    int cellHeight;
    int ascent;            // rows above the baseline
    const GlyphRun* runs;  // ascending, apart
    std::size_t runCount;
    // cellHeight bytes a glyph, the top row first; the highest bit of a row
    // is the cell's left column.
    const std::uint8_t* rows;
    std::size_t glyphCount;
};

extern const BitmapFontData kBuiltInFontData;

}  // namespace platform
