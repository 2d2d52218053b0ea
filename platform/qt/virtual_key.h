// Qt's keys and mouse buttons as the framework's messages carry them.
#pragma once

#include <Qt>

#include "platform/framework/win_types.h"

namespace platform::qt {

// The virtual-key code of the keys that sliders and drawn areas take
// (arrows, Home, End, Page Up, Page Down); 0 for any other.
UINT VirtualKeyOf(int key);

// What a mouse message's wParam says is held (MK_*).
UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace platform::qt
