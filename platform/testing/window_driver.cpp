// What a test reads of a dialog through the framework, the same on every
// backend; the hands on the window are each backend's (<backend>/testing/).
#include "platform/testing/window_driver.h"

#include <stdexcept>

#include "platform/backend/dialog_peer.h"
#include "platform/core/message_pump.h"
#include "platform/core/pixel_color.h"
#include "platform/core/utf8.h"

namespace platform::testing {
namespace {

const std::vector<HWND>& OpenDialogs() {
    const auto& modal = MessagePump::Instance().ModalDialogs();
    if (modal.empty()) {
        throw std::logic_error("no dialog is open");
    }
    return modal;
}

ControlPeer& ControlOf(HWND hwnd, int id) {
    ControlPeer* control = hwnd->Dialog().FindControl(id);
    if (control == nullptr) {
        throw std::logic_error("no control " + std::to_string(id));
    }
    return *control;
}

}  // namespace

WindowDriver Active() {
    return WindowDriver(OpenDialogs().back());
}

WindowDriver Main() {
    return WindowDriver(OpenDialogs().front());
}

std::string WindowDriver::Text(int id) const {
    return Utf8ToWindows1252(ControlOf(hwnd_, id).Text());
}

std::string WindowDriver::Caption() const {
    return Utf8ToWindows1252(hwnd_->Text());
}

int WindowDriver::FocusedId() const {
    const ControlPeer* focused = hwnd_->Dialog().FocusedControl();
    return focused == nullptr ? 0 : focused->ControlId();
}

bool WindowDriver::IsEnabled() const {
    return hwnd_->IsEnabled();
}

bool WindowDriver::IsIconic() const {
    return hwnd_->Dialog().IsIconic();
}

SIZE WindowDriver::ClientSize() const {
    return hwnd_->ClientSize();
}

COLORREF WindowDriver::Pixel(int x, int y) const {
    const Surface& pixels = hwnd_->Dialog().Surface().Pixels();
    if (!pixels.Contains(x, y)) {
        throw std::out_of_range("pixel outside the client area");
    }
    return ToColorRef(pixels.At(x, y));
}

std::uint64_t WindowDriver::PresentedPixels() const {
    return hwnd_->Dialog().Surface().PresentedPixels();
}

}  // namespace platform::testing
