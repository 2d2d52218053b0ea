#include "lab/shell/LabLesson.h"

void LabLesson::ShowControls(int nFirst, int nLast, bool bShow) const {
    for (int nID = nFirst; nID <= nLast; ++nID) {
        if (CWnd* control = m_dialog.GetDlgItem(nID)) {
            control->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        }
    }
}

void LabLesson::SetText(int nID, std::u8string_view text) const {
    std::u8string shown;
    m_dialog.GetDlgItemText(nID, shown);
    if (shown != text) {
        m_dialog.SetDlgItemText(nID, text);
    }
}
