#include "platform/backend/window_peer.h"

#include "platform/backend/dialog_peer.h"
#include "platform/framework/win_styles.h"

namespace platform {

DialogPeer& WindowPeer::Dialog() {
    DialogPeer* dialog = AsDialog();
    return dialog != nullptr ? *dialog : *Parent();
}

DWORD WindowPeer::Style() const {
    DWORD style = style_ & ~(WS_VISIBLE | WS_DISABLED);
    if (IsShown()) {
        style |= WS_VISIBLE;
    }
    if (!IsEnabled()) {
        style |= WS_DISABLED;
    }
    return style;
}

bool WindowPeer::IsVisible() const {
    const DialogPeer* dialog = Parent();
    return IsShown() && (dialog == nullptr || dialog->IsShown());
}

}  // namespace platform
