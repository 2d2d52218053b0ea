// The kept client area of a top-level window: an image that the program draws
// into, and the part of it that waits for a paint. Pixels stay until the
// program draws over them; the screen only ever shows this image.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/region.h"
#include "platform/core/surface.h"

namespace platform {

class ClientSurface {
public:
    explicit ClientSurface(COLORREF background) : background_(background) {}

    const Surface& Pixels() const { return pixels_; }
    Surface& Pixels() { return pixels_; }
    RECT ClientRect() const { return RECT{0, 0, pixels_.Width(), pixels_.Height()}; }

    // A larger client area brings new pixels, which wait for a paint with erase.
    void Resize(int width, int height);

    // `area` null means the whole client area. The erase request accumulates
    // until the next paint.
    void Invalidate(const RECT* area, bool erase);
    void Validate();
    bool NeedsPaint() const { return !invalid_.IsEmpty(); }

    // Starts a paint: returns the invalid area, erased to the background first
    // when an erase was asked for, and leaves nothing invalid.
    Region BeginPaint(bool* erased);

    // Shows the changed pixels inside `area`, or inside the rectangles of
    // `areas`, on the screen. The rectangles come in rows from top to bottom,
    // left to right within a row, and do not overlap.
    void Present(const RECT& area);
    void Present(const std::vector<RECT>& areas);
    void SetPresenter(std::function<void(const std::vector<RECT>&)> presenter) {
        presenter_ = std::move(presenter);
    }
    // The pixels handed to the screen so far, counted for measuring.
    std::uint64_t PresentedPixels() const { return presentedPixels_; }

private:
    Surface pixels_;
    COLORREF background_;
    Region invalid_;
    bool eraseInvalid_ = false;
    std::function<void(const std::vector<RECT>&)> presenter_;
    std::uint64_t presentedPixels_ = 0;
};

}  // namespace platform
