// Shows a dialog's kept client surface on its canvas: the changed rectangles
// are converted to the canvas's RGBA order in a copy of the whole area that
// the page reads from, and only they are put on the canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/client_surface.h"

namespace platform::web {

class CanvasPresenter {
public:
    CanvasPresenter(int window, const ClientSurface& surface)
        : window_(window), surface_(surface) {}

    void Present(const std::vector<RECT>& areas);

private:
    int window_;
    const ClientSurface& surface_;
    std::vector<std::uint32_t> rgba_;  // the page's copy of the client area
    int width_ = 0;
    int height_ = 0;
};

// 0xFFRRGGBB, as the surface keeps a pixel, to the bytes R, G, B, A in memory.
constexpr std::uint32_t ToCanvasPixel(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

}  // namespace platform::web
