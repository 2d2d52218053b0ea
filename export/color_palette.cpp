#include "color_palette.h"

namespace tarvelo_export {

ColorPalette::ColorPalette(int reserved)
    : colors_(static_cast<std::size_t>(reserved), platform::Pixel{0xFF000000u}),
      reserved_(static_cast<std::size_t>(reserved)) {}

std::optional<std::uint8_t> ColorPalette::IndexOf(platform::Pixel color) {
    color |= 0xFF000000u;
    // Neighbouring pixels mostly share a colour.
    if (haveLast_ && color == lastColor_) {
        return lastIndex_;
    }
    std::size_t index = reserved_;
    while (index < colors_.size() && colors_[index] != color) {
        ++index;
    }
    if (index == colors_.size()) {
        if (colors_.size() == 256) {
            return std::nullopt;
        }
        colors_.push_back(color);
    }
    lastColor_ = color;
    lastIndex_ = static_cast<std::uint8_t>(index);
    haveLast_ = true;
    return lastIndex_;
}

}  // namespace tarvelo_export
