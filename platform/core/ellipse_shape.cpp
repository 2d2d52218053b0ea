#include "platform/core/ellipse_shape.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using U128 = unsigned __int128;

// floor(sqrt(v)), exactly: the estimate is corrected in integers.
std::uint64_t FloorSqrt(std::uint64_t v) {
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(v)));
    while (U128{r} * r > v) {
        --r;
    }
    while (U128{r + 1} * (r + 1) <= v) {
        ++r;
    }
    return r;
}

// The largest number of the given parity that is at most t.
std::int64_t FloorWithParity(std::int64_t t, std::int64_t parity) {
    return t - ((t - parity) & 1);
}

}  // namespace

EllipseShape::EllipseShape(const RECT& box)
    : top_(box.top),
      bottom_(box.bottom),
      centerX2_(std::int64_t{box.left} + box.right - 1),
      centerY2_(std::int64_t{box.top} + box.bottom - 1),
      a_(static_cast<std::uint64_t>(std::int64_t{box.right} - box.left - 1)),
      b_(static_cast<std::uint64_t>(std::int64_t{box.bottom} - box.top - 1)),
      xParity_(static_cast<std::int64_t>(a_ & 1)) {}

// floor(S(v)) for the curve's half-width S(v) = a sqrt(b^2 - v^2) / b at the
// doubled row offset v, 0 <= v <= b: floor(sqrt(q)) = floor(sqrt(floor(q))).
std::uint64_t EllipseShape::FloorHalfWidthAt(std::uint64_t v) const {
    const U128 q = U128{a_} * a_ * (U128{b_} * b_ - U128{v} * v) / (U128{b_} * b_);
    return FloorSqrt(static_cast<std::uint64_t>(q));
}

EllipseShape::Run EllipseShape::RowRun(std::int64_t y) const {
    if (a_ == 0) {
        return Run{0, 0};  // one column
    }
    if (b_ == 0) {
        return Run{xParity_, static_cast<std::int64_t>(a_)};  // one row
    }
    const auto v = static_cast<std::uint64_t>(std::llabs(OffsetY(y)));
    const auto halfWidth = [this](std::uint64_t at) {
        return static_cast<std::int64_t>(FloorHalfWidthAt(at));
    };
    // The nearest column to the curve in this row: the offsets of other
    // parity at either side of it bracket S(v).
    const std::int64_t rowPick = FloorWithParity(halfWidth(v), 1 - xParity_) + 1;
    // The columns whose nearest row is this one: the curve's height there,
    // T(X), lies within one (doubled) unit of v, which holds for
    // S(v + 1) < X <= S(v - 1).
    const std::int64_t last = FloorWithParity(halfWidth(v == 0 ? 0 : v - 1), xParity_);
    const std::int64_t first =
        v + 1 > b_ ? xParity_ : FloorWithParity(halfWidth(v + 1), xParity_) + 2;
    if (first > last) {
        return Run{rowPick, rowPick};
    }
    return Run{std::min(first, rowPick), std::max(last, rowPick)};
}

bool EllipseShape::IsFlatAt(std::int64_t offsetX, std::int64_t offsetY) const {
    using I128 = __int128;
    // The curve's normal (X / a^2, Y / b^2) is steeper than a diagonal.
    return I128{std::llabs(offsetX)} * static_cast<I128>(U128{b_} * b_) <=
           I128{std::llabs(offsetY)} * static_cast<I128>(U128{a_} * a_);
}

}  // namespace platform
