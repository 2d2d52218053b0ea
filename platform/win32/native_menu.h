// The menu bar of a dialog, or a pop-up of it, from the template's items.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/win32/native_types.h"

namespace platform::win32 {

HMENU BuildMenu(const std::vector<NativeMenuItem>& items, bool bar);

// The marks of a menu bar's command items, by the system's own calls: a check
// mark, or the bullet of a group of radio items from `first` to `last` in the
// pop-up that holds them.
void CheckCommand(HMENU bar, UINT id, bool checked);
void CheckRadioCommands(HMENU bar, UINT first, UINT last, UINT checked);

}  // namespace platform::win32
