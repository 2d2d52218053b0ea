// The menu bar of a dialog, or a pop-up of it, from the template's items.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/win32/native_types.h"

namespace platform::win32 {

HMENU BuildMenu(const std::vector<NativeMenuItem>& items, bool bar);

}  // namespace platform::win32
