#include "platform/backend/control_peer.h"

#include "platform/backend/dialog_peer.h"
#include "platform/core/control_wrapper.h"
#include "platform/core/message_pump.h"
#include "platform/framework/win_styles.h"

namespace platform {

ControlPeer::ControlPeer(DialogPeer& dialog, const ControlLayout& layout)
    : WindowPeer(layout.id, layout.style),
      dialog_(dialog),
      kind_(layout.kind),
      wrapper_(std::make_unique<ControlWrapper>(this)) {}

ControlPeer::~ControlPeer() = default;

bool ControlPeer::IsDefaultPushButton() const {
    return IsPushButton() && (Style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void ControlPeer::Click() {
    if (IsPushButton() && IsEnabled() && dialog_.IsEnabled()) {
        SendMessageTo(&dialog_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ControlId()), BN_CLICKED),
                      reinterpret_cast<LPARAM>(static_cast<WindowPeer*>(this)));
    }
}

}  // namespace platform
