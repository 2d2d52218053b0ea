// A slider (trackbar) control of a dialog, as GetDlgItem returns it:
//
//   auto* speed = static_cast<CSliderCtrl*>(GetDlgItem(IDC_SPEED));
//   speed->SetRange(0, 3);
//   speed->SetPos(3);
//
// Setting it notifies nothing; the user's moves reach the dialog as
// WM_HSCROLL (OnWmHScroll).
#pragma once

#include "platform/framework/CWnd.h"

class CSliderCtrl : public CWnd {
public:
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    // Taken into the range.
    void SetPos(int nPos);
    int GetPos() const;
    // The steps of the arrow keys and of Page Up and Page Down (and of a
    // click in the channel); each returns the one before.
    int SetLineSize(int nSize);
    int GetLineSize() const;
    int SetPageSize(int nSize);
    int GetPageSize() const;
    // A tick mark every nFreq positions, for a slider with TBS_AUTOTICKS.
    void SetTicFreq(int nFreq);

private:
    LRESULT Query(UINT message) const;
};
