#include "platform/web/canvas_presenter.h"

#include <algorithm>

#include "platform/web/page_bridge.h"

namespace platform::web {

void CanvasPresenter::Present(const std::vector<RECT>& areas) {
    const Surface& pixels = surface_.Pixels();
    std::vector<RECT> rects;
    if (pixels.Width() != width_ || pixels.Height() != height_) {
        // A new size: the page takes the whole area again.
        width_ = pixels.Width();
        height_ = pixels.Height();
        rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
        rects.push_back(surface_.ClientRect());
    } else {
        rects.reserve(areas.size());
        for (const RECT& r : areas) {
            const RECT clipped = IntersectRects(r, surface_.ClientRect());
            if (!IsEmptyRect(clipped)) {
                rects.push_back(clipped);
            }
        }
    }
    if (rects.empty()) {
        return;
    }
    const std::size_t width = static_cast<std::size_t>(width_);
    for (const RECT& r : rects) {
        for (int y = r.top; y < r.bottom; ++y) {
            const Pixel* from = pixels.Data() + static_cast<std::size_t>(y) * width;
            std::uint32_t* to = rgba_.data() + static_cast<std::size_t>(y) * width;
            std::transform(from + r.left, from + r.right, to + r.left, ToCanvasPixel);
        }
    }
    page::Present(window_, rgba_.data(), width_, height_, rects);
}

}  // namespace platform::web
