// What the Windows backend's sliders and lists show of their state, and
// what their system controls and the dialog's drawn areas and mouse tell:
// each through the framework's state (platform::ControlPeer), which says it
// to the program as the system's controls do.
#include "platform/core/mouse_capture.h"
#include "platform/framework/win_controls.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_controls.h"
#include "platform/win32/native_dialog.h"
#include "platform/win32/native_window.h"
#include "platform/win32/text_conversion.h"

namespace platform::win32 {

void ControlPeer::ShowSlider() {
    const SliderState& state = Slider();
    NativeShowSlider(native_, NativeSlider{state.Min(), state.Max(), state.Pos(), state.LineSize(),
                                           state.PageSize(), state.TicFrequency()});
}

void ControlPeer::ShowListItems(int first) {
    std::vector<std::wstring> added;
    for (int i = first; i < List().Count(); ++i) {
        added.push_back(ToWide(List().Item(i)));
    }
    NativeShowListItems(native_, first, added);
    NativeShowListSelection(native_, List().Selection());
}

void ControlPeer::ShowListSelection() {
    NativeShowListSelection(native_, List().Selection());
}

void ControlPeer::OnNotification(int code) {
    switch (code) {
        case EN_CHANGE:
            TextChanged();
            break;
        case CBN_SELCHANGE:
            ItemChosen(NativeListSelection(native_));
            break;
        case CBN_DROPDOWN:
        case CBN_CLOSEUP:
            ListOpened(code == CBN_DROPDOWN);
            break;
        default:
            break;
    }
}

void DialogPeer::OnScroll(int id, int code, int pos) {
    if (platform::ControlPeer* slider = FindControl(id);
        slider != nullptr && slider->Kind() == ControlClass::Trackbar) {
        slider->SliderMoved(static_cast<UINT>(code), pos);
    }
}

void DialogPeer::OnMouse(unsigned message, int x, int y, unsigned keys, bool over) {
    MouseInput(message, POINT{x, y}, keys, over);
}

void DialogPeer::OnCaptureLost() {
    MouseCaptureLost(*this);
}

void DialogPeer::OnDrawnAreaFocus(int id, bool gained) {
    if (platform::ControlPeer* area = FindControl(id)) {
        area->FocusChanged(gained);
    }
}

void DialogPeer::OnDrawnAreaKey(int id, unsigned vk, bool down, bool repeat) {
    if (platform::ControlPeer* area = FindControl(id)) {
        area->DrawnAreaKey(vk, down, repeat);
    }
}

void DialogPeer::CaptureMouse(bool capture) {
    NativeCaptureMouse(native_->Window(), capture);
}

}  // namespace platform::win32
