// The kept client area of a top-level window: an image that the program draws
// into, and the part of it that waits for a paint. Pixels stay until the
// program draws over them; the screen only ever shows this image.
#pragma once

#include <functional>

#include "platform/region.h"
#include "platform/surface.h"

namespace platform {

class ClientSurface {
public:
    explicit ClientSurface(COLORREF background) : background_(background) {}

    const Surface& Pixels() const { return pixels_; }
    Surface& Pixels() { return pixels_; }
    RECT ClientRect() const { return RECT{0, 0, pixels_.Width(), pixels_.Height()}; }
    COLORREF Background() const { return background_; }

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

    // Shows the changed pixels inside `area` on the screen.
    void Present(const RECT& area) const;
    void SetPresenter(std::function<void(const RECT&)> presenter) {
        presenter_ = std::move(presenter);
    }

private:
    Surface pixels_;
    COLORREF background_;
    Region invalid_;
    bool eraseInvalid_ = false;
    std::function<void(const RECT&)> presenter_;
};

}  // namespace platform
