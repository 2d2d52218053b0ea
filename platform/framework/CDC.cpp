#include "platform/framework/CDC.h"

#include "platform/core/device_context.h"

CDC::~CDC() = default;

void CDC::Own(std::unique_ptr<platform::DeviceContext> context) {
    m_context = std::move(context);
    m_hDC = m_context.get();
}

int CDC::SelectStockObject(int nIndex) {
    return m_hDC == nullptr ? -1 : m_hDC->SelectStockObject(nIndex);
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
