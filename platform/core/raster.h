// The pixels that a drawing context may change: a window's client surface
// seen through a clip. Every write drops what lies outside the clip, whatever
// the coordinates, and records the tiles it changed so that only those reach
// the screen.
#pragma once

#include <cstdint>

#include "platform/core/client_surface.h"
#include "platform/core/damage_tiles.h"

namespace platform {

class Raster {
public:
    // `surface` may be null: nothing is then visible.
    Raster(ClientSurface* surface, Region clip);
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    const Region& Clip() const { return clip_; }
    // The clip becomes `clip`, cut to the surface.
    void SetClip(Region clip);
    // The rectangle around the clip; nothing outside it is ever written.
    const RECT& Bounds() const { return clipBounds_; }

    bool Visible(int x, int y) const {
        // Unsigned differences: one comparison per axis, whatever the numbers.
        return static_cast<unsigned>(x) - static_cast<unsigned>(clipBounds_.left) < clipWidth_ &&
               static_cast<unsigned>(y) - static_cast<unsigned>(clipBounds_.top) < clipHeight_ &&
               (clipIsRect_ || clip_.Contains(x, y));
    }
    // Any coordinates: 64-bit ones are checked against the clip first.
    bool Visible64(std::int64_t x, std::int64_t y) const {
        return x >= clipBounds_.left && x < clipBounds_.right && y >= clipBounds_.top &&
               y < clipBounds_.bottom && Visible(static_cast<int>(x), static_cast<int>(y));
    }
    void Plot(int x, int y, Pixel p) {
        if (Visible(x, y)) {
            Store(x, y, p);
        }
    }
    void Plot64(std::int64_t x, std::int64_t y, Pixel p) {
        if (Visible64(x, y)) {
            Store(static_cast<int>(x), static_cast<int>(y), p);
        }
    }
    // (x, y) must be visible.
    void Store(int x, int y, Pixel p) {
        Pixel& at = surface_->Pixels().Row(y)[x];
        if (at != p) {
            at = p;
            damage_.Mark(x, y);
        }
    }
    Pixel At(int x, int y) const { return surface_->Pixels().At(x, y); }

    // How a span marks what it changed. A line, such as an axis drawn again
    // each tick, marks only the tiles whose pixels change; an area fill comes
    // with a paint that shows all of it anyway, and is not compared first.
    enum class Marking { ChangedTiles, WholeSpan };
    // Columns left to right - 1 of row y, whatever the numbers.
    void FillSpan(std::int64_t left, std::int64_t right, std::int64_t y, Pixel p, Marking marking);

    // Hands what was drawn since the last call to the screen.
    void Flush();

private:
    // Cuts the clip to the surface and notes its bounds.
    void CutClip();

    ClientSurface* surface_;
    Region clip_;
    RECT clipBounds_{0, 0, 0, 0};
    unsigned clipWidth_ = 0;
    unsigned clipHeight_ = 0;
    bool clipIsRect_ = true;
    DamageTiles damage_;
};

}  // namespace platform
