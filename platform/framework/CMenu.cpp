#include "platform/framework/CMenu.h"

#include "platform/backend/dialog_peer.h"
#include "platform/framework/win_styles.h"

namespace {

platform::DialogPeer* Bar(HWND hWnd, UINT nFlags) {
    if (hWnd == nullptr || (nFlags & MF_BYPOSITION) != 0) {
        return nullptr;
    }
    return hWnd->AsDialog();
}

}  // namespace

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    platform::DialogPeer* bar = Bar(m_hWnd, nCheck);
    return bar == nullptr ? platform::kNoMenuItem
                          : bar->CheckMenuItem(nIDCheckItem, (nCheck & MF_CHECKED) != 0);
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    platform::DialogPeer* bar = Bar(m_hWnd, nFlags);
    return bar != nullptr && bar->CheckMenuRadioItem(nIDFirst, nIDLast, nIDItem) ? TRUE : FALSE;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    const platform::DialogPeer* bar = Bar(m_hWnd, nFlags);
    return bar == nullptr ? platform::kNoMenuItem : bar->MenuItemState(nID);
}
