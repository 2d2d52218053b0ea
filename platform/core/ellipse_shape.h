// The pixels of an ellipse inscribed in a box, row by row, in exact integer
// arithmetic.
//
// The ideal ellipse passes through the centres of the box's outermost pixels:
// its centre is the box's centre and its half-axes are half the distance
// between the centres of the first and last column (and row). A pixel is on
// the outline when it is the nearest pixel to the ideal curve in its column
// (above or below the centre), or in its row (left or right of it); a tie
// between two pixels goes to the outer one. That gives an unbroken curve one
// pixel thick, symmetric about both centre lines, and for a circle about the
// diagonals too. In each row the outline is two runs of pixels, mirror images
// about the centre column, which meet in the top and bottom rows; the inside
// is what lies between them.
//
// Coordinates are doubled about the centre so that half pixels are whole
// numbers: a pixel at column x has the offset X = 2x - (left + right - 1).
#pragma once

#include <cstdint>

#include "platform/framework/win_types.h"

namespace platform {

class EllipseShape {
public:
    // `box` is ordered (left <= right, top <= bottom) and not empty.
    explicit EllipseShape(const RECT& box);

    std::int64_t Top() const { return top_; }
    std::int64_t Bottom() const { return bottom_; }  // exclusive

    // The right run of row y, Top() <= y < Bottom(), as doubled offsets from
    // the centre column: the pixels from Column(inner) to Column(outer).
    struct Run {
        std::int64_t inner;
        std::int64_t outer;
    };
    Run RowRun(std::int64_t y) const;
    // The smallest offset a column can have: 0, or 1 when the centre lies
    // between two columns. Offsets below a run's inner one are inside.
    std::int64_t LeastOffset() const { return xParity_; }

    // The column of a doubled offset from the centre, either side.
    std::int64_t Column(std::int64_t offset) const { return (centerX2_ + offset) / 2; }
    std::int64_t OffsetX(std::int64_t x) const { return 2 * x - centerX2_; }
    std::int64_t OffsetY(std::int64_t y) const { return 2 * y - centerY2_; }

    // Where the curve is flatter than a diagonal at the outline pixel of
    // offsets (X, Y): there a pen's pattern is laid along the columns,
    // elsewhere along the rows.
    bool IsFlatAt(std::int64_t offsetX, std::int64_t offsetY) const;

private:
    std::uint64_t FloorHalfWidthAt(std::uint64_t offsetY) const;

    std::int64_t top_;
    std::int64_t bottom_;
    std::int64_t centerX2_;  // left + right - 1
    std::int64_t centerY2_;
    std::uint64_t a_;  // right - left - 1: the doubled half-axes
    std::uint64_t b_;
    std::int64_t xParity_;
};

}  // namespace platform
