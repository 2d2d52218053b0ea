#include "platform/framework/CSliderCtrl.h"

#include "platform/framework/win_controls.h"

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
    // Each end in a message of its own: TBM_SETRANGE holds 16 bits of each.
    SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) {
    SendMessage(TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), nMin);
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) {
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const {
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const {
    return static_cast<int>(Query(TBM_GETRANGEMIN));
}

int CSliderCtrl::GetRangeMax() const {
    return static_cast<int>(Query(TBM_GETRANGEMAX));
}

void CSliderCtrl::SetPos(int nPos) {
    SendMessage(TBM_SETPOS, TRUE, nPos);
}

int CSliderCtrl::GetPos() const {
    return static_cast<int>(Query(TBM_GETPOS));
}

int CSliderCtrl::SetLineSize(int nSize) {
    return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize));
}

int CSliderCtrl::GetLineSize() const {
    return static_cast<int>(Query(TBM_GETLINESIZE));
}

int CSliderCtrl::SetPageSize(int nSize) {
    return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize));
}

int CSliderCtrl::GetPageSize() const {
    return static_cast<int>(Query(TBM_GETPAGESIZE));
}

void CSliderCtrl::SetTicFreq(int nFreq) {
    SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq), 0);
}

// A question changes nothing: asked of the window, as SendMessage asks it.
LRESULT CSliderCtrl::Query(UINT message) const {
    return platform::SendMessageTo(m_hWnd, message, 0, 0);
}
