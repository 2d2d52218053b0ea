// The colours of a picture in the order they first appear, each with its
// index in a colour table; at most 256 entries, some of which a caller may
// reserve before the first colour.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/pixel_color.h"

namespace tarvelo_export {

class ColorPalette {
public:
    // Indices below `reserved` are left for the caller (a transparent entry).
    explicit ColorPalette(int reserved = 0);

    // The index of `color`, added when new; nothing when the table is full.
    std::optional<std::uint8_t> IndexOf(platform::Pixel color);

    // Entries, reserved ones first (their colour is black).
    int Size() const { return static_cast<int>(colors_.size()); }
    platform::Pixel At(int index) const { return colors_[static_cast<std::size_t>(index)]; }

private:
    std::vector<platform::Pixel> colors_;
    std::size_t reserved_;
    platform::Pixel lastColor_ = 0;
    std::uint8_t lastIndex_ = 0;
    bool haveLast_ = false;
};

}  // namespace tarvelo_export
