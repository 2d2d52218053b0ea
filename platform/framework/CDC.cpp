#include "platform/framework/CDC.h"

#include <cstring>

#include "platform/core/device_context.h"
#include "platform/core/text_1252.h"
#include "platform/core/utf8.h"

namespace {

// The stock pens and brushes as objects, for SelectObject to hand back.
struct StockObjects {
    CPen pens[NULL_PEN - WHITE_PEN + 1];
    CBrush brushes[NULL_BRUSH - WHITE_BRUSH + 1];

    StockObjects() {
        for (int i = WHITE_PEN; i <= NULL_PEN; ++i) {
            pens[i - WHITE_PEN].CreateStockObject(i);
        }
        for (int i = WHITE_BRUSH; i <= NULL_BRUSH; ++i) {
            brushes[i - WHITE_BRUSH].CreateStockObject(i);
        }
    }
};

StockObjects& Stock() {
    static StockObjects objects;
    return objects;
}

std::u32string FromWindows1252(const char* text, std::size_t count) {
    std::u32string out(count, U'\0');
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = platform::DecodeWindows1252(static_cast<unsigned char>(text[i]));
    }
    return out;
}

}  // namespace

CDC::~CDC() = default;

void CDC::Own(std::unique_ptr<platform::DeviceContext> context) {
    m_context = std::move(context);
    m_hDC = m_context.get();
}

int CDC::SelectStockObject(int nIndex) {
    if (m_hDC == nullptr) {
        return -1;
    }
    const int before = m_hDC->SelectStockObject(nIndex);
    if (nIndex >= WHITE_PEN && nIndex <= NULL_PEN) {
        m_selected.pen = nullptr;
        m_selected.stockPen = nIndex;
    } else if (nIndex >= WHITE_BRUSH && nIndex <= NULL_BRUSH) {
        m_selected.brush = nullptr;
        m_selected.stockBrush = nIndex;
    }
    return before;
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (m_hDC == nullptr || pPen == nullptr || pPen->GetSafeHandle() == nullptr) {
        return nullptr;
    }
    CPen* before =
        m_selected.pen != nullptr ? m_selected.pen : &Stock().pens[m_selected.stockPen - WHITE_PEN];
    const CPen* stock = Stock().pens;
    if (pPen >= stock && pPen < stock + (NULL_PEN - WHITE_PEN + 1)) {
        m_hDC->SelectStockObject(WHITE_PEN + static_cast<int>(pPen - stock));
    } else {
        m_hDC->SelectPen(*pPen->GetSafeHandle());
    }
    m_selected.pen = pPen;
    return before;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (m_hDC == nullptr || pBrush == nullptr || pBrush->GetSafeHandle() == nullptr) {
        return nullptr;
    }
    CBrush* before = m_selected.brush != nullptr
                         ? m_selected.brush
                         : &Stock().brushes[m_selected.stockBrush - WHITE_BRUSH];
    const CBrush* stock = Stock().brushes;
    if (pBrush >= stock && pBrush < stock + (NULL_BRUSH - WHITE_BRUSH + 1)) {
        m_hDC->SelectStockObject(WHITE_BRUSH + static_cast<int>(pBrush - stock));
    } else {
        m_hDC->SelectBrush(*pBrush->GetSafeHandle());
    }
    m_selected.brush = pBrush;
    return before;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    m_hDC->Rectangle(x1, y1, x2, y2);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT lpRect) {
    return lpRect == nullptr ? FALSE
                             : Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

POINT CDC::MoveTo(int x, int y) {
    return m_hDC == nullptr ? POINT{0, 0} : m_hDC->MoveTo(x, y);
}

POINT CDC::GetCurrentPosition() const {
    return m_hDC == nullptr ? POINT{0, 0} : m_hDC->CurrentPosition();
}

BOOL CDC::LineTo(int x, int y) {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    m_hDC->LineTo(x, y);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const {
    return m_hDC == nullptr ? platform::CLR_INVALID : m_hDC->GetPixel(x, y);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    if (m_hDC == nullptr || hIcon == nullptr) {
        return FALSE;
    }
    m_hDC->DrawIcon(x, y, hIcon);
    return TRUE;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    if (m_hDC != nullptr && lpRect != nullptr) {
        m_hDC->FillSolidRect(*lpRect, clr);
    }
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    const RECT r{x, y, static_cast<std::int32_t>(std::int64_t{x} + cx),
                 static_cast<std::int32_t>(std::int64_t{y} + cy)};
    FillSolidRect(&r, clr);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    if (m_hDC == nullptr || lpPoints == nullptr || nCount < 2) {
        return FALSE;
    }
    m_hDC->Polyline(lpPoints, static_cast<std::size_t>(nCount));
    return TRUE;
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount) {
    if (m_hDC == nullptr || lpPoints == nullptr || nCount < 2) {
        return FALSE;
    }
    m_hDC->Polygon(lpPoints, static_cast<std::size_t>(nCount));
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    m_hDC->Ellipse(x1, y1, x2, y2);
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT lpRect) {
    return lpRect == nullptr ? FALSE
                             : Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    m_hDC->Arc(RECT{x1, y1, x2, y2}, POINT{x3, y3}, POINT{x4, y4});
    return TRUE;
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
    return lpRect == nullptr ? FALSE
                             : Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                   ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return m_hDC == nullptr ? platform::CLR_INVALID : m_hDC->SetTextColor(crColor);
}

COLORREF CDC::GetTextColor() const {
    return m_hDC == nullptr ? platform::CLR_INVALID : m_hDC->TextColor();
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    return m_hDC == nullptr ? platform::CLR_INVALID : m_hDC->SetBkColor(crColor);
}

COLORREF CDC::GetBkColor() const {
    return m_hDC == nullptr ? platform::CLR_INVALID : m_hDC->BkColor();
}

int CDC::SetBkMode(int nBkMode) {
    return m_hDC == nullptr ? 0 : m_hDC->SetBkMode(nBkMode);
}

int CDC::GetBkMode() const {
    return m_hDC == nullptr ? 0 : m_hDC->BkMode();
}

UINT CDC::SetTextAlign(UINT nFlags) {
    return m_hDC == nullptr ? GDI_ERROR : m_hDC->SetTextAlign(nFlags);
}

UINT CDC::GetTextAlign() const {
    return m_hDC == nullptr ? GDI_ERROR : m_hDC->TextAlign();
}

BOOL CDC::TextOut(int x, int y, const char* lpszString, int nCount) {
    if (m_hDC == nullptr || lpszString == nullptr || nCount < 0) {
        return FALSE;
    }
    m_hDC->TextOut(x, y, FromWindows1252(lpszString, static_cast<std::size_t>(nCount)));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const char* lpszString) {
    return lpszString == nullptr
               ? FALSE
               : TextOut(x, y, lpszString, static_cast<int>(std::strlen(lpszString)));
}

BOOL CDC::TextOut(int x, int y, std::u8string_view text) {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    m_hDC->TextOut(x, y, platform::DecodeUtf8(text));
    return TRUE;
}

SIZE CDC::GetTextExtent(const char* lpszString, int nCount) const {
    if (m_hDC == nullptr || lpszString == nullptr || nCount < 0) {
        return SIZE{0, 0};
    }
    return m_hDC->TextExtent(FromWindows1252(lpszString, static_cast<std::size_t>(nCount)));
}

SIZE CDC::GetTextExtent(const char* lpszString) const {
    return lpszString == nullptr
               ? SIZE{0, 0}
               : GetTextExtent(lpszString, static_cast<int>(std::strlen(lpszString)));
}

SIZE CDC::GetTextExtent(std::u8string_view text) const {
    return m_hDC == nullptr ? SIZE{0, 0} : m_hDC->TextExtent(platform::DecodeUtf8(text));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    if (m_hDC == nullptr || lpMetrics == nullptr) {
        return FALSE;
    }
    *lpMetrics = m_hDC->TextMetrics();
    return TRUE;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    return m_hDC == nullptr ? ERROR : m_hDC->IntersectClipRect(RECT{x1, y1, x2, y2});
}

int CDC::IntersectClipRect(LPCRECT lpRect) {
    return lpRect == nullptr
               ? ERROR
               : IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::SaveDC() {
    if (m_hDC == nullptr) {
        return 0;
    }
    m_savedObjects.push_back(m_selected);
    return m_hDC->SaveState();
}

BOOL CDC::RestoreDC(int nSavedDC) {
    const auto count = static_cast<std::int64_t>(m_savedObjects.size());
    const std::int64_t level = nSavedDC < 0 ? count + nSavedDC + 1 : nSavedDC;
    if (m_hDC == nullptr || nSavedDC == 0 || level < 1 || level > count ||
        !m_hDC->RestoreState(static_cast<int>(level))) {
        return FALSE;
    }
    m_selected = m_savedObjects[static_cast<std::size_t>(level - 1)];
    m_savedObjects.resize(static_cast<std::size_t>(level - 1));
    return TRUE;
}
