// What a headless dialog is, the same on every backend; the hands on it are
// each backend's (<backend>/testing/).
#include "platform/testing/offscreen_dialog.h"

#include <stdexcept>

#include "platform/backend/dialog_peer.h"
#include "platform/core/dialog_keyboard.h"
#include "platform/core/recording.h"
#include "platform/testing/settle.h"

namespace platform::testing {

OffscreenDialog OffscreenDialog::Main() {
    const auto& modal = MessagePump::Instance().ModalDialogs();
    if (modal.empty()) {
        throw std::logic_error("no dialog is open");
    }
    return OffscreenDialog(modal.front());
}

void OffscreenDialog::Cancel() {
    SendCommand(hwnd_->Dialog(), IDCANCEL);
    Settle();
}

SIZE OffscreenDialog::ClientSize() const {
    return hwnd_->ClientSize();
}

const Surface& OffscreenDialog::ClientPixels() const {
    return KeptClient(hwnd_);
}

void OffscreenDialog::RenderClient(Surface& into) const {
    if (!platform::RenderClient(hwnd_, into)) {
        throw std::logic_error("this backend draws no picture of a window with its controls");
    }
}

}  // namespace platform::testing
