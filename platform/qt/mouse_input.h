// The mouse on a dialog's client area or on a drawn area over it, as the
// client area's mouse messages (DialogPeer::MouseInput): the left button's
// presses and releases and every move, in client pixels.
#pragma once

class QMouseEvent;
class QWidget;

namespace platform::qt {

// `over`: whether the mouse is over the client area's surface itself.
void ReportMouse(const QWidget& widget, const QMouseEvent& event, bool over);

}  // namespace platform::qt
