#include "platform/qt/dialog_accessible.h"

#include "platform/qt/dialog_peer.h"

namespace platform::qt {

QAccessible::Role DialogAccessible::role() const {
    const DialogPeer* dialog = DialogPeer::FromWidget(widget());
    return dialog != nullptr && dialog->IsAlert() ? QAccessible::AlertMessage : QAccessible::Dialog;
}

}  // namespace platform::qt
