// CWnd's mouse capture and the messages it sends its controls.
#include "platform/backend/dialog_peer.h"
#include "platform/core/mouse_capture.h"
#include "platform/framework/CWnd.h"

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* item = GetDlgItem(nID);
    return item == nullptr ? 0 : item->SendMessage(message, wParam, lParam);
}

CWnd* CWnd::SetCapture() {
    if (m_hWnd == nullptr) {
        return GetCapture();
    }
    return FromHandle(platform::CaptureMouseFor(m_hWnd->Dialog()));
}

CWnd* CWnd::GetCapture() {
    return FromHandle(platform::MouseCaptureHolder());
}

BOOL ReleaseCapture() {
    platform::ReleaseMouseCapture();
    return TRUE;
}

namespace platform::detail {

CWnd* WindowOfLParam(LPARAM lParam) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
}

}  // namespace platform::detail
