#include "platform/core/surface.h"

#include <algorithm>

namespace platform {

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Surface::Resize(int width, int height, Pixel fill) {
    Surface resized(width, height, fill);
    const int keepWidth = std::min(width_, resized.width_);
    const int keepHeight = std::min(height_, resized.height_);
    for (int y = 0; y < keepHeight; ++y) {
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)), keepWidth,
                    resized.pixels_.begin() + static_cast<std::ptrdiff_t>(resized.Index(0, y)));
    }
    *this = std::move(resized);
}

}  // namespace platform
