// A drop-down list (a combo box with CBS_DROPDOWNLIST) of a dialog, as
// GetDlgItem returns it:
//
//   auto* preset = static_cast<CComboBox*>(GetDlgItem(IDC_PRESET));
//   preset->AddString(u8"75 + j75 Ω");
//   preset->SetCurSel(0);
//
// Texts are Windows-1252 (`const char*`, std::string) or Unicode (char8_t).
// Setting it notifies nothing; the user's choice reaches the dialog as
// CBN_SELCHANGE (OnCbnSelchange).
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/CWnd.h"

class CComboBox : public CWnd {
public:
    // Adds an item after the others; returns its index (CB_ERR if this is
    // no list).
    int AddString(LPCTSTR lpszString);
    int AddString(std::u8string_view text);
    void ResetContent();
    int GetCount() const;
    // The chosen item; CB_ERR for none. SetCurSel(-1) chooses none, and so
    // does an index the list does not have, which returns CB_ERR.
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // An item's text: its length in Windows-1252 characters, or CB_ERR for
    // an index the list does not have. The buffer of the first takes
    // GetLBTextLen + 1 characters.
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, std::string& rString) const;
    void GetLBText(int nIndex, std::u8string& rString) const;
    int GetLBTextLen(int nIndex) const;
    BOOL GetDroppedState() const;
};
