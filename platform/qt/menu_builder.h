// A dialog's menu bar from its menu template. Choosing an item posts
// WM_COMMAND with the item's id and code 0 to the dialog.
#pragma once

#include <vector>

#include "platform/backend/dialog_layout.h"
#include "platform/framework/win_types.h"

class QMenuBar;
class QWidget;

namespace platform::qt {

QMenuBar* BuildMenuBar(const std::vector<MenuItemLayout>& items, QWidget* window, HWND target);

}  // namespace platform::qt
