#include "platform/core/dialog_windows.h"

#include "platform/backend/backend.h"
#include "platform/backend/dialog_peer.h"
#include "platform/core/dialog_layouts.h"

namespace platform {

HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner) {
    DialogPeer* ownerDialog = owner == nullptr ? nullptr : owner->AsDialog();
    return TheBackend().CreateDialog(MakeDialogLayout(dialog), ownerDialog).release();
}

void DestroyDialogWindow(HWND hwnd) {
    if (hwnd != nullptr) {
        delete hwnd->AsDialog();
    }
}

}  // namespace platform
