// Which dialog has the mouse capture (CWnd::SetCapture): one at most, for the
// whole program, as on a classic desktop. The window that loses it hears
// WM_CAPTURECHANGED, with the window that took it (or none) in lParam; the
// backend is told to keep the mouse coming (DialogPeer::CaptureMouse).
#pragma once

#include "platform/framework/win_types.h"

namespace platform {

class DialogPeer;

// The dialog with the capture; null for none.
HWND MouseCaptureHolder();
// Gives `dialog` the capture; returns the window that had it.
HWND CaptureMouseFor(DialogPeer& dialog);
// Nobody has the capture any more.
void ReleaseMouseCapture();
// The window system took the capture from `dialog` (a menu, another
// program, the window hidden): it hears WM_CAPTURECHANGED if it had it.
void MouseCaptureLost(DialogPeer& dialog);
// A window that goes away has the capture no longer, and hears nothing.
void ForgetMouseCapture(HWND hwnd);

}  // namespace platform
