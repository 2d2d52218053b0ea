#include "platform/core/polygon_rows.h"

#include <algorithm>

namespace platform {
namespace {

using I128 = __int128;

// A column where an edge meets a row: numerator / denominator, denominator > 0.
struct Crossing {
    I128 numerator;
    I128 denominator;
};

I128 FloorDiv(I128 n, I128 d) {
    const I128 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

I128 CeilDiv(I128 n, I128 d) {
    const I128 q = n / d;
    return (n % d != 0 && n > 0) ? q + 1 : q;
}

}  // namespace

PolygonRows::PolygonRows(const POINT* points, std::size_t count) : points_(points, points + count) {
    if (points_.empty()) {
        return;
    }
    const auto [low, high] = std::minmax_element(
        points_.begin(), points_.end(), [](const POINT& a, const POINT& b) { return a.y < b.y; });
    top_ = low->y;
    bottom_ = std::int64_t{high->y} + 1;
}

void PolygonRows::Runs(std::int64_t y,
                       std::vector<std::pair<std::int64_t, std::int64_t>>& runs) const {
    runs.clear();
    std::vector<Crossing> crossings;
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const POINT& p = points_[i];
        const POINT& q = points_[(i + 1) % n];
        const std::int64_t low = std::min(p.y, q.y);
        const std::int64_t high = std::max(p.y, q.y);
        if (y < low || y > high) {
            continue;
        }
        if (p.y == q.y) {  // a level edge lies on the boundary whole
            runs.emplace_back(std::min(p.x, q.x), std::max(p.x, q.x));
            continue;
        }
        // x = p.x + (y - p.y) (q.x - p.x) / (q.y - p.y), over a positive denominator.
        const I128 dy = I128{q.y} - p.y;
        I128 numerator = I128{p.x} * dy + (I128{y} - p.y) * (I128{q.x} - p.x);
        I128 denominator = dy;
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        if (numerator % denominator == 0) {  // the edge passes through a centre
            const auto x = static_cast<std::int64_t>(numerator / denominator);
            runs.emplace_back(x, x);
        }
        // Each edge counts once for the parity: its lower end in, its upper out.
        if (y < high) {
            crossings.push_back(Crossing{numerator, denominator});
        }
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        return a.numerator * b.denominator < b.numerator * a.denominator;
    });
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const I128 first = CeilDiv(crossings[i].numerator, crossings[i].denominator);
        const I128 last = FloorDiv(crossings[i + 1].numerator, crossings[i + 1].denominator);
        if (first <= last) {
            runs.emplace_back(static_cast<std::int64_t>(first), static_cast<std::int64_t>(last));
        }
    }
    // Sorted and merged where runs overlap or touch.
    std::sort(runs.begin(), runs.end());
    std::size_t kept = 0;
    for (const auto& run : runs) {
        if (kept > 0 && run.first <= runs[kept - 1].second + 1) {
            runs[kept - 1].second = std::max(runs[kept - 1].second, run.second);
        } else {
            runs[kept++] = run;
        }
    }
    runs.resize(kept);
}

}  // namespace platform
