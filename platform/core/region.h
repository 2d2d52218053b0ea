// A set of pixels of a window's client area, kept as a list of rectangles that
// may overlap. Invalid areas and paint clips are regions; they stay small (one
// or two rectangles in practice), so a plain list beats anything clever.
#pragma once

#include <vector>

#include "platform/framework/win_types.h"

namespace platform {

bool IsEmptyRect(const RECT& r);
RECT IntersectRects(const RECT& a, const RECT& b);
RECT UnionRects(const RECT& a, const RECT& b);  // the bounding rectangle of both

class Region {
public:
    Region() = default;
    explicit Region(const RECT& r) { Add(r); }

    bool IsEmpty() const { return rects_.empty(); }
    void Clear() { rects_.clear(); }
    void Add(const RECT& r);
    void Add(const Region& other);
    // Keeps only the part inside `bounds`.
    void Intersect(const RECT& bounds);
    bool Contains(int x, int y) const;
    RECT Bounds() const;
    const std::vector<RECT>& Rects() const { return rects_; }

private:
    std::vector<RECT> rects_;
};

}  // namespace platform
