// A picture of a dialog's client area as its window shows it: the kept
// surface with the controls drawn over it by the same widgets, style and
// fonts.
#pragma once

#include "platform/core/surface.h"

namespace platform::qt {

class DialogPeer;

// `into` takes the client area's size.
void RenderClientArea(const DialogPeer& dialog, Surface& into);

}  // namespace platform::qt
