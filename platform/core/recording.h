// Recording a program in a session without a screen (OffscreenSession): its
// main dialog driven through the framework, as the program's own messages
// would drive it, and pictures of what its window shows, frame by frame as
// the manual clock moves.
//
//   RecordMainDialog([] { RunApplicationObject(); },
//                    [&](CWnd& dialog) {
//                        dialog.SendMessage(WM_COMMAND, IDC_GO);
//                        OffscreenClock().Advance(100);
//                        RenderClient(dialog.m_hWnd, picture);
//                    });
#pragma once

#include <functional>

#include "platform/core/surface.h"
#include "platform/framework/win_types.h"

class CWnd;

namespace platform {

// Runs `program`, which shows a main dialog and returns once it has ended.
// When the dialog is open and everything its opening caused has been
// delivered, `record` runs with it, inside the dialog's own loop; the dialog
// is then ended with IDCANCEL, as Escape would, unless `record` ended it.
// Returns whether `record` ran: false when the program opened no dialog. An
// exception from `record` ends every open dialog and is thrown again once
// `program` has returned.
bool RecordMainDialog(const std::function<void()>& program,
                      const std::function<void(CWnd& dialog)>& record);

// The client area of a dialog as its window shows it: the kept surface with
// the controls drawn over it by the same widgets, style and fonts. `into`
// takes the client area's size. A backend without
// Capability::WindowPictures draws nothing and says so: false.
bool RenderClient(HWND dialog, Surface& into);

// What the program itself has drawn: the dialog's kept client surface.
const Surface& KeptClient(HWND dialog);

}  // namespace platform
