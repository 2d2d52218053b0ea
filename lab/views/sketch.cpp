#include "lab/views/sketch.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace lab {
namespace {

bool SamePoints(const std::vector<POINT>& a, const std::vector<POINT>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y) {
            return false;
        }
    }
    return true;
}

POINT Shift(POINT p, POINT origin) {
    return {p.x + origin.x, p.y + origin.y};
}

// Whether b -> c goes on in the direction of a -> b. A line from a to c
// then takes the same steps as the two: each step's offset from the longer
// axis is the same fraction of the way in both, and b is one of the steps.
bool GoesStraightOn(POINT a, POINT b, POINT c) {
    const long long dx1 = static_cast<long long>(b.x) - a.x;
    const long long dy1 = static_cast<long long>(b.y) - a.y;
    const long long dx2 = static_cast<long long>(c.x) - b.x;
    const long long dy2 = static_cast<long long>(c.y) - b.y;
    return dx1 * dy2 == dx2 * dy1 && dx1 * dx2 + dy1 * dy2 > 0;
}

// The code points of UTF-8 text: its bytes but the continuation bytes.
long long CodePoints(const std::u8string& text) {
    long long n = 0;
    for (const char8_t c : text) {
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

RECT Union(const RECT& a, const RECT& b) {
    if (a.left >= a.right || a.top >= a.bottom) {
        return b;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

bool Sketch::Item::operator==(const Item& other) const {
    return kind == other.kind && crColor == other.crColor && crBackground == other.crBackground &&
           crFill == other.crFill && nPenStyle == other.nPenStyle && nWidth == other.nWidth &&
           nAlign == other.nAlign && text == other.text && SamePoints(points, other.points);
}

void Sketch::Add(Item item) {
    item.crBackground = m_crBackground;
    m_items.push_back(std::move(item));
}

void Sketch::Lines(std::vector<POINT> points, COLORREF crColor, int nPenStyle, int nWidth) {
    if (points.empty()) {
        return;
    }
    std::vector<POINT> corners;
    corners.reserve(points.size() + 1);
    for (const POINT point : points) {
        if (corners.size() >= 2 &&
            GoesStraightOn(corners[corners.size() - 2], corners.back(), point)) {
            corners.back() = point;
        } else {
            corners.push_back(point);
        }
    }
    points = std::move(corners);
    // A polyline leaves out its last point: one more step of a pixel to the
    // right draws it, and only it.
    points.push_back({points.back().x + 1, points.back().y});
    Add({.kind = Kind::Lines,
         .crColor = crColor,
         .nPenStyle = nPenStyle,
         .nWidth = nWidth,
         .points = std::move(points)});
}

void Sketch::Segment(POINT from, POINT to, COLORREF crColor, int nPenStyle, int nWidth) {
    Lines({from, to}, crColor, nPenStyle, nWidth);
}

void Sketch::Text(POINT at, UINT nAlign, std::u8string text, COLORREF crColor) {
    Add({.kind = Kind::Text,
         .crColor = crColor,
         .nAlign = nAlign,
         .points = {at},
         .text = std::move(text)});
}

void Sketch::FilledBox(RECT box, COLORREF crColor) {
    Add({.kind = Kind::FilledBox,
         .crColor = crColor,
         .points = {{box.left, box.top}, {box.right, box.bottom}}});
}

void Sketch::Frame(RECT box, COLORREF crFrame, COLORREF crFill) {
    Add({.kind = Kind::Frame,
         .crColor = crFrame,
         .crFill = crFill,
         .points = {{box.left, box.top}, {box.right, box.bottom}}});
}

void Sketch::FilledTriangle(POINT a, POINT b, POINT c, COLORREF crColor) {
    Add({.kind = Kind::FilledTriangle, .crColor = crColor, .points = {a, b, c}});
}

void Sketch::Ellipse(RECT box, COLORREF crColor, int nPenStyle) {
    Add({.kind = Kind::Ellipse,
         .crColor = crColor,
         .nPenStyle = nPenStyle,
         .points = {{box.left, box.top}, {box.right, box.bottom}}});
}

void Sketch::Arc(RECT box, POINT start, POINT end, COLORREF crColor) {
    Add({.kind = Kind::Arc,
         .crColor = crColor,
         .points = {{box.left, box.top}, {box.right, box.bottom}, start, end}});
}

void Sketch::Disc(POINT centre, int nRadius, COLORREF crColor) {
    Add({.kind = Kind::Disc,
         .crColor = crColor,
         .points = {{centre.x - nRadius, centre.y - nRadius},
                    {centre.x + nRadius + 1, centre.y + nRadius + 1}}});
}

void Sketch::Draw(CDC& dc, POINT origin) const {
    for (const Item& item : m_items) {
        DrawItem(dc, origin, item, false);
    }
}

bool Sketch::Has(const Item& item) const {
    return std::find(m_items.begin(), m_items.end(), item) != m_items.end();
}

void Sketch::DrawOver(const Sketch& drawn, RECT dirty, CDC& dc, POINT origin) const {
    for (const Item& item : m_items) {
        const RECT bounds = Bounds(item);
        const bool bTouched = bounds.left < dirty.right && dirty.left < bounds.right &&
                              bounds.top < dirty.bottom && dirty.top < bounds.bottom;
        if (!bTouched && drawn.Has(item)) {
            continue;
        }
        DrawItem(dc, origin, item, false);
        dirty = Union(dirty, bounds);
    }
}

RECT Sketch::EraseWhatIsNotIn(const Sketch& next, CDC& dc, POINT origin) const {
    RECT erased{0, 0, 0, 0};
    for (const Item& item : m_items) {
        if (!next.Has(item)) {
            DrawItem(dc, origin, item, true);
            erased = Union(erased, Bounds(item));
        }
    }
    return erased;
}

RECT Sketch::Bounds(const Item& item) {
    if (item.kind == Kind::Text) {
        // Whatever the alignment, within a text's width and a cell's height
        // of its reference point.
        const long long nWidth = 6 * CodePoints(item.text);
        const POINT at = item.points[0];
        const auto clamp = [](long long v) {
            return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
        };
        return {clamp(at.x - nWidth), clamp(at.y - 13LL), clamp(at.x + nWidth + 1LL),
                clamp(at.y + 14LL)};
    }
    RECT box{item.points[0].x, item.points[0].y, item.points[0].x, item.points[0].y};
    for (const POINT p : item.points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    // A wide pen's square reaches up to its width either side of a line's
    // points; a box's own right and bottom are exclusive already.
    const long long nReach = item.kind == Kind::Lines ? std::max(1, item.nWidth) : 1;
    const auto clamp = [](long long v) {
        return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    const long long nBefore = item.kind == Kind::Lines ? nReach : 0;
    return {clamp(box.left - nBefore), clamp(box.top - nBefore), clamp(box.right + nReach),
            clamp(box.bottom + nReach)};
}

void Sketch::FillTriangle(CDC& dc, POINT origin, const std::vector<POINT>& corners,
                          COLORREF crColor) {
    const POINT a = corners[0];
    const POINT b = corners[1];
    const POINT c = corners[2];
    // Twice the signed area: the sign says which way round the corners go.
    const auto cross = [](POINT from, POINT to, long long x, long long y) {
        return (static_cast<long long>(to.x) - from.x) * (y - from.y) -
               (static_cast<long long>(to.y) - from.y) * (x - from.x);
    };
    const long long nTurn = cross(a, b, c.x, c.y) < 0 ? -1 : 1;
    const auto inside = [&](long long x, long long y) {
        return nTurn * cross(a, b, x, y) >= 0 && nTurn * cross(b, c, x, y) >= 0 &&
               nTurn * cross(c, a, x, y) >= 0;
    };
    const int nLeft = std::min({a.x, b.x, c.x});
    const int nRight = std::max({a.x, b.x, c.x});
    for (int y = std::min({a.y, b.y, c.y}); y <= std::max({a.y, b.y, c.y}); ++y) {
        // A convex figure's row is one run.
        int nFirst = nLeft;
        while (nFirst <= nRight && !inside(nFirst, y)) {
            ++nFirst;
        }
        int nLast = nFirst;
        while (nLast + 1 <= nRight && inside(nLast + 1, y)) {
            ++nLast;
        }
        if (nFirst <= nRight) {
            dc.FillSolidRect(origin.x + nFirst, origin.y + y, nLast - nFirst + 1, 1, crColor);
        }
    }
}

void Sketch::DrawItem(CDC& dc, POINT origin, const Item& item, bool bErase) const {
    const COLORREF crColor = bErase ? item.crBackground : item.crColor;
    const COLORREF crFill = bErase ? item.crBackground : item.crFill;
    const std::vector<POINT>& p = item.points;
    const auto box = [&] {
        return RECT{p[0].x + origin.x, p[0].y + origin.y, p[1].x + origin.x, p[1].y + origin.y};
    };
    switch (item.kind) {
        case Kind::Lines: {
            CPen pen(item.nPenStyle, item.nWidth, crColor);
            dc.SelectObject(&pen);
            if (item.nPenStyle == PS_SOLID && item.nWidth <= 1) {
                // The same pixels as Polyline's, by LineTo's quicker road.
                const POINT saved = dc.GetCurrentPosition();
                const POINT first = Shift(p[0], origin);
                dc.MoveTo(first.x, first.y);
                for (std::size_t i = 1; i < p.size(); ++i) {
                    const POINT next = Shift(p[i], origin);
                    dc.LineTo(next.x, next.y);
                }
                dc.MoveTo(saved.x, saved.y);
            } else {
                m_shifted.clear();
                for (const POINT point : p) {
                    m_shifted.push_back(Shift(point, origin));
                }
                dc.Polyline(m_shifted.data(), static_cast<int>(m_shifted.size()));
            }
            dc.SelectStockObject(BLACK_PEN);
            break;
        }
        case Kind::Text: {
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(crColor);
            dc.SetTextAlign(item.nAlign);
            const POINT at = Shift(p[0], origin);
            dc.TextOut(at.x, at.y, item.text);
            break;
        }
        case Kind::FilledBox: {
            const RECT r = box();
            dc.FillSolidRect(&r, crColor);
            break;
        }
        case Kind::Frame: {
            CPen pen(PS_SOLID, 1, crColor);
            CBrush brush(crFill);
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            const RECT r = box();
            dc.Rectangle(&r);
            dc.SelectStockObject(BLACK_PEN);
            dc.SelectStockObject(WHITE_BRUSH);
            break;
        }
        case Kind::FilledTriangle:
            FillTriangle(dc, origin, p, crColor);
            break;
        case Kind::Ellipse: {
            CPen pen(item.nPenStyle, 1, crColor);
            dc.SelectObject(&pen);
            dc.SelectStockObject(NULL_BRUSH);
            const RECT r = box();
            dc.Ellipse(&r);
            dc.SelectStockObject(BLACK_PEN);
            dc.SelectStockObject(WHITE_BRUSH);
            break;
        }
        case Kind::Arc: {
            CPen pen(PS_SOLID, 1, crColor);
            dc.SelectObject(&pen);
            const RECT r = box();
            dc.Arc(&r, Shift(p[2], origin), Shift(p[3], origin));
            dc.SelectStockObject(BLACK_PEN);
            break;
        }
        case Kind::Disc: {
            CBrush brush(crColor);
            dc.SelectStockObject(NULL_PEN);
            dc.SelectObject(&brush);
            const RECT r = box();
            dc.Ellipse(&r);
            dc.SelectStockObject(BLACK_PEN);
            dc.SelectStockObject(WHITE_BRUSH);
            break;
        }
    }
}

}  // namespace lab
