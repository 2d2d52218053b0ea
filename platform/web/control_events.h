// What the page tells of the controls beyond buttons (a slider moved, an
// item chosen, a box's text changed, a drawn area's focus and keys), told to
// the framework through the control's state (platform::ControlPeer).
#pragma once

#include "platform/web/page_bridge.h"

namespace platform::web {

class DialogPeer;

void HandleControlEvent(DialogPeer& dialog, const PageEvent& event);

}  // namespace platform::web
