// A dialog's top-level window as the framework sees it: its kept client
// surface, its controls, its icons, and what assistive technology hears of
// it. A backend derives its dialog window from this.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/control_peer.h"
#include "platform/backend/dialog_layout.h"
#include "platform/backend/window_peer.h"
#include "platform/core/client_surface.h"
#include "platform/core/menu_checks.h"

namespace platform {

class DialogPeer : public WindowPeer {
public:
    ~DialogPeer() override;

    DialogPeer* AsDialog() final { return this; }
    DialogPeer* Parent() const final { return nullptr; }
    // The dialog that owns this one; null for a program's main window.
    DialogPeer* Owner() const { return owner_; }

    // The controls, in template order.
    const std::vector<std::unique_ptr<ControlPeer>>& Controls() const { return controls_; }
    ControlPeer* FindControl(int id) const;
    ControlPeer* FocusedControl() const;

    // The kept client area, which the program draws into.
    ClientSurface& Surface() { return surface_; }
    const ClientSurface& Surface() const { return surface_; }
    SIZE ClientSize() const final;

    virtual bool IsIconic() const = 0;
    // Centres the dialog over its owner, or on its screen without one.
    virtual void Center() = 0;

    // The big and the small icon of the caption and the task bar; SetIcon
    // returns the previous one.
    HICON SetIcon(HICON icon, bool big);
    HICON Icon(bool big) const { return icons_[big ? 1 : 0]; }

    // The mouse in the client area, as the window system reports it: a
    // press or release of the left button, or a move (WM_LBUTTONDOWN,
    // WM_LBUTTONUP, WM_MOUSEMOVE), where in client pixels, and the buttons
    // and keys held (MK_*). `over` says whether the mouse is over the client
    // area itself or a drawn area, rather than elsewhere or over a control
    // that takes the mouse itself; what is not over it only the dialog with
    // the capture hears. A dialog that takes no input hears nothing.
    void MouseInput(UINT message, POINT point, UINT keys, bool over);

    // For assistive technology; each is a capability (Capabilities), and a
    // backend without it leaves it out: the call is then reported once.
    // A region of the client area that the program draws itself, shown as a
    // picture with a name and a description; the first call for an id makes
    // it, later ones change it. The id of a drawn area control
    // (ControlClass::DrawnArea) names that control, which is then the
    // picture, in its own place, and takes the focus as a picture.
    virtual void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description);
    // The dialog is heard as an alert, whose texts are read out as it opens.
    virtual void SetAlert();
    // Says `text` now, once, whatever has the focus: what a command did that
    // the focus does not show. A later call replaces it. Nothing need be sent
    // while no assistive technology listens.
    virtual void Announce(std::string_view text);

    // With Capability::MouseCapture: the window system sends this dialog's
    // client area the mouse wherever it is (true), or no longer (false),
    // as the core's capture says (core/mouse_capture.h). A capture the
    // window system takes away the backend reports with MouseCaptureLost.
    virtual void CaptureMouse(bool capture);

    // The menu bar's check marks, kept here as the program sets them
    // (CMenu): the backend is told of each change (ShowMenuCheck,
    // ShowMenuRadio). Ids are those of command items; kNoMenuItem answers
    // for an item that is not there, and a dialog without a menu has none.
    bool HasMenu() const { return !menuChecks_.Empty(); }
    UINT MenuItemState(UINT id) const { return menuChecks_.State(id); }
    // The state before (MF_CHECKED or MF_UNCHECKED), or kNoMenuItem.
    UINT CheckMenuItem(UINT id, bool checked);
    // False, and nothing changed, when the three are not command items of
    // one pop-up in this order.
    bool CheckMenuRadioItem(UINT first, UINT last, UINT id);

protected:
    DialogPeer(const DialogLayout& layout, DialogPeer* owner);

    // With Capability::MenuChecks: the command item shows a check mark, or
    // none; the item that has a bullet keeps it (the template's flags are
    // the items' first marks).
    virtual void ShowMenuCheck(UINT id, bool checked);
    // With Capability::MenuChecks: the command items `group`, in the order
    // of their pop-up, are one group of radio items; `checked` has the bullet
    // and the others none. Items of an earlier group that are not in this
    // one leave that group.
    virtual void ShowMenuRadio(const std::vector<UINT>& group, UINT checked);

    // The next control, made by the backend; the dialog owns it.
    template <typename Control, typename... Args>
    Control& AddControl(Args&&... args) {
        auto control = std::make_unique<Control>(std::forward<Args>(args)...);
        Control& added = *control;
        controls_.push_back(std::move(control));
        return added;
    }
    // A backend whose controls need its window to go away first calls this
    // before it destroys the window.
    void DestroyControls() { controls_.clear(); }

    // Hands the icon to the desktop (null: none).
    virtual void ShowIcon(HICON icon, bool big) = 0;

private:
    DialogPeer* owner_;
    ClientSurface surface_;
    MenuChecks menuChecks_;
    std::vector<std::unique_ptr<ControlPeer>> controls_;
    HICON icons_[2] = {nullptr, nullptr};  // small, big
};

}  // namespace platform
