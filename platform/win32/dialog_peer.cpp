#include "platform/win32/dialog_peer.h"

#include <optional>
#include <utility>

#include "platform/core/icon.h"
#include "platform/core/message_pump.h"
#include "platform/framework/win_styles.h"
#include "platform/win32/native_accessibility.h"
#include "platform/win32/native_announcer.h"
#include "platform/win32/native_dialog.h"
#include "platform/win32/native_drawn_area.h"
#include "platform/win32/native_labelled_control.h"
#include "platform/win32/native_window.h"
#include "platform/win32/text_conversion.h"

namespace platform::win32 {
namespace {

std::vector<NativeMenuItem> MenuItems(const std::vector<MenuItemLayout>& items) {
    std::vector<NativeMenuItem> result;
    for (const MenuItemLayout& item : items) {
        result.push_back(
            NativeMenuItem{ToWide(item.text), item.id, item.flags, MenuItems(item.popup)});
    }
    return result;
}

NativeControlKind KindOf(ControlClass kind) {
    switch (kind) {
        case ControlClass::Button:
            return NativeControlKind::Button;
        case ControlClass::Edit:
            return NativeControlKind::Edit;
        case ControlClass::Trackbar:
            return NativeControlKind::Trackbar;
        case ControlClass::ComboBox:
            return NativeControlKind::ComboBox;
        case ControlClass::DrawnArea:
            return NativeControlKind::DrawnArea;
        case ControlClass::Static:
            break;
    }
    return NativeControlKind::Static;
}

NativeDialogLayout NativeLayout(const DialogLayout& layout) {
    NativeDialogLayout native;
    native.caption = ToWide(layout.caption);
    native.style = layout.style;
    native.exStyle = layout.exStyle;
    native.clientWidth = layout.client.cx;
    native.clientHeight = layout.client.cy;
    native.font = NativeFont{layout.fontPointSize, layout.fontWeight, layout.fontItalic,
                             ToWide(layout.fontFace)};
    native.menu = MenuItems(layout.menu);
    return native;
}

NativeControlLayout NativeLayout(const ControlLayout& control) {
    const RECT& r = control.rect;
    NativeControlLayout native{KindOf(control.kind),
                               control.id,
                               ToWide(control.text),
                               control.style,
                               control.exStyle,
                               PixelRect{r.left, r.top, r.right, r.bottom},
                               {},
                               control.listHeight};
    if (control.kind == ControlClass::Static && (control.style & SS_TYPEMASK) == SS_BITMAP) {
        native.text.clear();
        if (control.picture) {
            native.picture = PixelView{control.picture->pixels.data(), control.picture->width,
                                       control.picture->height};
        }
    }
    return native;
}

// The order in which the controls are made: the layout's, but each label
// that names a control comes right before it, so that a screen reader takes
// the label before a control (as Windows programs have it) as its name. Labels
// are no tab stops: the tab order stays the template's.
std::vector<std::size_t> CreationOrder(const std::vector<ControlLayout>& controls) {
    std::vector<bool> namesOne(controls.size(), false);
    std::vector<int> labelOf(controls.size(), -1);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int label = controls[i].label;
        if (label >= 0 && !namesOne[static_cast<std::size_t>(label)]) {
            namesOne[static_cast<std::size_t>(label)] = true;
            labelOf[i] = label;
        }
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (namesOne[i]) {
            continue;  // made before what it names
        }
        if (labelOf[i] >= 0) {
            order.push_back(static_cast<std::size_t>(labelOf[i]));
        }
        order.push_back(i);
    }
    return order;
}

// The system's object of a static text takes its own text as its name, and
// a slider's may have no name or value: readouts and sliders answer
// assistive technology with their labels' texts as their names. An edit box
// or a list takes its name from the label made before it, as it is.
void NameByLabels(const std::vector<ControlLayout>& controls,
                  const std::vector<NativeWindow>& windows) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int label = controls[i].label;
        if (label < 0) {
            continue;
        }
        NativeWindow labelWindow = windows[static_cast<std::size_t>(label)];
        if (controls[i].kind == ControlClass::Static) {
            NameReadoutByLabel(windows[i], labelWindow);
        } else if (controls[i].kind == ControlClass::Trackbar) {
            NameSliderByLabel(windows[i], labelWindow);
        }
    }
}

}  // namespace

// The system's window and controls are made first, and only then does the
// window tell this peer anything: no message of theirs reaches a peer that is
// not finished.
DialogPeer::DialogPeer(const DialogLayout& layout, DialogPeer* owner)
    : platform::DialogPeer(layout, owner),
      native_(std::make_unique<NativeDialog>(NativeLayout(layout),
                                             owner == nullptr ? nullptr : owner->native_.get())) {
    if (native_->Window() == nullptr) {
        return;
    }
    std::vector<NativeWindow> windows(layout.controls.size(), nullptr);
    for (std::size_t i : CreationOrder(layout.controls)) {
        windows[i] = native_->AddControl(NativeLayout(layout.controls[i]));
        if (windows[i] == nullptr) {
            native_.reset();
            return;
        }
    }
    NameByLabels(layout.controls, windows);
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        AddControl<ControlPeer>(*this, layout.controls[i], windows[i]);
    }
    Surface().Resize(native_->ClientWidth(), native_->ClientHeight());
    native_->Connect(*this, Pixels());
    Surface().SetPresenter([this](const std::vector<RECT>& areas) {
        std::vector<PixelRect> rects;
        rects.reserve(areas.size());
        for (const RECT& r : areas) {
            rects.push_back(PixelRect{r.left, r.top, r.right, r.bottom});
        }
        native_->Present(Pixels(), rects);
    });
}

DialogPeer::~DialogPeer() {
    Surface().SetPresenter(nullptr);
    native_.reset();
    DestroyControls();
}

bool DialogPeer::Made() const {
    return native_ != nullptr && native_->Window() != nullptr;
}

int DialogPeer::Scale() const {
    return native_->Scale();
}

PixelView DialogPeer::Pixels() const {
    const platform::Surface& pixels = Surface().Pixels();
    return PixelView{pixels.Data(), pixels.Width(), pixels.Height()};
}

std::string DialogPeer::Text() const {
    return FromWide(NativeText(native_->Window()));
}

void DialogPeer::SetText(std::string_view utf8) {
    SetNativeText(native_->Window(), ToWide(utf8));
}

bool DialogPeer::IsEnabled() const {
    return NativeIsEnabled(native_->Window());
}

void DialogPeer::SetEnabled(bool enabled) {
    NativeEnable(native_->Window(), enabled);
}

bool DialogPeer::IsShown() const {
    return NativeIsShown(native_->Window());
}

void DialogPeer::Show(int nCmdShow) {
    NativeShow(native_->Window(), nCmdShow);
}

bool DialogPeer::IsIconic() const {
    return NativeIsIconic(native_->Window());
}

void DialogPeer::SetFocus() {
    NativeSetFocus(native_->Window());
}

bool DialogPeer::HasFocus() const {
    return NativeHasFocus(native_->Window());
}

void DialogPeer::Center() {
    native_->Center();
}

void DialogPeer::ShowIcon(HICON icon, bool big) {
    PixelView image;
    if (icon != nullptr) {
        const PixelImage& pixels = icon->Image();
        image = PixelView{pixels.pixels.data(), pixels.width, pixels.height};
    }
    native_->SetIcon(image, big);
}

void DialogPeer::SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description) {
    // A drawn area is the picture itself, where it stands.
    if (auto* area = static_cast<ControlPeer*>(FindControl(id));
        area != nullptr && area->Kind() == ControlClass::DrawnArea) {
        SetDrawnAreaTexts(area->Native(), ToWide(name), ToWide(description));
        return;
    }
    native_->Accessibility().SetDrawnRegion(
        NativeDrawnRegion{id, PixelRect{rect.left, rect.top, rect.right, rect.bottom}, ToWide(name),
                          ToWide(description)});
}

void DialogPeer::SetAlert() {
    native_->Accessibility().SetAlert();
}

void DialogPeer::ShowMenuCheck(UINT id, bool checked) {
    native_->CheckMenuCommand(id, checked);
}

void DialogPeer::ShowMenuRadio(const std::vector<UINT>& group, UINT checked) {
    native_->CheckMenuRadioCommands(group.front(), group.back(), checked);
}

void DialogPeer::Announce(std::string_view text) {
    NativeAnnouncer::Shared().Announce(native_->Window(), ToWide(text));
}

void DialogPeer::OnCommand(int id, int code, bool fromMenu) {
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
    if (fromMenu) {
        // After the menu's loop has ended, as the pump's next message.
        MessagePump::Instance().Post({this, WM_COMMAND, wParam, 0});
    } else if (code == BN_CLICKED) {
        SendMessageTo(this, WM_COMMAND, wParam, 0);
    } else if (auto* control = static_cast<ControlPeer*>(FindControl(id))) {
        // A control's notification, through its state (control_events.cpp).
        control->OnNotification(code);
    }
}

void DialogPeer::OnCloseRequest() {
    SendMessageTo(this, WM_CLOSE, 0, 0);
}

void DialogPeer::OnHelpRequest() {
    SendMessageTo(this, WM_HELP, 0, 0);
}

void DialogPeer::OnClientResized(int width, int height) {
    Surface().Resize(width, height);
}

}  // namespace platform::win32
