#include "platform/qt/dialog_accessible.h"

#include "platform/qt/dialog_window.h"

namespace platform::qt {

QAccessible::Role DialogAccessible::role() const {
    const DialogWindow* dialog = DialogWindow::FromWidget(widget());
    return dialog != nullptr && dialog->IsAlert() ? QAccessible::AlertMessage : QAccessible::Dialog;
}

}  // namespace platform::qt
