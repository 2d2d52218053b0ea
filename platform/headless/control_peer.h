// A dialog control of the headless backend: its text, its state and its
// place, with no window system behind it. An edit box edits its text as the
// classic control does.
#pragma once

#include <string>

#include "platform/backend/control_peer.h"
#include "platform/headless/edit_text.h"
#include "platform/headless/key_press.h"

namespace platform::headless {

class DialogPeer;

class ControlPeer final : public platform::ControlPeer {
public:
    ControlPeer(DialogPeer& dialog, const ControlLayout& layout);

    const RECT& Rect() const { return rect_; }
    bool IsEditBox() const { return Kind() == ControlClass::Edit; }
    EditText& Edit() { return edit_; }

    // A key that reached the focused control; false when it is not the
    // control's (for the dialog's keyboard).
    bool Press(const KeyPress& key);
    // Takes the focus as Tab gives it: an edit box selects its text.
    void TabTo();

    std::string Text() const override;
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool IsShown() const override { return shown_; }
    void Show(int nCmdShow) override;
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;

private:
    DialogPeer& dialog_;
    RECT rect_;
    std::string text_;  // of all but the edit box
    EditText edit_;
    bool enabled_;
    bool shown_;
};

}  // namespace platform::headless
