// An arrow from a tail to a tip in whole pixels: a shaft and a filled head
// whose points are worked out from the rounded tip, so that every build
// draws the same arrow.
#pragma once

#include <vector>

#include "lab/views/sketch.h"

namespace lab {

struct ArrowShape {
    bool bShaft;              // false where the head takes the whole length
    POINT shaftEnd;           // the tail to here, a pen's width wide
    std::vector<POINT> head;  // a triangle at the tip; empty for a zero length
};

// A head nHeadLength long (or the whole length, if shorter) and half as wide.
ArrowShape MakeArrow(POINT tail, POINT tip, int nHeadLength);

// The arrow into `sketch`: a shaft two pixels wide (the line and its copy a
// pixel further across its longer axis: below a flat one, right of a steep
// one) and the head, filled.
void AddArrow(Sketch& sketch, POINT tail, POINT tip, int nHeadLength, COLORREF crColor);

}  // namespace lab
