#include "lab/views/arrow_shape.h"

#include <cmath>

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

void AddArrow(Sketch& sketch, POINT tail, POINT tip, int nHeadLength, int nWidth,
              COLORREF crColor) {
    ArrowShape arrow = MakeArrow(tail, tip, nHeadLength);
    if (arrow.bShaft) {
        sketch.Segment(tail, arrow.shaftEnd, crColor, PS_SOLID, nWidth);
    }
    if (!arrow.head.empty()) {
        sketch.FilledPolygon(std::move(arrow.head), crColor);
    }
}

}  // namespace lab
