// A list of what a view draws, kept so that it can be drawn again, or erased
// exactly: an item drawn in the colour of what lies under it takes back the
// very pixels it set, as the drawing is deterministic. Coordinates are the
// view's own; Draw shifts them to where the view sits in the client area.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/CDC.h"

namespace lab {

class Sketch {
public:
    // The colour that each item added from now on stands on, which erasing
    // it paints; the paper of a plot at first.
    void SetBackground(COLORREF crBackground) { m_crBackground = crBackground; }

    // Lines through the points, the last point drawn too, with a pen. A
    // point where the line goes straight on is dropped: a line through it
    // steps through the same pixels, and a pen's pattern runs on alike.
    void Lines(std::vector<POINT> points, COLORREF crColor, int nPenStyle = PS_SOLID,
               int nWidth = 1);
    // One segment, from and to included.
    void Segment(POINT from, POINT to, COLORREF crColor, int nPenStyle = PS_SOLID, int nWidth = 1);
    // Text on a transparent background; nAlign is SetTextAlign's.
    void Text(POINT at, UINT nAlign, std::u8string text, COLORREF crColor);
    // Columns left to right - 1 and rows top to bottom - 1, filled.
    void FilledBox(RECT box, COLORREF crColor);
    // A one-pixel frame of `box` filled inside.
    void Frame(RECT box, COLORREF crFrame, COLORREF crFill);
    // A triangle filled in one colour: each pixel whose centre lies inside
    // it or on its edges (exactly, in whole numbers), a row at a time.
    void FilledTriangle(POINT a, POINT b, POINT c, COLORREF crColor);
    // The outline of the ellipse inscribed in `box`, or the part of it from
    // the ray through `start` counter-clockwise to the ray through `end`.
    void Ellipse(RECT box, COLORREF crColor, int nPenStyle = PS_SOLID);
    void Arc(RECT box, POINT start, POINT end, COLORREF crColor);
    // The disc of the pixels within a radius of the centre, as Ellipse fills
    // it without a pen.
    void Disc(POINT centre, int nRadius, COLORREF crColor);

    bool IsEmpty() const { return m_items.empty(); }
    void Draw(CDC& dc, POINT origin) const;
    // Draws this sketch over `drawn`, which is on the screen but for what
    // was erased inside `dirty`: an item that `drawn` has too is left as it
    // is unless something drawn before it in this sketch, or `dirty`, may
    // have reached it.
    void DrawOver(const Sketch& drawn, RECT dirty, CDC& dc, POINT origin) const;
    // Each item that `next` does not have, in the colour it stands on.
    // Returns a rectangle around every pixel it may have changed, in the
    // view's coordinates (empty when it erased nothing).
    RECT EraseWhatIsNotIn(const Sketch& next, CDC& dc, POINT origin) const;

private:
    enum class Kind { Lines, Text, FilledBox, Frame, FilledTriangle, Ellipse, Arc, Disc };
    struct Item {
        Kind kind;
        COLORREF crColor;
        COLORREF crBackground = 0;
        COLORREF crFill = 0;  // a frame's inside
        int nPenStyle = PS_SOLID;
        int nWidth = 1;
        UINT nAlign = 0;
        std::vector<POINT> points{};  // a box is its top-left and bottom-right
        std::u8string text{};

        bool operator==(const Item& other) const;
    };

    void DrawItem(CDC& dc, POINT origin, const Item& item, bool bErase) const;
    static void FillTriangle(CDC& dc, POINT origin, const std::vector<POINT>& corners,
                             COLORREF crColor);
    static RECT Bounds(const Item& item);
    bool Has(const Item& item) const;
    void Add(Item item);

    std::vector<Item> m_items;
    COLORREF m_crBackground = RGB(255, 255, 255);
    mutable std::vector<POINT> m_shifted;  // scratch: a polyline's points in the client area
};

}  // namespace lab
