// Drawing on a window's client surface through a clip. Every operation drops
// the pixels outside the clip, whatever the coordinates, and records the tiles
// it changed so that only those reach the screen: for points and lines, the
// tiles in which a pixel's colour changed; for area fills, all they cover.
#pragma once

#include <cstdint>

#include "platform/core/client_surface.h"
#include "platform/core/damage_tiles.h"
#include "platform/framework/win_messages.h"

namespace platform {

class Icon;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class DeviceContext {
public:
    // `surface` may be null: the context then draws nothing.
    DeviceContext(ClientSurface* surface, Region clip);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    ~DeviceContext();

    // Returns the stock object of the same kind (pen or brush) that was
    // selected before, or -1 for an unknown index.
    int SelectStockObject(int index);

    void Rectangle(int left, int top, int right, int bottom);
    POINT MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The colour set, or CLR_INVALID when the pixel lies outside the clip.
    COLORREF SetPixel(int x, int y, COLORREF color) {
        if (!Visible(x, y)) {
            return CLR_INVALID;
        }
        Store(x, y, ToPixel(color));
        return color & 0x00FFFFFF;
    }
    COLORREF GetPixel(int x, int y) const;
    void DrawIcon(int x, int y, const Icon* icon);
    void FillRect(const RECT& r, COLORREF color);
    // Fills everything the clip reaches.
    void FillClip(COLORREF color);

    // Hands what was drawn since the last call to the screen.
    void Flush();

private:
    bool Visible(int x, int y) const {
        // Unsigned differences: one comparison per axis, whatever the numbers.
        return static_cast<unsigned>(x) - static_cast<unsigned>(clipBounds_.left) < clipWidth_ &&
               static_cast<unsigned>(y) - static_cast<unsigned>(clipBounds_.top) < clipHeight_ &&
               (clipIsRect_ || clip_.Contains(x, y));
    }
    void Plot(int x, int y, Pixel p) {
        if (Visible(x, y)) {
            Store(x, y, p);
        }
    }
    void Store(int x, int y, Pixel p) {
        Pixel& at = surface_->Pixels().Row(y)[x];
        if (at != p) {
            at = p;
            damage_.Mark(x, y);
        }
    }
    // How a span marks what it changed. A line, such as an axis drawn again
    // each tick, marks only the tiles whose pixels change; an area fill comes
    // with a paint that shows all of it anyway, and is not compared first.
    enum class Marking { ChangedTiles, WholeSpan };
    // Columns left to right - 1 of row y, whatever the numbers.
    void FillSpan(std::int64_t left, std::int64_t right, std::int64_t y, Pixel p, Marking marking);

    ClientSurface* surface_;
    Region clip_;
    RECT clipBounds_;
    unsigned clipWidth_;
    unsigned clipHeight_;
    bool clipIsRect_;
    int pen_ = BLACK_PEN;
    int brush_ = WHITE_BRUSH;
    POINT position_{0, 0};
    DamageTiles damage_;
};

}  // namespace platform
