#include "platform/core/dialog_keyboard.h"

#include <algorithm>
#include <vector>

#include "platform/backend/dialog_peer.h"
#include "platform/core/message_pump.h"
#include "platform/framework/win_styles.h"

namespace platform {

ControlPeer* NextTabStop(const DialogPeer& dialog, bool forward) {
    std::vector<ControlPeer*> stops;
    for (const auto& control : dialog.Controls()) {
        if ((control->Style() & WS_TABSTOP) && control->IsVisible() && control->IsEnabled()) {
            stops.push_back(control.get());
        }
    }
    if (stops.empty()) {
        return nullptr;
    }
    const auto current = std::find(stops.begin(), stops.end(), dialog.FocusedControl());
    std::size_t next = 0;
    if (current != stops.end()) {
        const auto at = static_cast<std::size_t>(current - stops.begin());
        next = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
    } else if (!forward) {
        next = stops.size() - 1;
    }
    return stops[next];
}

void PressEnter(DialogPeer& dialog) {
    if (ControlPeer* focused = dialog.FocusedControl();
        focused != nullptr && focused->IsPushButton()) {
        focused->Click();
        return;
    }
    for (const auto& control : dialog.Controls()) {
        if (control->IsDefaultPushButton() && control->IsEnabled()) {
            control->Click();
            return;
        }
    }
    SendCommand(dialog, IDOK);
}

void SendCommand(DialogPeer& dialog, int id) {
    SendMessageTo(&dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

}  // namespace platform
