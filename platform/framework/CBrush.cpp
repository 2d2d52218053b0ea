#include "platform/framework/CBrush.h"

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    if (brush_) {
        return FALSE;
    }
    brush_ = platform::BrushSpec{false, crColor & 0x00FFFFFF};
    return TRUE;
}

BOOL CBrush::CreateStockObject(int nIndex) {
    if (brush_) {
        return FALSE;
    }
    brush_ = platform::StockBrush(nIndex);
    return brush_ ? TRUE : FALSE;
}

BOOL CBrush::DeleteObject() {
    if (!brush_) {
        return FALSE;
    }
    brush_.reset();
    return TRUE;
}
