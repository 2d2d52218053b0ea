#include "platform/backend/window_factory.h"

#include "platform/qt/dialog_window.h"

namespace platform {

HWND CreateDialogWindow(const DialogTemplate& dialog, HWND owner) {
    return new qt::DialogWindow(dialog, dynamic_cast<qt::DialogWindow*>(owner));
}

void DestroyDialogWindow(HWND hwnd) {
    delete dynamic_cast<qt::DialogWindow*>(hwnd);
}

}  // namespace platform
