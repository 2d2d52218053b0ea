// An edit box of a dialog, as GetDlgItem returns it:
//
//   auto* box = static_cast<CEdit*>(GetDlgItem(IDC_LOAD));
//   box->SetSel(0, -1);  // all of its text selected
//
// Positions count characters from 0 (UTF-16 units beyond the code page).
#pragma once

#include "platform/framework/CWnd.h"

class CEdit : public CWnd {
public:
    // Selects from nStartChar to nEndChar, the caret at nEndChar: 0 and -1
    // select everything, a start of -1 nothing (the caret stays), an end of
    // -1 or beyond the text means its end.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    // The selection's first character and the one after it; equal when
    // nothing is selected, at the caret.
    void GetSel(int& nStartChar, int& nEndChar) const;
};
