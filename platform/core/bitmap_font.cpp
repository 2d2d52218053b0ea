#include "platform/core/bitmap_font.h"

#include <algorithm>

namespace platform {

const BitmapFont& BitmapFont::BuiltIn() {
    static const BitmapFont font(kBuiltInFontData);
    return font;
}

BitmapFont::BitmapFont(const BitmapFontData& data)
    : data_(data), box_(static_cast<std::size_t>(data.cellHeight), 0) {
    // Columns 0 to width - 2, from as far below the top as the descent goes
    // below the baseline down to the baseline: the frame of a capital.
    const auto full = static_cast<std::uint8_t>(0xFF << (9 - data.cellWidth));
    const auto sides = static_cast<std::uint8_t>(0x80 | (0x80 >> (data.cellWidth - 2)));
    const int top = Descent();
    const int bottom = data.ascent - 1;
    for (int row = top; row <= bottom; ++row) {
        box_[static_cast<std::size_t>(row)] = (row == top || row == bottom) ? full : sides;
    }
}

const std::uint8_t* BitmapFont::Find(char32_t c) const {
    const GlyphRun* end = data_.runs + data_.runCount;
    // The last run that starts at or before c.
    const GlyphRun* run = std::upper_bound(
        data_.runs, end, c, [](char32_t value, const GlyphRun& r) { return value < r.first; });
    if (run == data_.runs) {
        return nullptr;
    }
    --run;
    if (c - run->first >= run->count) {
        return nullptr;
    }
    return data_.rows + static_cast<std::size_t>(run->glyph + (c - run->first)) *
                            static_cast<std::size_t>(data_.cellHeight);
}

const std::uint8_t* BitmapFont::GlyphOrBox(char32_t c) const {
    const std::uint8_t* glyph = Find(c);
    return glyph != nullptr ? glyph : box_.data();
}

}  // namespace platform
