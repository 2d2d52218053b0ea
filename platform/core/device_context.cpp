#include "platform/core/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/core/icon.h"

namespace platform {
namespace {

bool IsPen(int index) {
    return index >= WHITE_PEN && index <= NULL_PEN;
}
bool IsBrush(int index) {
    return index >= WHITE_BRUSH && index <= NULL_BRUSH;
}

// Stock pens and brushes are solid; the null ones draw nothing.
std::optional<Pixel> StockColor(int index) {
    switch (index) {
        case WHITE_BRUSH:
        case WHITE_PEN:
            return ToPixel(RGB(255, 255, 255));
        case LTGRAY_BRUSH:
            return ToPixel(RGB(192, 192, 192));
        case GRAY_BRUSH:
            return ToPixel(RGB(128, 128, 128));
        case DKGRAY_BRUSH:
            return ToPixel(RGB(64, 64, 64));
        case BLACK_BRUSH:
        case BLACK_PEN:
            return ToPixel(RGB(0, 0, 0));
        default:
            return std::nullopt;
    }
}

}  // namespace

DeviceContext::DeviceContext(ClientSurface* surface, Region clip)
    : surface_(surface),
      clip_(std::move(clip)),
      damage_(surface == nullptr ? 0 : surface->Pixels().Width(),
              surface == nullptr ? 0 : surface->Pixels().Height()) {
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

DeviceContext::~DeviceContext() {
    Flush();
}

int DeviceContext::SelectStockObject(int index) {
    if (IsPen(index)) {
        return std::exchange(pen_, index);
    }
    if (IsBrush(index)) {
        return std::exchange(brush_, index);
    }
    return -1;
}

void DeviceContext::FillSpan(std::int64_t left, std::int64_t right, std::int64_t y, Pixel p,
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

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    // Clip the loops to the reachable area first so that huge rectangles cost
    // no more than the pixels they can change.
    const RECT reach = IntersectRects(RECT{left, top, right, bottom}, clipBounds_);
    if (IsEmptyRect(reach)) {
        return;
    }
    const std::optional<Pixel> pen = StockColor(pen_);
    const std::optional<Pixel> brush = StockColor(brush_);
    // Without a pen the filled figure is one pixel smaller to the right and
    // below, as the outline would have been there.
    const int inset = pen ? 1 : 0;
    if (brush) {
        const RECT inside =
            IntersectRects(RECT{left + inset, top + inset, right - 1, bottom - 1}, reach);
        for (int y = inside.top; y < inside.bottom; ++y) {
            FillSpan(inside.left, inside.right, y, *brush, Marking::WholeSpan);
        }
    }
    if (pen) {
        for (int y : {top, bottom - 1}) {
            if (y >= reach.top && y < reach.bottom) {
                FillSpan(reach.left, reach.right, y, *pen, Marking::WholeSpan);
            }
        }
        for (int x : {left, right - 1}) {
            if (x >= reach.left && x < reach.right) {
                for (int y = reach.top; y < reach.bottom; ++y) {
                    Plot(x, y, *pen);
                }
            }
        }
    }
}

POINT DeviceContext::MoveTo(int x, int y) {
    return std::exchange(position_, POINT{x, y});
}

void DeviceContext::LineTo(int x, int y) {
    const std::optional<Pixel> pen = StockColor(pen_);
    const POINT from = std::exchange(position_, POINT{x, y});
    if (!pen) {
        return;
    }
    // Steps along the longer axis from the start point up to, not including,
    // the end point; the other coordinate is the nearest one to the ideal
    // line. Only the steps inside the reachable columns (or rows) are walked,
    // so far-away end points cost nothing.
    const std::int64_t dx = static_cast<std::int64_t>(x) - from.x;
    const std::int64_t dy = static_cast<std::int64_t>(y) - from.y;
    if (dy == 0) {  // a row, such as an axis: one span
        FillSpan(dx > 0 ? from.x : std::int64_t{x} + 1, dx > 0 ? x : std::int64_t{from.x} + 1, y,
                 *pen, Marking::ChangedTiles);
        return;
    }
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = xMajor ? from.x : from.y;
    const std::int64_t minor0 = xMajor ? from.y : from.x;
    const std::int64_t steps = std::llabs(xMajor ? dx : dy);
    const std::int64_t rise = std::llabs(xMajor ? dy : dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t lo = xMajor ? clipBounds_.left : clipBounds_.top;
    const std::int64_t hi = xMajor ? clipBounds_.right : clipBounds_.bottom;
    std::int64_t first = majorSign > 0 ? lo - major0 : major0 - hi + 1;
    std::int64_t last = majorSign > 0 ? hi - major0 : major0 - lo + 1;  // exclusive
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, steps);
    if (first >= last) {
        return;
    }
    // offset(i) = round(i * rise / steps) = floor((2 i rise + steps) / (2 steps)),
    // carried from step to step: rise <= steps, so it grows by at most one.
    const std::int64_t denominator = 2 * steps;
    const __int128 start = 2 * static_cast<__int128>(first) * rise + steps;
    auto offset = static_cast<std::int64_t>(start / denominator);
    auto remainder = static_cast<std::int64_t>(start % denominator);
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t major = major0 + majorSign * i;
        const std::int64_t minor = minor0 + minorSign * offset;
        const std::int64_t px = xMajor ? major : minor;
        const std::int64_t py = xMajor ? minor : major;
        if (px >= clipBounds_.left && px < clipBounds_.right && py >= clipBounds_.top &&
            py < clipBounds_.bottom) {
            Plot(static_cast<int>(px), static_cast<int>(py), *pen);
        }
        remainder += 2 * rise;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        }
    }
}

COLORREF DeviceContext::GetPixel(int x, int y) const {
    if (!Visible(x, y)) {
        return CLR_INVALID;
    }
    return ToColorRef(surface_->Pixels().At(x, y));
}

void DeviceContext::DrawIcon(int x, int y, const Icon* icon) {
    if (icon == nullptr) {
        return;
    }
    const PixelImage& image = icon->Image();
    for (int row = 0; row < image.height; ++row) {
        for (int col = 0; col < image.width; ++col) {
            const Pixel p = image.pixels[static_cast<std::size_t>(row * image.width + col)];
            if ((p >> 24) != 0) {
                Plot(x + col, y + row, p | 0xFF000000u);
            }
        }
    }
}

void DeviceContext::FillRect(const RECT& r, COLORREF color) {
    const RECT reach = IntersectRects(r, clipBounds_);
    for (int y = reach.top; y < reach.bottom; ++y) {
        FillSpan(reach.left, reach.right, y, ToPixel(color), Marking::WholeSpan);
    }
}

void DeviceContext::FillClip(COLORREF color) {
    for (const RECT& r : clip_.Rects()) {
        FillRect(r, color);
    }
}

void DeviceContext::Flush() {
    if (surface_ != nullptr && damage_.Any()) {
        surface_->Present(damage_.Rects());
    }
    damage_.Clear();
}

}  // namespace platform
