// The drawing context of a paint: it covers the window's invalid area, erases
// it first when the invalidation asked for that, clips all drawing to it, and
// leaves the window valid, so no paint message follows.
#pragma once

#include "platform/framework/CDC.h"

class CWnd;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;  // TRUE when the area was erased before the paint
    RECT rcPaint;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;
};
