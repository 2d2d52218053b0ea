#include "platform/core/dialog_windows.h"

#include "platform/backend/backend.h"
#include "platform/backend/dialog_peer.h"
#include "platform/core/dialog_layouts.h"
#include "platform/core/unsupported.h"

namespace platform {

HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner, bool hearsListOpening) {
    DialogPeer* ownerDialog = owner == nullptr ? nullptr : owner->AsDialog();
    const DialogLayout layout = MakeDialogLayout(dialog);
    // A list that cannot say when it opens to a program that waits for it
    // to is said once, before anything waits; a program that only hears the
    // choice loses nothing.
    if (hearsListOpening && !TheBackend().Supports().Has(Capability::DropDownNotices)) {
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
