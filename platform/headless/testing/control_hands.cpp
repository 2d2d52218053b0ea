// The hands of the window driver on sliders, drop-down lists and the client
// area's mouse, on the headless backend.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/framework/win_controls.h"
#include "platform/headless/testing/dialog_lookup.h"
#include "platform/testing/settle.h"
#include "platform/testing/window_driver.h"

namespace platform::testing {
namespace {

headless::ControlPeer& ControlOfKind(HWND hwnd, int id, ControlClass kind, const char* what) {
    headless::ControlPeer& control = headless::ControlOf(hwnd, id);
    if (control.Kind() != kind) {
        throw std::logic_error(std::string("not a ") + what);
    }
    return control;
}

// Whether the hand reaches the control: nothing happens to one that takes no
// input, or in a window that takes none.
bool Reaches(HWND hwnd, const headless::ControlPeer& control) {
    return headless::DialogOf(hwnd).IsEnabled() && control.IsEnabled() && control.IsShown();
}

}  // namespace

void WindowDriver::DragSlider(int id, int position) {
    headless::ControlPeer& slider = ControlOfKind(hwnd_, id, ControlClass::Trackbar, "slider");
    if (Reaches(hwnd_, slider)) {
        slider.SetFocus();
        slider.SliderMoved(TB_THUMBTRACK, position);
        slider.SliderMoved(TB_THUMBPOSITION, position);
        slider.SliderReleased();
    }
    Settle();
}

void WindowDriver::ClickSlider(int id, int position) {
    headless::ControlPeer& slider = ControlOfKind(hwnd_, id, ControlClass::Trackbar, "slider");
    const SliderState& state = slider.Slider();
    const int at = std::max(state.Min(), std::min(position, state.Max()));
    if (at == state.Pos()) {
        throw std::logic_error("that is the thumb's place, not the channel's");
    }
    if (Reaches(hwnd_, slider)) {
        slider.SetFocus();
        const UINT code = at > state.Pos() ? TB_PAGEDOWN : TB_PAGEUP;
        slider.SliderMoved(code, state.PosAfter(code));
        slider.SliderReleased();
    }
    Settle();
}

void WindowDriver::ChooseItem(int id, int index) {
    headless::ControlPeer& list = ControlOfKind(hwnd_, id, ControlClass::ComboBox, "list");
    if (!list.List().Has(index)) {
        throw std::logic_error("no list item " + std::to_string(index));
    }
    if (Reaches(hwnd_, list)) {
        list.SetFocus();
        list.OpenList();
        list.Highlight(index);
        list.CloseList(true);
    }
    Settle();
}

void WindowDriver::PressMouse(POINT point) {
    headless::DialogOf(hwnd_).Mouse(WM_LBUTTONDOWN, point);
    Settle();
}

void WindowDriver::MoveMouse(POINT point) {
    headless::DialogOf(hwnd_).Mouse(WM_MOUSEMOVE, point);
    Settle();
}

void WindowDriver::ReleaseMouse(POINT point) {
    headless::DialogOf(hwnd_).Mouse(WM_LBUTTONUP, point);
    Settle();
}

WindowDriver::ShownSlider WindowDriver::SliderShown(int id) const {
    const SliderState& state = ControlOfKind(hwnd_, id, ControlClass::Trackbar, "slider").Slider();
    return ShownSlider{state.Min(), state.Max(), state.Pos()};
}

std::vector<std::string> WindowDriver::ItemsShown(int id) const {
    const ItemList& list = ControlOfKind(hwnd_, id, ControlClass::ComboBox, "list").List();
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i) {
        items.push_back(list.Item(i));
    }
    return items;
}

int WindowDriver::SelectionShown(int id) const {
    return ControlOfKind(hwnd_, id, ControlClass::ComboBox, "list").List().Selection();
}

}  // namespace platform::testing
