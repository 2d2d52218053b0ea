// Making and unmaking the windows of dialogs, on the backend this program
// links.
#pragma once

#include "platform/framework/resource_types.h"
#include "platform/framework/win_types.h"

namespace platform {

// Creates a hidden dialog window with its controls and menu from `dialog`,
// owned by `owner` (may be null). Null when the window cannot be made.
// `hearsListOpening`: the program listens for a drop-down list's opening or
// closing, which a backend that cannot tell it reports.
HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner, bool hearsListOpening = false);

// Destroys a dialog window made by CreateDialogWindow, with its controls.
void DestroyDialogWindow(HWND hwnd);

}  // namespace platform
