// What test drivers reach through a window handle: the headless dialog
// behind it and its controls. Each throws std::logic_error when the handle
// is no dialog or the dialog has no such control, so that a script that asks
// for the wrong thing fails loudly.
#pragma once

#include "platform/headless/dialog_peer.h"

namespace platform::headless {

DialogPeer& DialogOf(HWND hwnd);
ControlPeer& ControlOf(HWND hwnd, int id);

}  // namespace platform::headless
