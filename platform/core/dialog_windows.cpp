#include "platform/core/dialog_windows.h"

#include "platform/backend/backend.h"
#include "platform/backend/dialog_peer.h"
#include "platform/core/dialog_layouts.h"
#include "platform/core/unsupported.h"

namespace platform {

HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner) {
    DialogPeer* ownerDialog = owner == nullptr ? nullptr : owner->AsDialog();
    const DialogLayout layout = MakeDialogLayout(dialog);
    // A list that cannot say when it opens is said once, before anything
    // waits for it to.
    if (!TheBackend().Supports().Has(Capability::DropDownNotices)) {
        for (const ControlLayout& control : layout.controls) {
            if (control.kind == ControlClass::ComboBox) {
                ReportUnsupported(Capability::DropDownNotices);
                break;
            }
        }
    }
    return TheBackend().CreateDialog(layout, ownerDialog).release();
}

void DestroyDialogWindow(HWND hwnd) {
    if (hwnd != nullptr) {
        delete hwnd->AsDialog();
    }
}

}  // namespace platform
