#include "platform/web/control_events.h"

#include "platform/framework/win_controls.h"
#include "platform/web/dialog_peer.h"

namespace platform::web {
namespace {

void HandleSlider(platform::ControlPeer& slider, const PageEvent& event) {
    switch (static_cast<SliderAction>(event.a)) {
        case SliderAction::Key:
            slider.SliderKey(static_cast<UINT>(event.b));
            break;
        case SliderAction::KeyUp:
            slider.SliderReleased();
            break;
        case SliderAction::Drag:
            slider.SliderMoved(TB_THUMBTRACK, event.b);
            break;
        case SliderAction::DragEnd:
        case SliderAction::Set:
            // Let go where it is; a value set otherwise ends as it begins.
            slider.SliderMoved(TB_THUMBPOSITION, event.b);
            slider.SliderReleased();
            break;
    }
}

}  // namespace

void HandleControlEvent(DialogPeer& dialog, const PageEvent& event) {
    if (event.id < 0 || static_cast<std::size_t>(event.id) >= dialog.Controls().size()) {
        return;
    }
    platform::ControlPeer& control = *dialog.Controls()[static_cast<std::size_t>(event.id)];
    // A control that takes no input hears nothing.
    if (!control.IsEnabled()) {
        return;
    }
    switch (event.kind) {
        case PageEventKind::Slider:
            if (control.Kind() == ControlClass::Trackbar) {
                HandleSlider(control, event);
            }
            break;
        case PageEventKind::List:
            if (control.Kind() == ControlClass::ComboBox) {
                control.ItemChosen(event.a);
            }
            break;
        case PageEventKind::Change:
            control.TextChanged();
            break;
        case PageEventKind::Focus:
            control.FocusChanged(event.a != 0);
            break;
        case PageEventKind::Key:
            control.DrawnAreaKey(static_cast<UINT>(event.a), event.b != 0, event.c != 0);
            break;
        default:
            break;
    }
}

}  // namespace platform::web
