#include "platform/core/client_surface.h"

#include <algorithm>

namespace platform {

void ClientSurface::Resize(int width, int height) {
    const RECT old = ClientRect();
    if (old.right == std::max(width, 0) && old.bottom == std::max(height, 0)) {
        return;  // Qt reports a size again on showing and on reparenting
    }
    pixels_.Resize(width, height, ToPixel(background_));
    const RECT now = ClientRect();
    invalid_.Intersect(now);
    // The newly exposed strips to the right of and below the old area.
    Region exposed;
    exposed.Add(RECT{old.right, 0, now.right, now.bottom});
    exposed.Add(RECT{0, old.bottom, now.right, now.bottom});
    exposed.Intersect(now);
    if (!exposed.IsEmpty()) {
        invalid_.Add(exposed);
        eraseInvalid_ = true;
    }
    Present(now);
}

void ClientSurface::Invalidate(const RECT* area, bool erase) {
    const RECT client = ClientRect();
    Region added(area == nullptr ? client : IntersectRects(*area, client));
    if (added.IsEmpty()) {
        return;
    }
    invalid_.Add(added);
    eraseInvalid_ = eraseInvalid_ || erase;
}

void ClientSurface::Validate() {
    invalid_.Clear();
    eraseInvalid_ = false;
}

Region ClientSurface::BeginPaint(bool* erased) {
    Region area = invalid_;
    const bool erase = eraseInvalid_;
    Validate();
    if (erase) {
        const Pixel fill = ToPixel(background_);
        for (const RECT& r : area.Rects()) {
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    pixels_.Set(x, y, fill);
                }
            }
        }
        Present(area.Bounds());
    }
    if (erased != nullptr) {
        *erased = erase;
    }
    return area;
}

void ClientSurface::Present(const RECT& area) {
    if (!IsEmptyRect(area)) {
        Present(std::vector<RECT>{area});
    }
}

void ClientSurface::Present(const std::vector<RECT>& areas) {
    if (areas.empty()) {
        return;
    }
    for (const RECT& r : areas) {
        presentedPixels_ += static_cast<std::uint64_t>(r.right - r.left) *
                            static_cast<std::uint64_t>(r.bottom - r.top);
    }
    if (presenter_) {
        presenter_(areas);
    }
}

}  // namespace platform
