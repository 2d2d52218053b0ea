#include "lab/views/arrow_shape.h"

#include <cmath>
#include <cstdlib>

#include "lab/views/view_pixels.h"

namespace lab {

ArrowShape MakeArrow(POINT tail, POINT tip, int nHeadLength) {
    const double dx = static_cast<double>(tip.x) - tail.x;
    const double dy = static_cast<double>(tip.y) - tail.y;
    const double dLength = std::sqrt(dx * dx + dy * dy);  // exact IEEE square root
    if (dLength == 0.0) {
        return {.bShaft = false, .shaftEnd = tail, .head = {}};
    }
    const double dHead = dLength < nHeadLength ? dLength : nHeadLength;
    // Along the arrow and across it, per unit of length.
    const double ux = dx / dLength;
    const double uy = dy / dLength;
    const double dBaseX = tip.x - dHead * ux;
    const double dBaseY = tip.y - dHead * uy;
    const double dHalfWidth = dHead / 2.0;
    const POINT base{RoundToPixel(dBaseX), RoundToPixel(dBaseY)};
    return {
        .bShaft = dLength > dHead,
        .shaftEnd = base,
        .head = {tip,
                 {RoundToPixel(dBaseX - dHalfWidth * uy), RoundToPixel(dBaseY + dHalfWidth * ux)},
                 {RoundToPixel(dBaseX + dHalfWidth * uy), RoundToPixel(dBaseY - dHalfWidth * ux)}}};
}

void AddArrow(Sketch& sketch, POINT tail, POINT tip, int nHeadLength, COLORREF crColor) {
    const ArrowShape arrow = MakeArrow(tail, tip, nHeadLength);
    if (arrow.bShaft) {
        const bool bFlat = std::abs(static_cast<long long>(arrow.shaftEnd.x) - tail.x) >=
                           std::abs(static_cast<long long>(arrow.shaftEnd.y) - tail.y);
        const POINT across = bFlat ? POINT{0, 1} : POINT{1, 0};
        sketch.Segment(tail, arrow.shaftEnd, crColor);
        sketch.Segment({tail.x + across.x, tail.y + across.y},
                       {arrow.shaftEnd.x + across.x, arrow.shaftEnd.y + across.y}, crColor);
    }
    if (!arrow.head.empty()) {
        sketch.FilledTriangle(arrow.head[0], arrow.head[1], arrow.head[2], crColor);
    }
}

}  // namespace lab
