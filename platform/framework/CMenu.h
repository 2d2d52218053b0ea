// A dialog's menu bar, as CWnd::GetMenu returns it, for the marks of its
// items:
//
//   GetMenu()->CheckMenuRadioItem(ID_FIRST, ID_LAST, ID_CHOSEN, MF_BYCOMMAND);
//
// Items are named by their commands (MF_BYCOMMAND), found in any pop-up of
// the bar; positions (MF_BYPOSITION) are not taken, and fail as an item that
// is not there does. Marks set before the dialog shows (in OnInitDialog) show
// when it opens; the template's MF_CHECKED items come checked. The pointer
// stands for the window's bar while the window exists, as its HWND does.
#pragma once

#include "platform/framework/win_types.h"

class CMenu {
public:
    // nCheck: MF_BYCOMMAND with MF_CHECKED or MF_UNCHECKED. Returns the state
    // before (MF_CHECKED or MF_UNCHECKED), or 0xFFFFFFFF when there is no
    // such item. An item with a bullet keeps its bullet.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // The items of one pop-up from nIDFirst to nIDLast are a group of radio
    // items: nIDItem is checked with a bullet, the others unchecked (and
    // plain again). FALSE, and nothing changed, when the three are not items
    // of one pop-up in this order.
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    // MF_CHECKED, MFT_RADIOCHECK and MF_GRAYED as the item has them, or
    // 0xFFFFFFFF when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;

private:
    friend class CWnd;
    HWND m_hWnd = nullptr;  // the dialog whose bar this is
};
