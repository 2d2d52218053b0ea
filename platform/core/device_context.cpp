#include "platform/core/device_context.h"

#include <algorithm>
#include <utility>

#include "platform/core/bitmap_font.h"
#include "platform/core/figure_painter.h"
#include "platform/core/icon.h"
#include "platform/core/line_steps.h"
#include "platform/core/pen_stroke.h"

namespace platform {
namespace {

std::optional<Pixel> BrushPixel(const BrushSpec& brush) {
    return brush.hollow ? std::nullopt : std::optional<Pixel>(ToPixel(brush.color));
}

TextPainter Painter() {
    return TextPainter(BitmapFont::BuiltIn());
}

}  // namespace

DeviceContext::DeviceContext(ClientSurface* surface, Region clip)
    : raster_(surface, std::move(clip)) {}

DeviceContext::~DeviceContext() {
    Flush();
}

void DeviceContext::UsePen(const PenSpec& pen, int stockIndex) {
    pen_ = pen;
    stockPen_ = stockIndex;
    penPixel_ = ToPixel(pen.color);
    const bool solid = pen.style == PS_SOLID || pen.style == PS_INSIDEFRAME;
    penKind_ = pen.style == PS_NULL      ? PenKind::Null
               : solid && pen.width <= 1 ? PenKind::Simple
                                         : PenKind::Stroked;
}

int DeviceContext::SelectStockObject(int index) {
    // A paint selects the same stock objects again on every tick.
    if (index == stockPen_ || index == stockBrush_) {
        return index;
    }
    if (const std::optional<PenSpec> pen = StockPen(index)) {
        const int before = stockPen_;
        UsePen(*pen, index);
        return before;
    }
    if (const std::optional<BrushSpec> brush = StockBrush(index)) {
        brush_ = BrushPixel(*brush);
        return std::exchange(stockBrush_, index);
    }
    return -1;
}

void DeviceContext::SelectPen(const PenSpec& pen) {
    UsePen(pen, -1);
}

void DeviceContext::SelectBrush(const BrushSpec& brush) {
    brush_ = BrushPixel(brush);
    stockBrush_ = -1;
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
    if (penKind_ == PenKind::Stroked) {
        FigurePainter(raster_, pen_, brush_).Rectangle(RECT{left, top, right, bottom});
        return;
    }
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    // Clip the loops to the reachable area first so that huge rectangles cost
    // no more than the pixels they can change.
    const RECT reach = IntersectRects(RECT{left, top, right, bottom}, raster_.Bounds());
    if (IsEmptyRect(reach)) {
        return;
    }
    const std::optional<Pixel> pen =
        penKind_ == PenKind::Simple ? std::optional<Pixel>(penPixel_) : std::nullopt;
    // Without a pen the filled figure is one pixel smaller to the right and
    // below, as the outline would have been there.
    const int inset = pen ? 1 : 0;
    if (brush_) {
        const RECT inside =
            IntersectRects(RECT{left + inset, top + inset, right - 1, bottom - 1}, reach);
        for (int y = inside.top; y < inside.bottom; ++y) {
            raster_.FillSpan(inside.left, inside.right, y, *brush_, Raster::Marking::WholeSpan);
        }
    }
    if (pen) {
        for (int y : {top, bottom - 1}) {
            if (y >= reach.top && y < reach.bottom) {
                raster_.FillSpan(reach.left, reach.right, y, *pen, Raster::Marking::WholeSpan);
            }
        }
        for (int x : {left, right - 1}) {
            if (x >= reach.left && x < reach.right) {
                for (int y = reach.top; y < reach.bottom; ++y) {
                    raster_.Plot(x, y, *pen);
                }
            }
        }
    }
}

POINT DeviceContext::MoveTo(int x, int y) {
    return std::exchange(position_, POINT{x, y});
}

void DeviceContext::LineTo(int x, int y) {
    const POINT from = std::exchange(position_, POINT{x, y});
    if (penKind_ != PenKind::Simple) {
        if (penKind_ == PenKind::Stroked) {
            PenStroke(raster_, pen_).Segment(from, POINT{x, y});
        }
        return;
    }
    if (y == from.y) {  // a row, such as an axis: one span
        const bool rightwards = x > from.x;
        raster_.FillSpan(rightwards ? from.x : std::int64_t{x} + 1,
                         rightwards ? x : std::int64_t{from.x} + 1, y, penPixel_,
                         Raster::Marking::ChangedTiles);
        return;
    }
    const RECT& bounds = raster_.Bounds();
    ForEachLineStep(from, POINT{x, y}, bounds, [&](std::int64_t, std::int64_t px, std::int64_t py) {
        if (px >= bounds.left && px < bounds.right && py >= bounds.top && py < bounds.bottom) {
            raster_.Plot(static_cast<int>(px), static_cast<int>(py), penPixel_);
        }
    });
}

COLORREF DeviceContext::GetPixel(int x, int y) const {
    if (!raster_.Visible(x, y)) {
        return CLR_INVALID;
    }
    return ToColorRef(raster_.At(x, y));
}

void DeviceContext::DrawIcon(int x, int y, const Icon* icon) {
    if (icon == nullptr) {
        return;
    }
    const PixelImage& image = icon->Image();
    for (int row = 0; row < image.height; ++row) {
        for (int col = 0; col < image.width; ++col) {
            const Pixel p = image.pixels[static_cast<std::size_t>(row * image.width + col)];
            if ((p >> 24) != 0) {
                raster_.Plot(x + col, y + row, p | 0xFF000000u);
            }
        }
    }
}

void DeviceContext::FillRect(const RECT& r, COLORREF color) {
    const RECT reach = IntersectRects(r, raster_.Bounds());
    for (int y = reach.top; y < reach.bottom; ++y) {
        raster_.FillSpan(reach.left, reach.right, y, ToPixel(color), Raster::Marking::WholeSpan);
    }
}

void DeviceContext::FillSolidRect(const RECT& r, COLORREF color) {
    const RECT reach = IntersectRects(r, raster_.Bounds());
    for (int y = reach.top; y < reach.bottom; ++y) {
        raster_.FillSpan(reach.left, reach.right, y, ToPixel(color), Raster::Marking::ChangedTiles);
    }
}

void DeviceContext::FillClip(COLORREF color) {
    for (const RECT& r : raster_.Clip().Rects()) {
        FillRect(r, color);
    }
}

void DeviceContext::Polyline(const POINT* points, std::size_t count) {
    if (points == nullptr || count < 2 || penKind_ == PenKind::Null) {
        return;
    }
    PenStroke stroke(raster_, pen_);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        stroke.Segment(points[i], points[i + 1]);
    }
}

void DeviceContext::Polygon(const POINT* points, std::size_t count) {
    if (points != nullptr) {
        FigurePainter(raster_, pen_, brush_).Polygon(points, count);
    }
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom) {
    FigurePainter(raster_, pen_, brush_).Ellipse(RECT{left, top, right, bottom});
}

void DeviceContext::Arc(const RECT& box, POINT start, POINT end) {
    FigurePainter(raster_, pen_, std::nullopt).Arc(box, start, end);
}

COLORREF DeviceContext::SetTextColor(COLORREF color) {
    return std::exchange(text_.color, color & 0x00FFFFFF);
}

COLORREF DeviceContext::SetBkColor(COLORREF color) {
    return std::exchange(text_.background, color & 0x00FFFFFF);
}

int DeviceContext::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    const int before = BkMode();
    text_.opaque = mode == OPAQUE;
    return before;
}

UINT DeviceContext::SetTextAlign(UINT align) {
    return std::exchange(text_.align, align);
}

void DeviceContext::TextOut(int x, int y, std::u32string_view text) {
    const bool updates = (text_.align & TA_UPDATECP) != 0;
    const POINT at = updates ? position_ : POINT{x, y};
    const std::int64_t right = Painter().Draw(raster_, at.x, at.y, text, text_);
    if (updates) {
        position_.x =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(right, INT32_MIN, INT32_MAX));
    }
}

SIZE DeviceContext::TextExtent(std::u32string_view text) const {
    return Painter().Extent(text.size());
}

TEXTMETRIC DeviceContext::TextMetrics() const {
    const BitmapFont& font = BitmapFont::BuiltIn();
    return TEXTMETRIC{font.CellHeight(), font.Ascent(),   font.Descent(), 0, 0,
                      font.CellWidth(),  font.CellWidth()};
}

int DeviceContext::IntersectClipRect(const RECT& r) {
    Region clip = raster_.Clip();
    clip.Intersect(r);
    raster_.SetClip(std::move(clip));
    const std::size_t parts = raster_.Clip().Rects().size();
    return parts == 0 ? NULLREGION : parts == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int DeviceContext::SaveState() {
    saved_.push_back(State{pen_, stockPen_, brush_, stockBrush_, position_, text_, raster_.Clip()});
    return static_cast<int>(saved_.size());
}

bool DeviceContext::RestoreState(int level) {
    const std::int64_t count = static_cast<std::int64_t>(saved_.size());
    const std::int64_t target = level < 0 ? count + level + 1 : level;
    if (level == 0 || target < 1 || target > count) {
        return false;
    }
    State state = std::move(saved_[static_cast<std::size_t>(target - 1)]);
    saved_.resize(static_cast<std::size_t>(target - 1));
    UsePen(state.pen, state.stockPen);
    brush_ = state.brush;
    stockBrush_ = state.stockBrush;
    position_ = state.position;
    text_ = state.text;
    raster_.SetClip(std::move(state.clip));
    return true;
}

void DeviceContext::Flush() {
    raster_.Flush();
}

}  // namespace platform
