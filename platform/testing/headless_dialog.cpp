// What a headless dialog is, the same on every backend; the hands on it are
// each backend's (<backend>/testing/).
#include "platform/testing/headless_dialog.h"

#include <stdexcept>

#include "platform/backend/dialog_peer.h"
#include "platform/core/dialog_keyboard.h"
#include "platform/core/recording.h"
#include "platform/testing/settle.h"

namespace platform::testing {

HeadlessDialog HeadlessDialog::Main() {
    const auto& modal = MessagePump::Instance().ModalDialogs();
    if (modal.empty()) {
        throw std::logic_error("no dialog is open");
    }
    return HeadlessDialog(modal.front());
}

void HeadlessDialog::Cancel() {
    SendCommand(hwnd_->Dialog(), IDCANCEL);
    Settle();
}

SIZE HeadlessDialog::ClientSize() const {
    return hwnd_->ClientSize();
}

const Surface& HeadlessDialog::ClientPixels() const {
    return KeptClient(hwnd_);
}

void HeadlessDialog::RenderClient(Surface& into) const {
    if (!platform::RenderClient(hwnd_, into)) {
        throw std::logic_error("this backend draws no picture of a window with its controls");
    }
}

}  // namespace platform::testing
