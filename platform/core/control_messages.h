// The messages a program sends a slider, a drop-down list or an edit box
// (TBM_*, CB_*, EM_GETSEL, EM_SETSEL), done on the control's state
// (ControlPeer), with the results a classic desktop gives. Texts of
// CB_ADDSTRING and CB_GETLBTEXT are Windows-1252.
#pragma once

#include <optional>

#include "platform/framework/win_types.h"

namespace platform {

class ControlPeer;

// The result, or nothing when the message is none of this control's.
std::optional<LRESULT> HandleControlMessage(ControlPeer& control, UINT message, WPARAM wParam,
                                            LPARAM lParam);

}  // namespace platform
