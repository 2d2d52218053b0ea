#include "platform/headless/control_peer.h"

#include <algorithm>

#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"
#include "platform/headless/dialog_peer.h"

namespace platform::headless {

UINT VirtualKeyOf(const KeyPress& key) {
    switch (key.key) {
        case Key::Left:
            return VK_LEFT;
        case Key::Right:
            return VK_RIGHT;
        case Key::Up:
            return VK_UP;
        case Key::Down:
            return VK_DOWN;
        case Key::Home:
            return VK_HOME;
        case Key::End:
            return VK_END;
        case Key::PageUp:
            return VK_PRIOR;
        case Key::PageDown:
            return VK_NEXT;
        default:
            return 0;
    }
}

ControlPeer::ControlPeer(DialogPeer& dialog, const ControlLayout& layout)
    : platform::ControlPeer(dialog, layout),
      dialog_(dialog),
      rect_(layout.rect),
      text_(layout.text),
      enabled_((layout.style & WS_DISABLED) == 0),
      shown_((layout.style & WS_VISIBLE) != 0) {
    edit_.Set(layout.text);
}

bool ControlPeer::TakesMouse() const {
    return Kind() != ControlClass::Static && Kind() != ControlClass::DrawnArea;
}

template <typename Change>
void ControlPeer::Editing(Change change) {
    const std::uint64_t before = edit_.Changes();
    change();
    if (edit_.Changes() != before) {
        TextChanged();
    }
}

bool ControlPeer::Press(const KeyPress& key) {
    switch (Kind()) {
        case ControlClass::Button:
            if (key.key == Key::Space && key.Plain()) {
                Click();
                return true;
            }
            return false;
        case ControlClass::Edit:
            return PressEdit(key);
        case ControlClass::Trackbar:
            // A press is a key going down and up again.
            if (key.Plain() && SliderKey(VirtualKeyOf(key))) {
                SliderReleased();
                return true;
            }
            return false;
        case ControlClass::ComboBox:
            return PressList(key);
        case ControlClass::DrawnArea:
            if (key.Plain() && DrawnAreaKey(VirtualKeyOf(key), true)) {
                DrawnAreaKey(VirtualKeyOf(key), false);
                return true;
            }
            return false;
        case ControlClass::Static:
            return false;
    }
    return false;
}

bool ControlPeer::PressEdit(const KeyPress& key) {
    switch (key.key) {
        case Key::Character:
            if (key.ctrl || key.alt) {
                if (key.ctrl && !key.alt && (key.character == U'a' || key.character == U'A')) {
                    edit_.SelectAll();
                    return true;
                }
                return false;
            }
            Editing([&] { edit_.Type(key.character); });
            return true;
        case Key::Space:
            Editing([&] { edit_.Type(U' '); });
            return true;
        case Key::Backspace:
            Editing([&] { edit_.Backspace(); });
            return true;
        case Key::Delete:
            Editing([&] { edit_.Delete(); });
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

// A closed list: the arrows choose the item before or after, Home and End
// the first and the last; Alt+Down, Alt+Up or F4 open it. An open one: the
// arrows move the highlight, Enter (and what opened it) chooses it, Escape
// leaves the choice as it was.
bool ControlPeer::PressList(const KeyPress& key) {
    const bool toggles = (key.key == Key::F4 && key.Plain()) ||
                         (key.alt && !key.ctrl && (key.key == Key::Down || key.key == Key::Up));
    const int count = List().Count();
    if (List().IsOpen()) {
        if (toggles || (key.key == Key::Enter && !key.alt)) {
            CloseList(true);
        } else if (key.key == Key::Escape && key.Plain()) {
            CloseList(false);
        } else if (key.key == Key::Up || key.key == Key::Left) {
            Highlight(std::max(highlighted_ - 1, 0));
        } else if (key.key == Key::Down || key.key == Key::Right) {
            Highlight(std::min(highlighted_ + 1, count - 1));
        } else if (key.key == Key::Home) {
            Highlight(0);
        } else if (key.key == Key::End) {
            Highlight(count - 1);
        } else {
            return false;
        }
        return true;
    }
    if (toggles) {
        OpenList();
        return true;
    }
    if (!key.Plain() || count == 0) {
        return false;
    }
    const int at = List().Selection();
    switch (key.key) {
        case Key::Up:
        case Key::Left:
            ItemChosen(at < 0 ? 0 : std::max(at - 1, 0));
            return true;
        case Key::Down:
        case Key::Right:
            ItemChosen(std::min(at + 1, count - 1));
            return true;
        case Key::Home:
            ItemChosen(0);
            return true;
        case Key::End:
            ItemChosen(count - 1);
            return true;
        default:
            return false;
    }
}

void ControlPeer::OpenList() {
    highlighted_ = List().Selection();
    ListOpened(true);
}

void ControlPeer::CloseList(bool choose) {
    if (!List().IsOpen()) {
        return;
    }
    if (choose && highlighted_ >= 0) {
        ItemChosen(highlighted_);
    }
    ListOpened(false);
}

void ControlPeer::Highlight(int index) {
    if (List().Has(index)) {
        highlighted_ = index;
    }
}

void ControlPeer::TabTo() {
    SetFocus();
    if (IsEditBox()) {
        edit_.SelectAll();
    }
}

void ControlPeer::FocusLeaves() {
    CloseList(false);
}

void ControlPeer::PasteOver(std::string_view utf8) {
    edit_.SelectAll();
    Editing([&] { edit_.Paste(utf8); });
}

void ControlPeer::CaretToEnd() {
    edit_.MoveTo(edit_.Length(), false);
}

std::string ControlPeer::Text() const {
    return IsEditBox() ? edit_.Utf8() : text_;
}

void ControlPeer::SetText(std::string_view utf8) {
    if (IsEditBox()) {
        edit_.Set(utf8);
        TextChanged();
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

ControlPeer::EditSelection ControlPeer::Selection() const {
    return {static_cast<int>(edit_.Utf16Anchor()), static_cast<int>(edit_.Utf16Caret())};
}

void ControlPeer::Select(const EditSelection& selection) {
    edit_.SelectUtf16(static_cast<std::size_t>(selection.anchor),
                      static_cast<std::size_t>(selection.caret));
}

}  // namespace platform::headless
