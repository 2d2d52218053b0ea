// CWnd's texts: a window's own, its controls', and what assistive technology
// is told. Single-byte texts are Windows-1252 and convert as the A functions
// of Windows convert; char8_t texts are Unicode. The seam takes UTF-8.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/backend/dialog_peer.h"
#include "platform/core/utf8.h"
#include "platform/framework/CWnd.h"

namespace {

std::string Utf8Of(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

std::u8string AsU8(std::string_view utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

}  // namespace

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    if (lpszStringBuf == nullptr || nMaxCount <= 0) {
        return 0;
    }
    std::string text;
    GetWindowText(text);
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(nMaxCount - 1));
    std::memcpy(lpszStringBuf, text.data(), count);
    lpszStringBuf[count] = '\0';
    return static_cast<int>(count);
}

void CWnd::GetWindowText(std::string& rString) const {
    rString = m_hWnd == nullptr ? std::string() : platform::Utf8ToWindows1252(m_hWnd->Text());
}

void CWnd::GetWindowText(std::u8string& rString) const {
    rString = m_hWnd == nullptr ? std::u8string() : AsU8(m_hWnd->Text());
}

int CWnd::GetWindowTextLength() const {
    return m_hWnd == nullptr ? 0 : static_cast<int>(platform::CountUtf8Characters(m_hWnd->Text()));
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    if (m_hWnd != nullptr) {
        m_hWnd->SetText(platform::Windows1252ToUtf8(lpszString == nullptr ? "" : lpszString));
    }
}

void CWnd::SetWindowText(std::u8string_view text) {
    if (m_hWnd != nullptr) {
        m_hWnd->SetText(platform::ToWellFormedUtf8(Utf8Of(text)));
    }
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    const CWnd* item = GetDlgItem(nID);
    if (item == nullptr) {
        if (lpStr != nullptr && nMaxCount > 0) {
            lpStr[0] = '\0';
        }
        return 0;
    }
    return item->GetWindowText(lpStr, nMaxCount);
}

void CWnd::GetDlgItemText(int nID, std::string& rString) const {
    rString.clear();
    if (const CWnd* item = GetDlgItem(nID)) {
        item->GetWindowText(rString);
    }
}

void CWnd::GetDlgItemText(int nID, std::u8string& rString) const {
    rString.clear();
    if (const CWnd* item = GetDlgItem(nID)) {
        item->GetWindowText(rString);
    }
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    if (CWnd* item = GetDlgItem(nID)) {
        item->SetWindowText(lpszString);
    }
}

void CWnd::SetDlgItemText(int nID, std::u8string_view text) {
    if (CWnd* item = GetDlgItem(nID)) {
        item->SetWindowText(text);
    }
}

void CWnd::SetAccessibleRegion(UINT nID, LPCRECT lpRect, LPCTSTR lpszName,
                               LPCTSTR lpszDescription) {
    const std::string name = platform::Windows1252ToUtf8(lpszName == nullptr ? "" : lpszName);
    const std::string description =
        platform::Windows1252ToUtf8(lpszDescription == nullptr ? "" : lpszDescription);
    SetAccessibleRegion(nID, lpRect, AsU8(name), AsU8(description));
}

void CWnd::SetAccessibleRegion(UINT nID, LPCRECT lpRect, std::u8string_view name,
                               std::u8string_view description) {
    // Only a dialog's client area has regions of its own.
    if (m_hWnd == nullptr || lpRect == nullptr || m_hWnd->AsDialog() == nullptr) {
        return;
    }
    m_hWnd->AsDialog()->SetDrawnRegion(static_cast<int>(nID), *lpRect,
                                       platform::ToWellFormedUtf8(Utf8Of(name)),
                                       platform::ToWellFormedUtf8(Utf8Of(description)));
}

void CWnd::Announce(LPCTSTR lpszText) {
    if (lpszText != nullptr) {
        Announce(AsU8(platform::Windows1252ToUtf8(lpszText)));
    }
}

// A control's announcement is its dialog's.
void CWnd::Announce(std::u8string_view text) {
    if (m_hWnd != nullptr) {
        m_hWnd->Dialog().Announce(platform::ToWellFormedUtf8(Utf8Of(text)));
    }
}
