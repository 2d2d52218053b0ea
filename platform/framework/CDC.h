// A drawing context on a window's client area.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/device_context.h"
#include "platform/framework/CBrush.h"
#include "platform/framework/CPen.h"
#include "platform/framework/win_gdi.h"
#include "platform/framework/win_messages.h"

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }

    // Returns the stock object of the same kind that was selected before.
    int SelectStockObject(int nIndex);
    // The context draws with a copy of the pen or brush. Returns the one
    // selected before (a stock one at first), or null when the object holds
    // no pen or brush, which leaves the selection as it was.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);

    // Outlines with the pen in columns left and right - 1 and rows top and
    // bottom - 1, and fills the inside with the brush.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    // Moves the current position; returns the previous one.
    POINT MoveTo(int x, int y);
    POINT GetCurrentPosition() const;
    // A line with the pen from the current position to (x, y), leaving out
    // the end point, which becomes the current position.
    BOOL LineTo(int x, int y);
    // Returns the colour set, or CLR_INVALID when the pixel is outside the
    // client area or the clip.
    // Inline: a tick sets thousands of pixels one by one.
    COLORREF SetPixel(int x, int y, COLORREF crColor) {
        return m_hDC == nullptr ? platform::CLR_INVALID : m_hDC->SetPixel(x, y, crColor);
    }
    COLORREF GetPixel(int x, int y) const;
    // Draws an icon at its own size with its top-left corner at (x, y).
    BOOL DrawIcon(int x, int y, HICON hIcon);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);

    // Lines through nCount (at least 2) points, each leaving out its end
    // point; the current position stays.
    BOOL Polyline(const POINT* lpPoints, int nCount);
    // The closed figure through nCount (at least 2) points, filled with the
    // brush and outlined with the pen.
    BOOL Polygon(const POINT* lpPoints, int nCount);
    // The ellipse inscribed in the box (right and bottom exclusive), outlined
    // with the pen inside the box and filled with the brush.
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    // The part of the ellipse's outline counter-clockwise from the ray
    // through (x3, y3) to the ray through (x4, y4).
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd);

    // Text in the built-in bitmap font, black on an opaque white background
    // at first.
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const;
    // Single-byte text is Windows-1252; a std::u8string_view (u8"...") is
    // UTF-8. FALSE for a null string or a negative count.
    BOOL TextOut(int x, int y, const char* lpszString, int nCount);
    BOOL TextOut(int x, int y, const char* lpszString);
    BOOL TextOut(int x, int y, std::u8string_view text);
    SIZE GetTextExtent(const char* lpszString, int nCount) const;
    SIZE GetTextExtent(const char* lpszString) const;
    SIZE GetTextExtent(std::u8string_view text) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    // Cuts the clip to the rectangle; returns NULLREGION, SIMPLEREGION,
    // COMPLEXREGION, or ERROR without a context.
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    // Saves the selected objects, the position, the text settings and the
    // clip; returns the saved state's number, or 0 without a context.
    int SaveDC();
    // nSavedDC as SaveDC returned it, or -1 for the last saved state.
    BOOL RestoreDC(int nSavedDC);

protected:
    // Takes ownership of a context made by a derived class.
    void Own(std::unique_ptr<platform::DeviceContext> context);

private:
    std::unique_ptr<platform::DeviceContext> m_context;
    // What SelectObject hands back: the object selected, or when it is null
    // the stock object of the index (kept as an index, since a paint selects
    // stock objects on every tick).
    struct Selected {
        CPen* pen = nullptr;
        int stockPen = BLACK_PEN;
        CBrush* brush = nullptr;
        int stockBrush = WHITE_BRUSH;
    };
    Selected m_selected;
    std::vector<Selected> m_savedObjects;
};
