#include "platform/framework/CCmdTarget.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static constexpr MessageMap kMap{nullptr, {}};
    return &kMap;
}

bool CCmdTarget::DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const WORD id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    for (const MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->base != nullptr ? map->base() : nullptr) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.message != message) {
                continue;
            }
            if (message == WM_COMMAND && (entry.id != id || entry.code != code)) {
                continue;
            }
            result = entry.thunk(*this, wParam, lParam);
            return true;
        }
    }
    return false;
}

bool CCmdTarget::HandlesNotification(WORD nCode) const {
    for (const MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->base != nullptr ? map->base() : nullptr) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.message == WM_COMMAND && entry.code == nCode) {
                return true;
            }
        }
    }
    return false;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
    LRESULT ignored = 0;
    if (nID > 0xFFFF || nCode < 0 || nCode > 0xFFFF) {
        return FALSE;
    }
    return DispatchToMap(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(nCode)),
                         0, ignored)
               ? TRUE
               : FALSE;
}
