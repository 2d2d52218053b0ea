// Making and unmaking the windows of dialogs, on the backend this program
// links.
#pragma once

#include "platform/framework/resource_types.h"
#include "platform/framework/win_types.h"

namespace platform {

// Creates a hidden dialog window with its controls and menu from `dialog`,
// owned by `owner` (may be null). Null when the window cannot be made.
HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner);

// Destroys a dialog window made by CreateDialogWindow, with its controls.
void DestroyDialogWindow(HWND hwnd);

}  // namespace platform
