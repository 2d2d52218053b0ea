// The CWnd through which the program reaches a dialog control (GetDlgItem):
// of the class the control's kind has, a CSliderCtrl for a slider, a
// CComboBox for a drop-down list and a CEdit for an edit box, so that the
// program may take it as one.
// The control's window owns it.
#pragma once

#include <memory>

#include "platform/framework/CWnd.h"
#include "platform/framework/resource_types.h"

namespace platform {

// A plain CWnd bound to a window while it lives.
class ControlWrapper : public CWnd {
public:
    explicit ControlWrapper(HWND hwnd) { Attach(hwnd); }
    ~ControlWrapper() override { Detach(); }
};

std::unique_ptr<CWnd> MakeControlWrapper(HWND hwnd, ControlClass kind);

}  // namespace platform
