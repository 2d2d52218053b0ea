// The CWnd through which the program reaches a dialog control (GetDlgItem).
// The control's window owns it.
#pragma once

#include "platform/framework/CWnd.h"

namespace platform {

class ControlWrapper : public CWnd {
public:
    explicit ControlWrapper(HWND hwnd) { Attach(hwnd); }
    ~ControlWrapper() override { Detach(); }
};

}  // namespace platform
