#include "platform/win32/native_menu.h"

namespace platform::win32 {

HMENU BuildMenu(const std::vector<NativeMenuItem>& items, bool bar) {
    HMENU menu = bar ? CreateMenu() : CreatePopupMenu();
    for (const NativeMenuItem& item : items) {
        // MF_END only marks the end of a level in a template.
        const UINT flags = item.flags & ~static_cast<UINT>(MF_END);
        if (flags & MF_POPUP) {
            AppendMenuW(menu, flags, reinterpret_cast<UINT_PTR>(BuildMenu(item.popup, false)),
                        item.text.c_str());
        } else if (flags & MF_SEPARATOR) {
            AppendMenuW(menu, flags, 0, nullptr);
        } else {
            AppendMenuW(menu, flags, item.id, item.text.c_str());
        }
    }
    return menu;
}

namespace {

// The pop-up of the bar that holds the command item itself.
HMENU PopupHolding(HMENU bar, UINT id) {
    const int popups = GetMenuItemCount(bar);
    for (int i = 0; i < popups; ++i) {
        HMENU popup = GetSubMenu(bar, i);
        if (popup == nullptr) {
            continue;
        }
        const int count = GetMenuItemCount(popup);
        for (int at = 0; at < count; ++at) {
            if (GetMenuItemID(popup, at) == id) {
                return popup;
            }
        }
    }
    return bar;
}

}  // namespace

void CheckCommand(HMENU bar, UINT id, bool checked) {
    CheckMenuItem(bar, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void CheckRadioCommands(HMENU bar, UINT first, UINT last, UINT checked) {
    CheckMenuRadioItem(PopupHolding(bar, first), first, last, checked, MF_BYCOMMAND);
}

}  // namespace platform::win32
