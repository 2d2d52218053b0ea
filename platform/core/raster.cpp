#include "platform/core/raster.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

Raster::Raster(ClientSurface* surface, Region clip)
    : surface_(surface),
      clip_(std::move(clip)),
      damage_(surface == nullptr ? 0 : surface->Pixels().Width(),
              surface == nullptr ? 0 : surface->Pixels().Height()) {
    CutClip();
}

void Raster::SetClip(Region clip) {
    clip_ = std::move(clip);
    CutClip();
}

void Raster::CutClip() {
    if (surface_ == nullptr) {
        clip_.Clear();
    } else {
        clip_.Intersect(surface_->ClientRect());
    }
    clipBounds_ = clip_.Bounds();
    clipWidth_ = static_cast<unsigned>(std::max(clipBounds_.right - clipBounds_.left, 0));
    clipHeight_ = static_cast<unsigned>(std::max(clipBounds_.bottom - clipBounds_.top, 0));
    clipIsRect_ = clip_.Rects().size() <= 1;
}

void Raster::FillSpan(std::int64_t left, std::int64_t right, std::int64_t y, Pixel p,
                      Marking marking) {
    if (y < clipBounds_.top || y >= clipBounds_.bottom) {
        return;
    }
    const int from = static_cast<int>(std::max<std::int64_t>(left, clipBounds_.left));
    const int to = static_cast<int>(std::min<std::int64_t>(right, clipBounds_.right));
    const int row = static_cast<int>(y);
    if (!clipIsRect_) {
        for (int x = from; x < to; ++x) {
            Plot(x, row, p);
        }
        return;
    }
    Pixel* const pixels = surface_->Pixels().Row(row);
    if (marking == Marking::WholeSpan) {
        if (from < to) {
            std::fill(pixels + from, pixels + to, p);
            damage_.MarkSpan(from, to, row);
        }
        return;
    }
    // Only the tiles in which a pixel changes are marked: an axis drawn again
    // over itself sends nothing to the screen. A tile's width of pixels at a
    // time, which the compiler compares and fills in a few wide steps.
    constexpr int kTile = DamageTiles::kTileSize;
    const std::uint64_t pair = (std::uint64_t{p} << 32) | p;
    int runStart = -1;  // of tiles whose pixels change
    for (int x = from; x < to;) {
        const int end = std::min(to, (x | (kTile - 1)) + 1);
        std::uint64_t differ = 0;
        if (end - x == kTile) {  // a whole tile: two pixels at a time
            for (int i = 0; i < kTile; i += 2) {
                std::uint64_t two;
                std::memcpy(&two, pixels + x + i, sizeof two);
                differ |= two ^ pair;
            }
        } else {
            for (int i = x; i < end; ++i) {
                differ |= pixels[i] ^ p;
            }
        }
        if (differ != 0) {
            std::fill(pixels + x, pixels + end, p);
            runStart = runStart < 0 ? x : runStart;
        } else if (runStart >= 0) {
            damage_.MarkSpan(runStart, x, row);
            runStart = -1;
        }
        x = end;
    }
    if (runStart >= 0) {
        damage_.MarkSpan(runStart, to, row);
    }
}

void Raster::Flush() {
    if (surface_ != nullptr && damage_.Any()) {
        surface_->Present(damage_.Rects());
    }
    damage_.Clear();
}

}  // namespace platform
