// A set of pixels inside a rectangle, one bit each: what a figure's outline
// will cover, so that its fill can leave those pixels alone and a figure
// drawn again over itself changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/framework/win_types.h"

namespace platform {

class PixelMask {
public:
    explicit PixelMask(const RECT& area);

    const RECT& Area() const { return area_; }
    // Pixels outside the area are never in the set.
    void Add(std::int64_t x, std::int64_t y);
    // Columns left to right - 1 of row y.
    void AddSpan(std::int64_t left, std::int64_t right, std::int64_t y);
    bool Contains(std::int64_t x, std::int64_t y) const;

private:
    RECT area_;
    std::int64_t width_;
    std::vector<bool> bits_;
};

}  // namespace platform
