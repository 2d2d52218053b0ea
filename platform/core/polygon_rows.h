// The pixels that fill a polygon, row by row, in exact integer arithmetic: a
// pixel is filled when its centre lies inside the polygon by the even-odd
// rule (the alternate fill), or on its boundary, so that a figure symmetric
// in its corners fills symmetrically.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/framework/win_types.h"

namespace platform {

class PolygonRows {
public:
    // The closed figure through `count` points, the last joined to the first.
    PolygonRows(const POINT* points, std::size_t count);

    std::int64_t Top() const { return top_; }
    std::int64_t Bottom() const { return bottom_; }  // exclusive

    // Row y's filled columns as sorted, separate runs [first, last], into
    // `runs` (cleared first).
    void Runs(std::int64_t y, std::vector<std::pair<std::int64_t, std::int64_t>>& runs) const;

private:
    std::vector<POINT> points_;
    std::int64_t top_ = 0;
    std::int64_t bottom_ = 0;
};

}  // namespace platform
