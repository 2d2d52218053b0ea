#include "platform/qt/dialog_lookup.h"

#include <stdexcept>
#include <string>

namespace platform::qt {

DialogWindow& DialogOf(HWND hwnd) {
    auto* dialog = dynamic_cast<DialogWindow*>(hwnd);
    if (dialog == nullptr) {
        throw std::logic_error("not a dialog window");
    }
    return *dialog;
}

QWidget* ControlWidgetOf(HWND hwnd, int id) {
    auto* control = dynamic_cast<ControlWindow*>(DialogOf(hwnd).FindControl(id));
    if (control == nullptr) {
        throw std::logic_error("no control " + std::to_string(id));
    }
    return control->Widget();
}

}  // namespace platform::qt
