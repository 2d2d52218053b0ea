#include "platform/framework/CPen.h"

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    if (pen_) {
        return FALSE;
    }
    pen_ = platform::MakePen(nPenStyle, nWidth, crColor);
    return pen_ ? TRUE : FALSE;
}

BOOL CPen::CreateStockObject(int nIndex) {
    if (pen_) {
        return FALSE;
    }
    pen_ = platform::StockPen(nIndex);
    return pen_ ? TRUE : FALSE;
}

BOOL CPen::DeleteObject() {
    if (!pen_) {
        return FALSE;
    }
    pen_.reset();
    return TRUE;
}
