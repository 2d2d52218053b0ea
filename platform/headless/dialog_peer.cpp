#include "platform/headless/dialog_peer.h"

#include <algorithm>
#include <utility>

#include "platform/core/dialog_keyboard.h"
#include "platform/core/message_pump.h"
#include "platform/framework/win_styles.h"

namespace platform::headless {

DialogPeer::DialogPeer(const DialogLayout& layout, DialogPeer* owner)
    : platform::DialogPeer(layout, owner),
      owner_(owner),
      caption_(layout.caption),
      menu_(layout.menu, this),
      resizable_((layout.style & WS_THICKFRAME) != 0) {
    Surface().Resize(layout.client.cx, layout.client.cy);
    for (const ControlLayout& control : layout.controls) {
        AddControl<ControlPeer>(*this, control);
    }
}

DialogPeer::~DialogPeer() = default;

ControlPeer& DialogPeer::ControlAt(std::size_t index) const {
    return static_cast<ControlPeer&>(*Controls().at(index));
}

void DialogPeer::Focus(ControlPeer* control) {
    active_ = true;
    ControlPeer* previous = std::exchange(focused_, control);
    if (previous == control) {
        return;
    }
    if (previous != nullptr) {
        previous->FocusLeaves();
        previous->FocusChanged(false);
    }
    if (control != nullptr) {
        control->FocusChanged(true);
    }
}

void DialogPeer::Press(const KeyPress& key) {
    if (!enabled_) {
        return;
    }
    if (menu_.Press(key)) {
        return;
    }
    // An open list has Enter and Escape.
    if (focused_ != nullptr && focused_->WantsDialogKeys() && key.key != Key::Tab &&
        focused_->Press(key)) {
        return;
    }
    switch (key.key) {
        case Key::Tab:
            if (!key.ctrl && !key.alt) {
                MoveFocus(!key.shift);
            }
            return;
        case Key::Enter:
            if (!key.alt) {
                PressEnter(*this);
            }
            return;
        case Key::Escape:
            if (key.Plain()) {
                SendCommand(*this, IDCANCEL);
            }
            return;
        case Key::F4:
            if (key.alt && !key.ctrl && !key.shift) {
                SendMessageTo(this, WM_CLOSE, 0, 0);
            } else if (focused_ != nullptr && focused_->IsEnabled()) {
                focused_->Press(key);
            }
            return;
        case Key::F1:
            // Help only for a plain F1; with Shift, Ctrl or Alt nothing happens.
            if (key.Plain()) {
                SendMessageTo(this, WM_HELP, 0, 0);
            }
            return;
        default:
            if (focused_ != nullptr && focused_->IsEnabled()) {
                focused_->Press(key);
            }
            return;
    }
}

void DialogPeer::MoveFocus(bool forward) {
    if (platform::ControlPeer* next = NextTabStop(*this, forward)) {
        static_cast<ControlPeer*>(next)->TabTo();
    }
}

void DialogPeer::Click(ControlPeer& control) {
    if (!enabled_ || !control.IsEnabled() || !control.IsShown()) {
        return;
    }
    if (control.IsPushButton()) {
        control.SetFocus();
        control.Click();
    } else if (control.IsEditBox()) {
        control.SetFocus();
        control.CaretToEnd();
    } else if (control.Kind() != ControlClass::Static) {
        control.SetFocus();
    }
}

ControlPeer* DialogPeer::ControlAtPoint(POINT point) const {
    // The last made lies on top.
    for (auto it = Controls().rbegin(); it != Controls().rend(); ++it) {
        auto& control = static_cast<ControlPeer&>(**it);
        const RECT& r = control.Rect();
        if (control.IsShown() && point.x >= r.left && point.x < r.right && point.y >= r.top &&
            point.y < r.bottom) {
            return &control;
        }
    }
    return nullptr;
}

void DialogPeer::Mouse(UINT message, POINT point) {
    if (!enabled_) {
        return;
    }
    const SIZE client = ClientSize();
    ControlPeer* under = ControlAtPoint(point);
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < client.cx && point.y < client.cy;
    const bool over = inside && (under == nullptr || !under->TakesMouse());
    if (message == WM_LBUTTONDOWN && over && under != nullptr &&
        under->Kind() == ControlClass::DrawnArea && under->IsEnabled() &&
        (under->Style() & WS_TABSTOP)) {
        under->SetFocus();
    }
    // A control that takes the mouse is clicked by a press and a release on it.
    ControlPeer* taker = inside && under != nullptr && under->TakesMouse() ? under : nullptr;
    if (message == WM_LBUTTONDOWN) {
        buttonDown_ = true;
        pressed_ = taker;
    } else if (message == WM_LBUTTONUP) {
        buttonDown_ = false;
        if (taker != nullptr && std::exchange(pressed_, nullptr) == taker) {
            Click(*taker);
        }
    }
    MouseInput(message, point, buttonDown_ ? MK_LBUTTON : 0, over);
}

bool DialogPeer::ChooseMenu(UINT id) {
    if (!menu_.Contains(id)) {
        return false;
    }
    // A window that takes no input has a disabled menu bar: nothing happens.
    if (enabled_) {
        menu_.Choose(id);
    }
    return true;
}

void DialogPeer::CloseBox() {
    // The dialog decides whether and when it ends; a window that takes no
    // input (its modal box is open) ignores the request.
    if (enabled_) {
        SendMessageTo(this, WM_CLOSE, 0, 0);
    }
}

void DialogPeer::ResizeClient(int width, int height) {
    if (resizable_) {
        Surface().Resize(width, height);
    }
}

RECT DialogPeer::WindowRect() const {
    const SIZE client = ClientSize();
    const int menu = menu_.HasMenu() ? kMenuBarHeight : 0;
    return RECT{place_.x, place_.y, place_.x + client.cx, place_.y + client.cy + menu};
}

void DialogPeer::Show(int nCmdShow) {
    switch (nCmdShow) {
        case SW_HIDE:
            shown_ = false;
            active_ = false;
            menu_.Close();
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            shown_ = true;
            iconic_ = true;
            break;
        default:
            shown_ = true;
            iconic_ = false;
            active_ = true;
            break;
    }
}

void DialogPeer::SetFocus() {
    active_ = true;
    focused_ = nullptr;
}

void DialogPeer::ShowMenuCheck(UINT id, bool checked) {
    const UINT bullet = menu_.Marks(id) & MFT_RADIOCHECK;
    menu_.Mark(id, checked ? MF_CHECKED | bullet : bullet);
}

void DialogPeer::ShowMenuRadio(const std::vector<UINT>& group, UINT checked) {
    for (const UINT id : group) {
        menu_.Mark(id, id == checked ? MF_CHECKED | MFT_RADIOCHECK : 0);
    }
}

void DialogPeer::Center() {
    const RECT over = owner_ != nullptr ? owner_->WindowRect() : kScreen;
    const RECT frame = WindowRect();
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = (over.left + over.right) / 2 - width / 2;
    const int y = (over.top + over.bottom) / 2 - height / 2;
    // Pushed back inside the screen where it would stick out.
    place_.x = std::max<int>(kScreen.left, std::min<int>(x, kScreen.right - width));
    place_.y = std::max<int>(kScreen.top, std::min<int>(y, kScreen.bottom - height));
}

void DialogPeer::SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description) {
    // A drawn area is the picture, where it stands.
    const platform::ControlPeer* area = FindControl(id);
    const RECT place = area != nullptr && area->Kind() == ControlClass::DrawnArea
                           ? static_cast<const ControlPeer*>(area)->Rect()
                           : rect;
    regions_[id] = DrawnRegion{place, std::string(name), std::string(description)};
}

}  // namespace platform::headless
