#include "platform/qt/testing/dialog_lookup.h"

#include <stdexcept>
#include <string>

namespace platform::qt {

DialogPeer& DialogOf(HWND hwnd) {
    auto* dialog = dynamic_cast<DialogPeer*>(hwnd);
    if (dialog == nullptr) {
        throw std::logic_error("not a dialog window");
    }
    return *dialog;
}

QWidget* ControlWidgetOf(HWND hwnd, int id) {
    auto* control = dynamic_cast<ControlPeer*>(DialogOf(hwnd).FindControl(id));
    if (control == nullptr) {
        throw std::logic_error("no control " + std::to_string(id));
    }
    return control->Widget();
}

}  // namespace platform::qt
