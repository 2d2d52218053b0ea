#include "platform/backend/window_factory.h"

#include <memory>

#include "platform/win32/dialog_peer.h"

namespace platform {

HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner) {
    auto window =
        std::make_unique<win32::DialogPeer>(dialog, dynamic_cast<win32::DialogPeer*>(owner));
    return window->Made() ? window.release() : nullptr;
}

void DestroyDialogWindow(HWND hwnd) {
    delete dynamic_cast<win32::DialogPeer*>(hwnd);
}

}  // namespace platform
