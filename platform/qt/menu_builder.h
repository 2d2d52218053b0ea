// A dialog's menu bar from its menu template. Choosing an item posts
// WM_COMMAND with the item's id and code 0 to the dialog.
#pragma once

#include "platform/framework/resource_types.h"
#include "platform/framework/win_types.h"

class QMenuBar;
class QWidget;

namespace platform::qt {

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* window, HWND target);

}  // namespace platform::qt
