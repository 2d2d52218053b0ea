#include "platform/backend/window_factory.h"

#include "platform/web/dialog_peer.h"

namespace platform {

HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner) {
    return new web::DialogPeer(dialog, dynamic_cast<web::DialogPeer*>(owner));
}

void DestroyDialogWindow(HWND hwnd) {
    delete dynamic_cast<web::DialogPeer*>(hwnd);
}

}  // namespace platform
