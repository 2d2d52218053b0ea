// A dialog control of the headless backend: its text, its state and its
// place, with no window system behind it. An edit box edits its text as the
// classic control does, a slider and a drop-down list take the keys theirs
// take, and a drawn area hands its keys to the dialog.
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
    const EditText& Edit() const { return edit_; }
    // Whether a press of the mouse over it is its own, rather than the
    // client area's: buttons, boxes, sliders and lists take it.
    bool TakesMouse() const;

    // A key that reached the focused control; false when it is not the
    // control's (for the dialog's keyboard).
    bool Press(const KeyPress& key);
    // Whether the control has the keys that are otherwise the dialog's
    // (Enter, Escape): a drop-down list while its list is open.
    bool WantsDialogKeys() const { return List().IsOpen(); }
    // Takes the focus as Tab gives it: an edit box selects its text; an open
    // list closes as the focus leaves it.
    void TabTo();
    void FocusLeaves();
    // An edit box's text replaced as a paste replaces it: all of it, the
    // caret after the new text.
    void PasteOver(std::string_view utf8);
    // An edit box clicked: the caret to the end.
    void CaretToEnd();
    // A drop-down list's list opened, or closed with the highlighted item
    // chosen (`choose`) or not.
    void OpenList();
    void CloseList(bool choose);
    // The item highlighted in the open list.
    int Highlighted() const { return highlighted_; }
    void Highlight(int index);

    std::string Text() const override;
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool IsShown() const override { return shown_; }
    void Show(int nCmdShow) override;
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;
    EditSelection Selection() const override;
    void Select(const EditSelection& selection) override;

private:
    // Nothing shows the state but the state itself.
    void ShowSlider() override {}
    void ShowListItems(int) override {}
    void ShowListSelection() override {}

    bool PressEdit(const KeyPress& key);
    bool PressList(const KeyPress& key);
    // Runs an edit of the box's text, then tells whether it changed it.
    template <typename Change>
    void Editing(Change change);

    DialogPeer& dialog_;
    RECT rect_;
    std::string text_;  // of all but the edit box
    EditText edit_;
    bool enabled_;
    bool shown_;
    int highlighted_ = -1;
};

// The virtual-key code of a key (VK_*), or 0 for one without.
UINT VirtualKeyOf(const KeyPress& key);

}  // namespace platform::headless
