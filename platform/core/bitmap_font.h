// The font of text drawn on client surfaces: one built into the program, so
// that every backend draws the same pixels. Each code point takes one cell.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/bitmap_font_data.h"

namespace platform {

class BitmapFont {
public:
    // The font converted at build time (cmake/BuiltInFont.cmake).
    static const BitmapFont& BuiltIn();

    explicit BitmapFont(const BitmapFontData& data);

    int CellWidth() const { return data_.cellWidth; }
    int CellHeight() const { return data_.cellHeight; }
    int Ascent() const { return data_.ascent; }
    int Descent() const { return data_.cellHeight - data_.ascent; }

    // The glyph's CellHeight() rows, the highest bit of each the left column,
    // or null when the font has none.
    const std::uint8_t* Find(char32_t c) const;
    // The glyph, or a box of the size of a capital letter when the font has
    // none: a missing character stays visible.
    const std::uint8_t* GlyphOrBox(char32_t c) const;

private:
    const BitmapFontData& data_;
    std::vector<std::uint8_t> box_;
};

}  // namespace platform
