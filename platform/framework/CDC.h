// A drawing context on a window's client area.
#pragma once

#include <memory>

#include "platform/core/device_context.h"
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

    // Outlines with the pen in columns left and right - 1 and rows top and
    // bottom - 1, and fills the inside with the brush.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    // Moves the current position; returns the previous one.
    POINT MoveTo(int x, int y);
    // A one-pixel line with the pen from the current position to (x, y),
    // leaving out the end point, which becomes the current position.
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

protected:
    // Takes ownership of a context made by a derived class.
    void Own(std::unique_ptr<platform::DeviceContext> context);

private:
    std::unique_ptr<platform::DeviceContext> m_context;
};
