#include "platform/core/pixel_mask.h"

#include <algorithm>

namespace platform {

PixelMask::PixelMask(const RECT& area)
    : area_(area),
      width_(std::max<std::int64_t>(std::int64_t{area.right} - area.left, 0)),
      bits_(static_cast<std::size_t>(
          width_ * std::max<std::int64_t>(std::int64_t{area.bottom} - area.top, 0))) {}

void PixelMask::Add(std::int64_t x, std::int64_t y) {
    AddSpan(x, x + 1, y);
}

void PixelMask::AddSpan(std::int64_t left, std::int64_t right, std::int64_t y) {
    if (y < area_.top || y >= area_.bottom) {
        return;
    }
    const std::int64_t from = std::max<std::int64_t>(left, area_.left);
    const std::int64_t to = std::min<std::int64_t>(right, area_.right);
    for (std::int64_t x = from; x < to; ++x) {
        bits_[static_cast<std::size_t>((y - area_.top) * width_ + (x - area_.left))] = true;
    }
}

bool PixelMask::Contains(std::int64_t x, std::int64_t y) const {
    return x >= area_.left && x < area_.right && y >= area_.top && y < area_.bottom &&
           bits_[static_cast<std::size_t>((y - area_.top) * width_ + (x - area_.left))];
}

}  // namespace platform
