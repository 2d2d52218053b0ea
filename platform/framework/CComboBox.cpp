#include "platform/framework/CComboBox.h"

#include "platform/backend/control_peer.h"
#include "platform/core/utf8.h"
#include "platform/framework/win_controls.h"

namespace {

// The list behind the window; null when the window is no drop-down list.
platform::ControlPeer* ListOf(HWND hwnd) {
    if (hwnd == nullptr || hwnd->Parent() == nullptr) {
        return nullptr;
    }
    auto* control = static_cast<platform::ControlPeer*>(hwnd);
    return control->Kind() == platform::ControlClass::ComboBox ? control : nullptr;
}

}  // namespace

int CComboBox::AddString(LPCTSTR lpszString) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::AddString(std::u8string_view text) {
    platform::ControlPeer* list = ListOf(m_hWnd);
    if (list == nullptr) {
        return static_cast<int>(CB_ERR);
    }
    return list->AddListItem(platform::ToWellFormedUtf8(std::string(text.begin(), text.end())));
}

void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}

int CComboBox::GetCount() const {
    return static_cast<int>(platform::SendMessageTo(m_hWnd, CB_GETCOUNT, 0, 0));
}

int CComboBox::GetCurSel() const {
    return static_cast<int>(platform::SendMessageTo(m_hWnd, CB_GETCURSEL, 0, 0));
}

int CComboBox::SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    return static_cast<int>(platform::SendMessageTo(
        m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}

void CComboBox::GetLBText(int nIndex, std::string& rString) const {
    const platform::ControlPeer* list = ListOf(m_hWnd);
    rString = list != nullptr && list->List().Has(nIndex)
                  ? platform::Utf8ToWindows1252(list->List().Item(nIndex))
                  : std::string();
}

void CComboBox::GetLBText(int nIndex, std::u8string& rString) const {
    const platform::ControlPeer* list = ListOf(m_hWnd);
    if (list == nullptr || !list->List().Has(nIndex)) {
        rString.clear();
        return;
    }
    const std::string& utf8 = list->List().Item(nIndex);
    rString.assign(utf8.begin(), utf8.end());
}

int CComboBox::GetLBTextLen(int nIndex) const {
    return static_cast<int>(
        platform::SendMessageTo(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}

BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(platform::SendMessageTo(m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
}
