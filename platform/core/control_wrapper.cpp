#include "platform/core/control_wrapper.h"

#include "platform/framework/CComboBox.h"
#include "platform/framework/CEdit.h"
#include "platform/framework/CSliderCtrl.h"

namespace platform {
namespace {

template <typename Window>
class TypedWrapper final : public Window {
public:
    explicit TypedWrapper(HWND hwnd) { this->Attach(hwnd); }
    ~TypedWrapper() override { this->Detach(); }
};

}  // namespace

std::unique_ptr<CWnd> MakeControlWrapper(HWND hwnd, ControlClass kind) {
    switch (kind) {
        case ControlClass::Trackbar:
            return std::make_unique<TypedWrapper<CSliderCtrl>>(hwnd);
        case ControlClass::ComboBox:
            return std::make_unique<TypedWrapper<CComboBox>>(hwnd);
        case ControlClass::Edit:
            return std::make_unique<TypedWrapper<CEdit>>(hwnd);
        default:
            return std::make_unique<ControlWrapper>(hwnd);
    }
}

}  // namespace platform
