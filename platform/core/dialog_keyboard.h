// What the keys of a dialog do, for a backend whose platform has no dialog
// manager of its own to do it (Windows has one): Tab moves along the tab
// stops, Enter presses the focused push button, else the default one, else
// sends IDOK, and Escape sends IDCANCEL.
#pragma once

namespace platform {

class ControlPeer;
class DialogPeer;

// The tab stop after the focused control, or before it: the enabled, shown
// controls with WS_TABSTOP, in template order, going round. Without a focused
// tab stop, the first (the last going back). Null when there is none.
ControlPeer* NextTabStop(const DialogPeer& dialog, bool forward);

void PressEnter(DialogPeer& dialog);

// Sends the dialog command `id` as a button would (BN_CLICKED).
void SendCommand(DialogPeer& dialog, int id);

}  // namespace platform
