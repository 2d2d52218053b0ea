#include "platform/core/figure_painter.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/ellipse_shape.h"
#include "platform/core/pen_stroke.h"
#include "platform/core/pixel_mask.h"
#include "platform/core/polygon_rows.h"

namespace platform {
namespace {

using I128 = __int128;

RECT Ordered(RECT r) {
    if (r.left > r.right) {
        std::swap(r.left, r.right);
    }
    if (r.top > r.bottom) {
        std::swap(r.top, r.bottom);
    }
    return r;
}

bool IsEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// Doubled offsets from a figure's centre, y upwards as on paper.
struct Direction {
    I128 x;
    I128 y;
};

I128 Cross(const Direction& a, const Direction& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

struct FigurePainter::Sector {
    Direction start;
    Direction end;
    bool whole;
    bool lessThanHalf;

    Sector(const RECT& box, POINT from, POINT to) {
        const auto toward = [&](POINT p) {
            Direction d{2 * I128{p.x} - (I128{box.left} + box.right - 1),
                        (I128{box.top} + box.bottom - 1) - 2 * I128{p.y}};
            return (d.x == 0 && d.y == 0) ? Direction{1, 0} : d;
        };
        start = toward(from);
        end = toward(to);
        const I128 turn = Cross(start, end);
        whole = turn == 0 && start.x * end.x + start.y * end.y > 0;
        lessThanHalf = turn > 0;
    }

    bool Contains(const Direction& p) const {
        if (whole) {
            return true;
        }
        if (lessThanHalf) {
            return Cross(start, p) >= 0 && Cross(p, end) >= 0;
        }
        // Half or more: everything but the inside of the part from the end
        // on to the start.
        return Cross(start, p) >= 0 || Cross(p, end) >= 0;
    }
};

FigurePainter::FigurePainter(Raster& raster, const PenSpec& pen, std::optional<Pixel> brush)
    : raster_(raster), pen_(pen), brush_(brush) {}

bool FigurePainter::PatternLitAt(std::int64_t alongColumns, std::int64_t alongRows,
                                 bool flat) const {
    return PatternLit(pen_.style, flat ? alongColumns : alongRows, pen_.width);
}

void FigurePainter::DrawEllipse(const RECT& box, const Sector* sector, bool fill) {
    const EllipseShape outer(box);
    const bool hasPen = pen_.style != PS_NULL;
    const int inset = hasPen ? pen_.width - 1 : 0;
    const RECT smaller{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
    std::optional<EllipseShape> inner;
    if (inset > 0 && !IsEmpty(smaller)) {
        inner.emplace(smaller);
    }
    const std::int64_t least = outer.LeastOffset();
    const std::int64_t yParity = (std::int64_t{box.bottom} - box.top - 1) & 1;
    const bool plain =
        sector == nullptr && (pen_.style == PS_SOLID || pen_.style == PS_INSIDEFRAME);
    const Pixel ink = ToPixel(pen_.color);
    const RECT& clip = raster_.Bounds();
    const std::int64_t firstRow = std::max<std::int64_t>(box.top, clip.top);
    const std::int64_t endRow = std::min<std::int64_t>(box.bottom, clip.bottom);
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const EllipseShape::Run run = outer.RowRun(y);
        // Offsets below `edge` are inside the pen's ring.
        std::int64_t edge = run.outer + 2;
        if (hasPen) {
            edge = run.inner;
            if (inset > 0) {
                const bool insideRows = inner && y >= inner->Top() && y < inner->Bottom();
                edge = insideRows ? inner->RowRun(y).inner : least;
            }
        }
        if (fill && brush_) {
            raster_.FillSpan(outer.Column(-edge) + 1, outer.Column(edge), y, *brush_,
                             Raster::Marking::ChangedTiles);
        }
        if (!hasPen) {
            continue;
        }
        const std::pair<std::int64_t, std::int64_t> spans[] = {
            {outer.Column(-run.outer), outer.Column(-edge) + 1},
            {outer.Column(edge), outer.Column(run.outer) + 1}};
        for (const auto& [left, right] : spans) {
            if (plain) {
                raster_.FillSpan(left, right, y, ink, Raster::Marking::ChangedTiles);
                continue;
            }
            const std::int64_t offsetY = outer.OffsetY(y);
            const std::int64_t from = std::max<std::int64_t>(left, clip.left);
            const std::int64_t to = std::min<std::int64_t>(right, clip.right);
            for (std::int64_t x = from; x < to; ++x) {
                const std::int64_t offsetX = outer.OffsetX(x);
                if (sector != nullptr && !sector->Contains(Direction{offsetX, -offsetY})) {
                    continue;
                }
                if (PatternLitAt((std::llabs(offsetX) - least) / 2,
                                 (std::llabs(offsetY) - yParity) / 2,
                                 outer.IsFlatAt(offsetX, offsetY))) {
                    raster_.Plot64(x, y, ink);
                }
            }
        }
    }
}

void FigurePainter::Ellipse(RECT box) {
    box = Ordered(box);
    if (!IsEmpty(box)) {
        DrawEllipse(box, nullptr, true);
    }
}

void FigurePainter::Arc(RECT box, POINT start, POINT end) {
    box = Ordered(box);
    if (!IsEmpty(box) && pen_.style != PS_NULL) {
        const Sector sector(box, start, end);
        DrawEllipse(box, &sector, false);
    }
}

void FigurePainter::Polygon(const POINT* points, std::size_t count) {
    if (count == 0) {
        return;
    }
    const RECT& clip = raster_.Bounds();
    if (brush_) {
        // The pixels the outline will cover, which the fill leaves alone.
        std::optional<PixelMask> outline;
        if (pen_.style != PS_NULL) {
            std::int64_t left = points[0].x, top = points[0].y, right = left, bottom = top;
            for (std::size_t i = 1; i < count; ++i) {
                left = std::min<std::int64_t>(left, points[i].x);
                right = std::max<std::int64_t>(right, points[i].x);
                top = std::min<std::int64_t>(top, points[i].y);
                bottom = std::max<std::int64_t>(bottom, points[i].y);
            }
            const std::int64_t grow = pen_.width;
            outline.emplace(RECT{
                static_cast<std::int32_t>(std::max<std::int64_t>(left - grow, clip.left)),
                static_cast<std::int32_t>(std::max<std::int64_t>(top - grow, clip.top)),
                static_cast<std::int32_t>(std::min<std::int64_t>(right + grow + 1, clip.right)),
                static_cast<std::int32_t>(std::min<std::int64_t>(bottom + grow + 1, clip.bottom))});
            PenStroke recorder(*outline, pen_);
            for (std::size_t i = 0; i < count; ++i) {
                recorder.Segment(points[i], points[(i + 1) % count]);
            }
        }
        const PolygonRows rows(points, count);
        std::vector<std::pair<std::int64_t, std::int64_t>> runs;
        const std::int64_t endRow = std::min<std::int64_t>(rows.Bottom(), clip.bottom);
        for (std::int64_t y = std::max<std::int64_t>(rows.Top(), clip.top); y < endRow; ++y) {
            rows.Runs(y, runs);
            for (const auto& [first, last] : runs) {
                FillAround(first, last + 1, y, outline ? &*outline : nullptr);
            }
        }
    }
    PenStroke stroke(raster_, pen_);
    for (std::size_t i = 0; i < count; ++i) {
        stroke.Segment(points[i], points[(i + 1) % count]);
    }
}

void FigurePainter::FillAround(std::int64_t left, std::int64_t right, std::int64_t y,
                               const PixelMask* outline) {
    const RECT& clip = raster_.Bounds();
    left = std::max<std::int64_t>(left, clip.left);
    right = std::min<std::int64_t>(right, clip.right);
    if (outline == nullptr || y < outline->Area().top || y >= outline->Area().bottom) {
        raster_.FillSpan(left, right, y, *brush_, Raster::Marking::ChangedTiles);
        return;
    }
    // Runs of the span that the outline leaves uncovered.
    std::int64_t start = left;
    for (std::int64_t x = left; x <= right; ++x) {
        if (x == right || outline->Contains(x, y)) {
            raster_.FillSpan(start, x, y, *brush_, Raster::Marking::ChangedTiles);
            start = x + 1;
        }
    }
}

void FigurePainter::Rectangle(RECT box) {
    box = Ordered(box);
    if (IsEmpty(box)) {
        return;
    }
    const std::int64_t w = pen_.style == PS_NULL ? 0 : pen_.width;
    const RECT& clip = raster_.Bounds();
    const std::int64_t firstRow = std::max<std::int64_t>(box.top, clip.top);
    const std::int64_t endRow = std::min<std::int64_t>(box.bottom, clip.bottom);
    const std::int64_t centerX2 = std::int64_t{box.left} + box.right - 1;
    const std::int64_t centerY2 = std::int64_t{box.top} + box.bottom - 1;
    const bool plain = pen_.style == PS_SOLID || pen_.style == PS_INSIDEFRAME;
    const Pixel ink = ToPixel(pen_.color);
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const bool band = y < box.top + w || y >= box.bottom - w;
        if (brush_ && !band) {
            raster_.FillSpan(box.left + w, box.right - w, y, *brush_,
                             Raster::Marking::ChangedTiles);
        }
        if (w == 0) {
            continue;
        }
        using Spans = std::span<const std::pair<std::int64_t, std::int64_t>>;
        const std::pair<std::int64_t, std::int64_t> sides[] = {{box.left, box.left + w},
                                                               {box.right - w, box.right}};
        const std::pair<std::int64_t, std::int64_t> whole[] = {{box.left, box.right}};
        for (const auto& [left, right] : band ? Spans(whole) : Spans(sides)) {
            if (plain) {
                raster_.FillSpan(left, right, y, ink, Raster::Marking::ChangedTiles);
                continue;
            }
            const std::int64_t offsetY = 2 * y - centerY2;
            const std::int64_t from = std::max<std::int64_t>(left, clip.left);
            const std::int64_t to = std::min<std::int64_t>(right, clip.right);
            for (std::int64_t x = from; x < to; ++x) {
                const std::int64_t offsetX = 2 * x - centerX2;
                if (PatternLitAt(std::llabs(offsetX) / 2, std::llabs(offsetY) / 2, band)) {
                    raster_.Plot64(x, y, ink);
                }
            }
        }
    }
}

}  // namespace platform
