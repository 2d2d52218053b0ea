// Lines drawn with a pen of any width and pattern.
//
// A pen of width w lights, at each pixel of the one-pixel line, the w x w
// square whose top-left corner lies (w - 1) / 2 pixels above and left of it
// (so the extra row and column of an even width go right and below, and the
// square of the last pixel may reach the end point's). Its
// pattern counts the steps of the one-pixel line, each length in it scaled by
// the width: PS_DASH 6 on, 4 off; PS_DOT 2 on, 2 off; PS_DASHDOT 6 on, 3 off,
// 2 on, 3 off; PS_DASHDOTDOT 6 on, 2 off, 2 on, 2 off, 2 on, 2 off. The
// pattern starts with its first dash at a stroke's first point and runs on
// from one segment of a stroke to the next.
#pragma once

#include <cstdint>

#include "platform/core/drawing_objects.h"
#include "platform/core/pixel_mask.h"
#include "platform/core/raster.h"

namespace platform {

// Whether position `step` of a pen's pattern is drawn, the first dash
// starting at 0; the lengths are in units of the pen's width.
bool PatternLit(int style, std::int64_t step, int width);

class PenStroke {
public:
    PenStroke(Raster& raster, const PenSpec& pen);
    // Records the pixels the stroke would draw inside the mask's area.
    PenStroke(PixelMask& mask, const PenSpec& pen);

    // The line from `from` up to, not including, `to`.
    void Segment(POINT from, POINT to);
    // The pen's square at one pixel.
    void Stamp(std::int64_t x, std::int64_t y);

private:
    Raster* raster_ = nullptr;
    PixelMask* mask_ = nullptr;
    PenSpec pen_;
    Pixel color_;
    std::int64_t position_ = 0;  // along the pattern
};

}  // namespace platform
