// The strips: empty on a paint, and one frame of the waves per tick.
#include "animation/CWaveDlg.h"
#include "animation/wave_state.h"
#include "model/wave_traces.h"

void CWaveDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        RECT rect;
        GetClientRect(&rect);
        const int x = (rect.right - rect.left - cxIcon + 1) / 2;
        const int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
        return;
    }
    CPaintDC dc(this);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(&m_rectIncident);
    dc.Rectangle(&m_rectReflected);
    dc.Rectangle(&m_rectTotal);
    DrawAxes(dc);
}

void CWaveDlg::DrawFrame() {
    // OnTimer has just invalidated the whole client area without erase: the
    // context reaches all of it, erases nothing and leaves no paint pending.
    CPaintDC dc(this);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    ErasePass(dc, g_nFrame - 1);
    DrawAxes(dc);  // gives back the axis pixels that the erase pass whitened
    DrawPass(dc, g_nFrame);
}

void CWaveDlg::EraseLastFrame() {
    InvalidateRect(nullptr, FALSE);
    CPaintDC dc(this);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    ErasePass(dc, g_nFrame);
    DrawAxes(dc);
}

// The pixels of frame nFrame in white: the same rows as its drawing, found
// again by computing them once more.
void CWaveDlg::ErasePass(CDC& dc, int nFrame) const {
    for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
        const TraceRows rows = ComputeTraceRows(nFrame, g_dGamma, x);
        dc.SetPixel(x, rows.nIncident, ERASE_COLOR);
        dc.SetPixel(x, rows.nReflected, ERASE_COLOR);
        if (!m_bAccumulate) {
            dc.SetPixel(x, rows.nTotal, ERASE_COLOR);
        }
    }
}

void CWaveDlg::DrawPass(CDC& dc, int nFrame) const {
    for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
        const TraceRows rows = ComputeTraceRows(nFrame, g_dGamma, x);
        dc.SetPixel(x, rows.nIncident, INCIDENT_COLOR);
        dc.SetPixel(x, rows.nReflected, REFLECTED_COLOR);
        dc.SetPixel(x, rows.nTotal, TOTAL_COLOR);
    }
}

void CWaveDlg::DrawAxes(CDC& dc) {
    for (int y : {INCIDENT_AXIS_ROW, REFLECTED_AXIS_ROW, TOTAL_AXIS_ROW}) {
        dc.MoveTo(FIRST_TRACE_COLUMN, y);
        dc.LineTo(LAST_TRACE_COLUMN + 1, y);
    }
}
