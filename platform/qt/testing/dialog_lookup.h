// What test drivers reach through a window handle: the dialog behind it and
// the Qt widget of one of its controls. Each throws std::logic_error when the
// handle is no dialog or the dialog has no such control, so that a script
// that asks for the wrong thing fails loudly.
#pragma once

#include <QWidget>

#include "platform/qt/dialog_peer.h"

namespace platform::qt {

DialogPeer& DialogOf(HWND hwnd);
QWidget* ControlWidgetOf(HWND hwnd, int id);

}  // namespace platform::qt
