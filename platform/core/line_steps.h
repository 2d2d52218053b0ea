// The pixels of a one-pixel line, as LineTo draws it: steps along the longer
// axis from the start point up to, not including, the end point, the other
// coordinate the nearest one to the ideal line, a tie taken away from the
// start's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/framework/win_types.h"

namespace platform {

// Calls visit(step, x, y) for the steps whose coordinate along the longer
// axis lies inside `reach` (right and bottom exclusive), in order from the
// start; far-away end points cost nothing. Returns the number of steps of the
// whole line. A line along a row is the caller's to draw as a span.
template <class Visit>
std::int64_t ForEachLineStep(POINT from, POINT to, const RECT& reach, Visit&& visit) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = xMajor ? from.x : from.y;
    const std::int64_t minor0 = xMajor ? from.y : from.x;
    const std::int64_t steps = std::llabs(xMajor ? dx : dy);
    const std::int64_t rise = std::llabs(xMajor ? dy : dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t lo = xMajor ? reach.left : reach.top;
    const std::int64_t hi = xMajor ? reach.right : reach.bottom;
    std::int64_t first = majorSign > 0 ? lo - major0 : major0 - hi + 1;
    std::int64_t last = majorSign > 0 ? hi - major0 : major0 - lo + 1;  // exclusive
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, steps);
    if (first >= last) {
        return steps;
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
        visit(i, xMajor ? major : minor, xMajor ? minor : major);
        remainder += 2 * rise;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        }
    }
    return steps;
}

}  // namespace platform
