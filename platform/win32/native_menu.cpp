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

}  // namespace platform::win32
