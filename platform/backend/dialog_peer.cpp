#include "platform/backend/dialog_peer.h"

#include <algorithm>
#include <utility>

#include "platform/core/message_pump.h"
#include "platform/core/mouse_capture.h"
#include "platform/core/unsupported.h"
#include "platform/framework/win_messages.h"

namespace platform {

DialogPeer::DialogPeer(const DialogLayout& layout, DialogPeer* owner)
    : WindowPeer(0, layout.style),
      owner_(owner),
      surface_(COLOR_DIALOG_FACE),
      menuChecks_(layout.menu) {}

DialogPeer::~DialogPeer() {
    ForgetMouseCapture(this);
}

ControlPeer* DialogPeer::FindControl(int id) const {
    for (const auto& control : controls_) {
        if (control->ControlId() == id) {
            return control.get();
        }
    }
    return nullptr;
}

ControlPeer* DialogPeer::FocusedControl() const {
    for (const auto& control : controls_) {
        if (control->HasFocus()) {
            return control.get();
        }
    }
    return nullptr;
}

SIZE DialogPeer::ClientSize() const {
    return SIZE{surface_.Pixels().Width(), surface_.Pixels().Height()};
}

HICON DialogPeer::SetIcon(HICON icon, bool big) {
    HICON previous = std::exchange(icons_[big ? 1 : 0], icon);
    ShowIcon(icon, big);
    return previous;
}

void DialogPeer::MouseInput(UINT message, POINT point, UINT keys, bool over) {
    if (!IsEnabled() || (!over && MouseCaptureHolder() != this)) {
        return;
    }
    // Each coordinate in 16 signed bits, as the message carries it.
    const auto coordinate = [](int v) {
        return static_cast<WORD>(std::max(-32768, std::min(v, 32767)));
    };
    SendMessageTo(this, message, keys, MAKELPARAM(coordinate(point.x), coordinate(point.y)));
}

void DialogPeer::SetDrawnRegion(int, const RECT&, std::string_view, std::string_view) {
    ReportUnsupported(Capability::DrawnRegions);
}

void DialogPeer::SetAlert() {
    ReportUnsupported(Capability::Alerts);
}

void DialogPeer::Announce(std::string_view) {
    ReportUnsupported(Capability::Announcements);
}

void DialogPeer::CaptureMouse(bool) {
    ReportUnsupported(Capability::MouseCapture);
}

UINT DialogPeer::CheckMenuItem(UINT id, bool checked) {
    const UINT before = menuChecks_.Check(id, checked);
    if (before != kNoMenuItem) {
        ShowMenuCheck(id, checked);
    }
    return before;
}

bool DialogPeer::CheckMenuRadioItem(UINT first, UINT last, UINT id) {
    const std::vector<UINT> group = menuChecks_.CheckRadio(first, last, id);
    if (group.empty()) {
        return false;
    }
    ShowMenuRadio(group, id);
    return true;
}

void DialogPeer::ShowMenuCheck(UINT, bool) {
    ReportUnsupported(Capability::MenuChecks);
}

void DialogPeer::ShowMenuRadio(const std::vector<UINT>&, UINT) {
    ReportUnsupported(Capability::MenuChecks);
}

}  // namespace platform
