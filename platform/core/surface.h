// A rectangular image of pixels, row-major from the top-left corner.
#pragma once

#include <vector>

#include "platform/core/pixel_color.h"

namespace platform {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel p) { pixels_[Index(x, y)] = p; }
    const Pixel* Data() const { return pixels_.data(); }
    // Row y, Width() pixels from the left.
    Pixel* Row(int y) { return pixels_.data() + Index(0, y); }

    // Changes the size, keeping the pixels of the area both sizes share; new
    // pixels take `fill`.
    void Resize(int width, int height, Pixel fill);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace platform
