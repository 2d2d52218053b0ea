#include "platform/core/region.h"

#include <algorithm>

namespace platform {

bool IsEmptyRect(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return IsEmptyRect(r) ? RECT{0, 0, 0, 0} : r;
}

RECT UnionRects(const RECT& a, const RECT& b) {
    if (IsEmptyRect(a)) {
        return b;
    }
    if (IsEmptyRect(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

static bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

void Region::Add(const RECT& r) {
    if (IsEmptyRect(r)) {
        return;
    }
    for (const RECT& existing : rects_) {
        if (Covers(existing, r)) {
            return;
        }
    }
    std::erase_if(rects_, [&](const RECT& existing) { return Covers(r, existing); });
    rects_.push_back(r);
}

void Region::Add(const Region& other) {
    for (const RECT& r : other.rects_) {
        Add(r);
    }
}

void Region::Intersect(const RECT& bounds) {
    for (RECT& r : rects_) {
        r = IntersectRects(r, bounds);
    }
    std::erase_if(rects_, IsEmptyRect);
}

bool Region::Contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

RECT Region::Bounds() const {
    RECT bounds{0, 0, 0, 0};
    for (const RECT& r : rects_) {
        bounds = UnionRects(bounds, r);
    }
    return bounds;
}

}  // namespace platform
