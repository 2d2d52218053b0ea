// A dialog of the headless backend: the kept client surface and the state a
// window system would keep (caption, shown, enabled, minimised, the focus,
// the place on a notional screen), the menu, and what assistive technology
// would be told, kept for whoever reads the session. Input comes from whoever
// plays the user, through Press, Click and the rest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/backend/dialog_peer.h"
#include "platform/headless/control_peer.h"
#include "platform/headless/key_press.h"
#include "platform/headless/menu_keyboard.h"

namespace platform::headless {

// The screen the dialogs are placed on, and the height of a menu bar.
inline constexpr RECT kScreen{0, 0, 1024, 768};
inline constexpr int kMenuBarHeight = 20;

struct DrawnRegion {
    RECT rect;
    std::string name;  // UTF-8
    std::string description;
};

class DialogPeer final : public platform::DialogPeer {
public:
    DialogPeer(const DialogLayout& layout, DialogPeer* owner);
    ~DialogPeer() override;

    ControlPeer& ControlAt(std::size_t index) const;
    ControlPeer* FocusHolder() const { return focused_; }
    void Focus(ControlPeer* control);

    // The user's hands. Nothing reaches a dialog that takes no input.
    void Press(const KeyPress& key);
    // A left click on the control: a push button takes the focus and is
    // pressed, an edit box takes the focus with the caret at its end, and
    // any other control that takes the focus takes it.
    void Click(ControlPeer& control);
    // The mouse in the client area (WM_LBUTTONDOWN, WM_MOUSEMOVE,
    // WM_LBUTTONUP) at a point in client pixels, anywhere: what is over a
    // control that takes the mouse, or outside the client area, only a
    // capture brings to the dialog. A press on a drawn area gives it the
    // focus first; a press and a release on a control click it.
    void Mouse(UINT message, POINT point);
    // A menu item chosen with the mouse; false when there is no such item.
    bool ChooseMenu(UINT id);
    // The close box.
    void CloseBox();
    void Minimize() { iconic_ = true; }
    void Restore() { iconic_ = false; }
    // A frame that can be resized (WS_THICKFRAME) takes the new client size.
    void ResizeClient(int width, int height);

    bool IsMenuOpen() const { return menu_.IsOpen(); }
    // The command item's MF_CHECKED and MFT_RADIOCHECK as the bar shows them.
    UINT MenuMarks(UINT id) const { return menu_.Marks(id); }
    // The window's place on the screen, the menu bar included.
    RECT WindowRect() const;
    const std::map<int, DrawnRegion>& Regions() const { return regions_; }
    bool IsAlert() const { return alert_; }
    const std::vector<std::string>& Announcements() const { return announcements_; }

    std::string Text() const override { return caption_; }
    void SetText(std::string_view utf8) override { caption_ = utf8; }
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool IsShown() const override { return shown_; }
    void Show(int nCmdShow) override;
    void SetFocus() override;
    bool HasFocus() const override { return active_ && focused_ == nullptr; }
    bool IsIconic() const override { return iconic_; }
    void Center() override;
    void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                        std::string_view description) override;
    void SetAlert() override { alert_ = true; }
    void Announce(std::string_view text) override { announcements_.emplace_back(text); }
    // The capture is the core's to keep: no window system needs telling.
    void CaptureMouse(bool) override {}

private:
    void ShowMenuCheck(UINT id, bool checked) override;
    void ShowMenuRadio(const std::vector<UINT>& group, UINT checked) override;
    // There is no desktop to show the icon on; the dialog keeps it (Icon).
    void ShowIcon(HICON, bool) override {}
    void MoveFocus(bool forward);
    // The control under a point of the client area, if any is shown there.
    ControlPeer* ControlAtPoint(POINT point) const;

    DialogPeer* owner_;
    std::string caption_;
    MenuKeyboard menu_;
    POINT place_{0, 0};
    bool resizable_;
    bool enabled_ = true;
    bool shown_ = false;
    bool iconic_ = false;
    bool active_ = false;
    ControlPeer* focused_ = nullptr;
    bool buttonDown_ = false;
    ControlPeer* pressed_ = nullptr;  // what the mouse button went down on
    bool alert_ = false;
    std::map<int, DrawnRegion> regions_;
    std::vector<std::string> announcements_;
};

}  // namespace platform::headless
