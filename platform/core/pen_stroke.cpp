#include "platform/core/pen_stroke.h"

#include <span>

#include "platform/core/line_steps.h"

namespace platform {
namespace {

// On and off lengths, starting with a dash.
std::span<const int> Pattern(int style) {
    static constexpr int kDash[] = {6, 4};
    static constexpr int kDot[] = {2, 2};
    static constexpr int kDashDot[] = {6, 3, 2, 3};
    static constexpr int kDashDotDot[] = {6, 2, 2, 2, 2, 2};
    switch (style) {
        case PS_DASH:
            return kDash;
        case PS_DOT:
            return kDot;
        case PS_DASHDOT:
            return kDashDot;
        case PS_DASHDOTDOT:
            return kDashDotDot;
        default:
            return {};
    }
}

}  // namespace

bool PatternLit(int style, std::int64_t step, int width) {
    const std::span<const int> lengths = Pattern(style);
    if (lengths.empty()) {
        return style != PS_NULL;
    }
    int period = 0;
    for (int length : lengths) {
        period += length * width;
    }
    std::int64_t at = step % period;
    if (at < 0) {
        at += period;
    }
    bool lit = true;
    for (int length : lengths) {
        if (at < length * width) {
            return lit;
        }
        at -= length * width;
        lit = !lit;
    }
    return lit;
}

PenStroke::PenStroke(Raster& raster, const PenSpec& pen)
    : raster_(&raster), pen_(pen), color_(ToPixel(pen.color)) {}

PenStroke::PenStroke(PixelMask& mask, const PenSpec& pen)
    : mask_(&mask), pen_(pen), color_(ToPixel(pen.color)) {}

void PenStroke::Stamp(std::int64_t x, std::int64_t y) {
    if (pen_.width <= 1 && raster_ != nullptr) {
        raster_->Plot64(x, y, color_);
        return;
    }
    const std::int64_t left = x - (pen_.width - 1) / 2;
    const std::int64_t top = y - (pen_.width - 1) / 2;
    for (std::int64_t row = top; row < top + pen_.width; ++row) {
        if (mask_ != nullptr) {
            mask_->AddSpan(left, left + pen_.width, row);
        } else {
            raster_->FillSpan(left, left + pen_.width, row, color_, Raster::Marking::ChangedTiles);
        }
    }
}

void PenStroke::Segment(POINT from, POINT to) {
    if (pen_.style == PS_NULL) {
        return;
    }
    // The steps whose square can reach the clip.
    const RECT& bounds = mask_ != nullptr ? mask_->Area() : raster_->Bounds();
    const int grow = pen_.width;
    const RECT reach{bounds.left - grow, bounds.top - grow, bounds.right + grow,
                     bounds.bottom + grow};
    const std::int64_t start = position_;
    position_ +=
        ForEachLineStep(from, to, reach, [&](std::int64_t step, std::int64_t x, std::int64_t y) {
            if (PatternLit(pen_.style, start + step, pen_.width)) {
                Stamp(x, y);
            }
        });
}

}  // namespace platform
