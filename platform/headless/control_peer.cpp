#include "platform/headless/control_peer.h"

#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"
#include "platform/headless/dialog_peer.h"

namespace platform::headless {

ControlPeer::ControlPeer(DialogPeer& dialog, const ControlLayout& layout)
    : platform::ControlPeer(dialog, layout),
      dialog_(dialog),
      rect_(layout.rect),
      text_(layout.text),
      enabled_((layout.style & WS_DISABLED) == 0),
      shown_((layout.style & WS_VISIBLE) != 0) {
    edit_.Set(layout.text);
}

bool ControlPeer::Press(const KeyPress& key) {
    if (IsPushButton()) {
        if (key.key == Key::Space && key.Plain()) {
            Click();
            return true;
        }
        return false;
    }
    if (!IsEditBox()) {
        return false;
    }
    switch (key.key) {
        case Key::Character:
            if (key.ctrl || key.alt) {
                if (key.ctrl && !key.alt && (key.character == U'a' || key.character == U'A')) {
                    edit_.SelectAll();
                    return true;
                }
                return false;
            }
            edit_.Type(key.character);
            return true;
        case Key::Space:
            edit_.Type(U' ');
            return true;
        case Key::Backspace:
            edit_.Backspace();
            return true;
        case Key::Delete:
            edit_.Delete();
            return true;
        case Key::Left:
            edit_.Left(key.shift);
            return true;
        case Key::Right:
            edit_.Right(key.shift);
            return true;
        case Key::Home:
            edit_.MoveTo(0, key.shift);
            return true;
        case Key::End:
            edit_.MoveTo(edit_.Length(), key.shift);
            return true;
        default:
            return false;
    }
}

void ControlPeer::TabTo() {
    SetFocus();
    if (IsEditBox()) {
        edit_.SelectAll();
    }
}

std::string ControlPeer::Text() const {
    return IsEditBox() ? edit_.Utf8() : text_;
}

void ControlPeer::SetText(std::string_view utf8) {
    if (IsEditBox()) {
        edit_.Set(utf8);
    } else {
        text_ = utf8;
    }
}

void ControlPeer::Show(int nCmdShow) {
    shown_ = nCmdShow != SW_HIDE;
}

SIZE ControlPeer::ClientSize() const {
    return SIZE{rect_.right - rect_.left, rect_.bottom - rect_.top};
}

// A control that takes no input takes no focus either.
void ControlPeer::SetFocus() {
    if (enabled_) {
        dialog_.Focus(this);
    }
}

bool ControlPeer::HasFocus() const {
    return dialog_.FocusHolder() == this;
}

}  // namespace platform::headless
